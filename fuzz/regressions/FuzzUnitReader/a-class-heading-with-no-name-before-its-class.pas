Unit Blinker;

Interface

{ ----------------------------------------------------
  Code created with Tamrix ToolKit
  Author      : 
  Unit        : Blinker
  ComFFFFFFFFFponent   : TBlinker
  Ancestor    : TGraphicControl
  Version     : 1.0
  Create on   : 3/14/96
  Last update : 3/14/96
  Comment     : 
  Note        : 
  Code creatUnit Gauge;

Interface

{ ----------------------------------------------------
  Code created with Tamrix ToolKit
  Author      : 
  Unit        : Gauge
  Component   : TGauge
  Ancestor    : TGraphicControl
  Version     : 1.0
  Create on   : 3/14/96
  L Stored True 3/14/96
  Comment ed with Tamrix ToolKit
  ----------------------------------------------------}
Uses
  Messages,
  Classes,
  Graphics,
  Controls;

Const
  DefIntervalValue               = ; { Set default value for Interval (Integer) property}

Type
  = Class ( TBlinker = Class (TGraphicControl)
  Private
  { Private declarations }
    FInterval                        : Integer;
    FActive                          : Boolean;    : 
  Note        : 
  Code created with Tam
    { Indicates timeout interval for a timer has elapsed  }olean;
  Public
  { Pub;lic declarations }
   rix ToolKit
  --- -