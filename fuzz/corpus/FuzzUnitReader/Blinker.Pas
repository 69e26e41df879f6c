Unit Blinker;

Interface

{ ----------------------------------------------------
  Code created with Tamrix ToolKit
  Author      : 
  Unit        : Blinker
  Component   : TBlinker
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
  Classes,
  Graphics,
  Controls;

Const
  DefIntervalValue               = ; { Set default value for Interval (Integer) property}

Type
  TBlinker = Class (TGraphicControl)
  Private
  { Private declarations }
    FInterval                        : Integer;
    FActive                          : Boolean;
    { Indicates timeout interval for a timer has elapsed  }
    Procedure WMTIMER               ( Var Msg : TWMTIMER ); Message WM_TIMER;
  Protected
  { Protected declarations }
    Procedure Paint; Override;
    Procedure SetInterval(Const NewInterval : Integer);
    Function  StoreActive : Boolean;
    Function  GetActive : Boolean;
  Public
  { Public declarations }
    Constructor Create ( AOwner : TComponent); Override;
  Published
  { Published declarations }
    Property Interval                : Integer Read FInterval Write SetInterval Default DefIntervalValue;
    Property Active                  : Boolean Read GetActive Write FActive Stored StoreActive;
    Property Color;
  End;

Procedure Register;

Implementation

Procedure Register;
Begin
  RegisterComponents('Samples',[TBlinker]);
End;

Constructor TBlinker.Create ( AOwner : TComponent);
Begin
  Inherited Create ( AOwner );
  ControlStyle := [
  { The control hides any items behind it, making it unnecessary to draw them. }
                   csOpaque, 
  { The control can receive and respond to double-click messages. Otherwise, map double-clicks into clicks. }
                   csDoubleClicks];


{ Set default value for properties }
  FInterval := DefIntervalValue;
End;

Procedure TBlinker.Paint;
Begin
  Inherited Paint;
  { Paint }
  With Canvas Do
  Begin
  End;
End;

{ Indicates timeout interval for a timer has elapsed  }
Procedure TBlinker.WMTIMER( Var Msg : TWMTIMER );
Begin;
  Inherited;
End;

Procedure TBlinker.SetInterval(Const NewInterval : Integer);
Begin;
  If NewInterval=FInterval Then Exit;
  { Modify field FInterval only if changed }
End;

Function  TBlinker.StoreActive : Boolean;
Begin;
  { Store value }
  Result := True;
  { Don't store value
  Result := False; }
End;

Function  TBlinker.GetActive : Boolean;
Begin;
  Result := FActive;
End;


Procedure InitModule;
Begin
  { Make your module init here }
End;

Begin
  InitModule;
End.