{ Outline: the outline classes of the 16-bit class library, which the LCL lacks, as grids, so
  that a component derived from TCustomOutline or TOutline compiles. }
unit Outline;

{$mode delphi}

interface

uses
  Classes, Controls, Grids;

type
  TCustomOutline = class(TCustomGrid)
  end;

  TOutline = class(TCustomOutline)
  end;

implementation

end.
