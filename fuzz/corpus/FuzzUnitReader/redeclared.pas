Unit Labelled;

Interface

{ ----------------------------------------------------
  Code created with Tamrix ToolKit
  Author      : 
  Unit        : Labelled
  Component   : TLabelled
  Ancestor    : TCustomLabel
  Version     : 1.0
  Create on   : 3/14/96
  Last update : 3/14/96
  Comment     : 
  Note        : 
  Code created with Tamrix ToolKit
  ----------------------------------------------------}
Uses
  Classes,
  Controls,
  StdCtrls;

Type
  TLabelled = Class (TCustomLabel)
  Private
  { Private declarations }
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
    Property Caption;
    Property Align Stored True;
  End;

Procedure Register;

Implementation

Procedure Register;
Begin
  RegisterComponents('Samples',[TLabelled]);
End;

Constructor TLabelled.Create ( AOwner : TComponent);
Begin
  Inherited Create ( AOwner );
End;

Destructor TLabelled.Destroy;
Begin
  { Make your free here }
  Inherited Destroy;
End;

Procedure TLabelled.Paint;
Begin
  Inherited Paint;
  { Paint }
  With Canvas Do
  Begin
  End;
End;

Procedure TLabelled.Loaded;
Begin
  Inherited Loaded;
End;

End.