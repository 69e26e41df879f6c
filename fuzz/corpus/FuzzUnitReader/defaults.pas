Unit Gauge;

Interface

{ ----------------------------------------------------
  Code created with Tamrix ToolKit
  Author      : 
  Unit        : Gauge
  Component   : TGauge
  Ancestor    : TGraphicControl
  Version     : 1.0
  Create on   : 3/14/96
  Last update : 3/14/96
  Comment     : 
  Note        : 
  Code created with Tamrix ToolKit
  ----------------------------------------------------}
Uses
  Classes,
  Graphics,
  Controls;

Const
  DefMinValueValue               = 0; { Set default value for MinValue (Longint) property}
  DefMaxValueValue               = 100; { Set default value for MaxValue (Longint) property}
  DefForeColorValue              = clBlack; { Set default value for ForeColor (TColor) property}
  DefProgressValue               = ; { Set default value for Progress (Longint) property}

Type
  TGauge = Class (TGraphicControl)
  Private
  { Private declarations }
    FMinValue                        : Longint;
    FMaxValue                        : Longint;
    FForeColor                       : TColor;
    FProgress                        : Longint;
  Protected
  { Protected declarations }
    Procedure Loaded; Override;
    Procedure Paint; Override;
    Procedure SetMaxValue(Const NewMaxValue : Longint);
    Function  GetProgress : Longint;
    Procedure SetProgress(Const NewProgress : Longint);
  Public
  { Public declarations }
    Constructor Create ( AOwner : TComponent); Override;
    Destructor Destroy; Override;
  Published
  { Published declarations }
    Property MinValue                : Longint Read FMinValue Write FMinValue Default DefMinValueValue;
    Property MaxValue                : Longint Read FMaxValue Write SetMaxValue Default DefMaxValueValue;
    Property ForeColor               : TColor Read FForeColor Write FForeColor Default DefForeColorValue;
    Property Progress                : Longint Read GetProgress Write SetProgress Default DefProgressValue;
  End;

Procedure Register;

Implementation

Procedure Register;
Begin
  RegisterComponents('',[TGauge]);
End;

Constructor TGauge.Create ( AOwner : TComponent);
Begin
  Inherited Create ( AOwner );
{ Set default value for properties }
  FMinValue := DefMinValueValue;
  FMaxValue := DefMaxValueValue;
  FForeColor := DefForeColorValue;
  FProgress := DefProgressValue;
End;

Destructor TGauge.Destroy;
Begin
  { Make your free here }
  Inherited Destroy;
End;

Procedure TGauge.Paint;
Begin
  Inherited Paint;
  { Paint }
  With Canvas Do
  Begin
  End;
End;

Procedure TGauge.Loaded;
Begin
  Inherited Loaded;
End;

Procedure TGauge.SetMaxValue(Const NewMaxValue : Longint);
Begin;
  If NewMaxValue=FMaxValue Then Exit;
End;

Function  TGauge.GetProgress : Longint;
Begin;
  Result := FProgress;
End;

Procedure TGauge.SetProgress(Const NewProgress : Longint);
Begin;
  If NewProgress=FProgress Then Exit;
End;

End.