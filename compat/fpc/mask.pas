{ Mask: the 16-bit class library's unit of masked edits, whose classes the LCL keeps in its
  unit MaskEdit. }
unit Mask;

{$mode delphi}

interface

uses
  MaskEdit;

type
  TCustomMaskEdit = MaskEdit.TCustomMaskEdit;
  TMaskEdit = MaskEdit.TMaskEdit;

implementation

end.
