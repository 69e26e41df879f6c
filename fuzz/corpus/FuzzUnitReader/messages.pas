Unit Watcher;

Interface

{ ----------------------------------------------------
  Code created with Tamrix ToolKit
  Author      : 
  Unit        : Watcher
  Component   : TWatcher
  Ancestor    : TCustomControl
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
  Controls;

Type
  TWatcher = Class (TCustomControl)
  Private
  { Private declarations }
    { Indicates a window frame needs painting  }
    Procedure WMPAINT               ( Var Msg : TWMPAINT ); Message WM_PAINT;
    { Retrieves the selection of an edit control  }
    Procedure EMGETSEL              ( Var Msg : TMessage ); Message EM_GETSEL;
    { The mouse enters the control  }
    Procedure CMMOUSEENTER          ( Var Msg : TMessage ); Message CM_MOUSEENTER;
  Protected
  { Protected declarations }
    Procedure Loaded; Override;
    Procedure Paint; Override;
  Public
  { Public declarations }
    Constructor Create ( AOwner : TComponent); Override;
    Destructor Destroy; Override;
  Published
  { Published declarations }
  End;

Procedure Register;

Implementation

Procedure Register;
Begin
  RegisterComponents('',[TWatcher]);
End;

Constructor TWatcher.Create ( AOwner : TComponent);
Begin
  Inherited Create ( AOwner );
End;

Destructor TWatcher.Destroy;
Begin
  { Make your free here }
  Inherited Destroy;
End;

Procedure TWatcher.Paint;
Begin
  Inherited Paint;
  { Paint }
  With Canvas Do
  Begin
  End;
End;

Procedure TWatcher.Loaded;
Begin
  Inherited Loaded;
End;

{ Indicates a window frame needs painting  }
Procedure TWatcher.WMPAINT( Var Msg : TWMPAINT );
Begin;
  Inherited;
End;

{ Retrieves the selection of an edit control  }
Procedure TWatcher.EMGETSEL( Var Msg : TMessage );
Begin;
  Inherited;
End;

{ The mouse enters the control  }
Procedure TWatcher.CMMOUSEENTER( Var Msg : TMessage );
Begin;
  Inherited;
End;

End.