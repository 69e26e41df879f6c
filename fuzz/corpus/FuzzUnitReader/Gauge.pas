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
  Messages,
  SysUtils,
  Classes,
  Graphics,
  Controls;

Const
  DefMinValueValue               = 0; { Set default value for MinValue (Longint) property}
  DefMaxValueValue               = 100; { Set default value for MaxValue (Longint) property}
  DefForeColorValue              = clBlack; { Set default value for ForeColor (TColor) property}

Type
  TGauge = Class (TGraphicControl)
  Private
  { Private declarations }
    FMinValue                        : Longint;
    FMaxValue                        : Longint;
    FProgress                        : Longint;
    FForeColor                       : TColor;
    { Indicates a change in the size of a window  }
    Procedure WMSIZE                ( Var Msg : TWMSIZE ); Message WM_SIZE;
    { Indicates timeout interval for a timer has elapsed  }
    Procedure WMTIMER               ( Var Msg : TWMTIMER ); Message WM_TIMER;
  Protected
  { Protected declarations }
    Procedure Loaded; Override;
    Procedure Paint; Override;
    Procedure SetMinValue(Const NewMinValue : Longint);
    Procedure SetMaxValue(Const NewMaxValue : Longint);
    Function  GetProgress : Longint;
    Procedure SetProgress(Const NewProgress : Longint);
    Procedure SetForeColor(Const NewForeColor : TColor);
  Public
  { Public declarations }
    Constructor Create ( AOwner : TComponent); Override;
  Published
  { Published declarations }
    Property MinValue                : Longint Read FMinValue Write SetMinValue Default DefMinValueValue;
    Property MaxValue                : Longint Read FMaxValue Write SetMaxValue Default DefMaxValueValue;
    Property Progress                : Longint Read GetProgress Write SetProgress;
    Property ForeColor               : TColor Read FForeColor Write SetForeColor Default DefForeColorValue;
    Property Color;
  End;

Procedure Register;

Implementation

Procedure Register;
Begin
  RegisterComponents('Samples',[TGauge]);
End;

Constructor TGauge.Create ( AOwner : TComponent);
Begin
  Inherited Create ( AOwner );
  ControlStyle := [
  { The control hides any items behind it, making it unnecessary to draw them. }
                   csOpaque];


{ Set default value for properties }
  FMinValue := DefMinValueValue;
  FMaxValue := DefMaxValueValue;
  FForeColor := DefForeColorValue;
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

{ Indicates a change in the size of a window  }
Procedure TGauge.WMSIZE( Var Msg : TWMSIZE );
Begin;
  Inherited;
End;

{ Indicates timeout interval for a timer has elapsed  }
Procedure TGauge.WMTIMER( Var Msg : TWMTIMER );
Begin;
  Inherited;
End;

Procedure TGauge.SetMinValue(Const NewMinValue : Longint);
Begin;
  If NewMinValue=FMinValue Then Exit;
  { Modify field FMinValue only if changed }
End;

Procedure TGauge.SetMaxValue(Const NewMaxValue : Longint);
Begin;
  If NewMaxValue=FMaxValue Then Exit;
  { Modify field FMaxValue only if changed }
End;

Function  TGauge.GetProgress : Longint;
Begin;
  Result := FProgress;
End;

Procedure TGauge.SetProgress(Const NewProgress : Longint);
Begin;
  If NewProgress=FProgress Then Exit;
  { Modify field FProgress only if changed }
End;

Procedure TGauge.SetForeColor(Const NewForeColor : TColor);
Begin;
  If NewForeColor=FForeColor Then Exit;
  { Modify field FForeColor only if changed }
End;

End.