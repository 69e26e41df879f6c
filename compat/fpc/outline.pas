{ Outline: the outline classes of the 16-bit class library, which the LCL lacks, as grids, so
  that a component derived from TCustomOutline or TOutline compiles, and the types their
  properties publish, so that a component declaring a property of one of them compiles. }
unit Outline;

{$mode delphi}

interface

uses
  Classes, Controls, Grids;

type
  TOutlineStyle = (osPictureText, osPlusMinusPictureText, osPlusMinusText, osText, osTreePictureText,
    osTreeText);
  TOutlineOption = (ooDrawTreeRoot, ooDrawFocusRect, ooStretchBitmaps);
  TOutlineOptions = set of TOutlineOption;
  TOutlineType = (otStandard, otOwnerDraw);
  EOutlineChange = procedure(Sender: TObject; Index: Longint) of object;

  TCustomOutline = class(TCustomGrid)
  end;

  TOutline = class(TCustomOutline)
  end;

implementation

end.
