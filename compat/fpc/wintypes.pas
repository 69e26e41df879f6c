{ WinTypes: the names of the 16-bit Windows unit of types and constants that a component's
  code commonly takes, for Free Pascal with the LCL: handles, the parameter and result types
  of messages, points and rectangles, colour references. They are the LCL's own types, so that
  values pass to and from the LCL unchanged. }
unit WinTypes;

{$mode delphi}

interface

uses
  Types, LCLType;

type
  THandle = LCLType.THandle;
  HWnd = LCLType.HWND;
  HDC = LCLType.HDC;
  HBitmap = LCLType.HBITMAP;
  HBrush = LCLType.HBRUSH;
  HPen = LCLType.HPEN;
  HFont = LCLType.HFONT;
  HIcon = LCLType.HICON;
  HCursor = LCLType.HCURSOR;
  HMenu = LCLType.HMENU;
  HRgn = LCLType.HRGN;
  HPalette = LCLType.HPALETTE;
  WParam = LCLType.WPARAM;
  LParam = LCLType.LPARAM;
  LResult = LCLType.LRESULT;
  Bool = LongBool;
  UINT = LCLType.UINT;
  DWORD = Types.DWORD;
  TColorRef = LCLType.TColorRef;
  TPoint = Types.TPoint;
  PPoint = Types.PPoint;
  TRect = Types.TRect;
  PRect = Types.PRect;
  TSize = Types.TSize;

implementation

end.
