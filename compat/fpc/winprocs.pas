{ WinProcs: the 16-bit Windows functions that a component's code commonly calls, for Free
  Pascal with the LCL, each passing to the LCL's function of the same name. }
unit WinProcs;

{$mode delphi}

interface

uses
  Types, LCLType, LCLIntf, WinTypes;

function SendMessage(Wnd: HWnd; Msg: Cardinal; wParam: WParam; lParam: LParam): LResult; inline;
function PostMessage(Wnd: HWnd; Msg: Cardinal; wParam: WParam; lParam: LParam): Boolean; inline;
function InvalidateRect(Wnd: HWnd; Rect: PRect; Erase: Boolean): Boolean; inline;
function GetDC(Wnd: HWnd): HDC; inline;
function ReleaseDC(Wnd: HWnd; DC: HDC): Integer; inline;
function GetSystemMetrics(Index: Integer): Integer; inline;
function GetSysColor(Index: Integer): DWORD; inline;
function SetCapture(Wnd: HWnd): HWnd; inline;
function ReleaseCapture: Boolean; inline;
function GetCapture: HWnd; inline;
function GetFocus: HWnd; inline;
function GetTickCount: DWORD; inline;

implementation

function SendMessage(Wnd: HWnd; Msg: Cardinal; wParam: WParam; lParam: LParam): LResult;
begin
  Result := LCLIntf.SendMessage(Wnd, Msg, wParam, lParam);
end;

function PostMessage(Wnd: HWnd; Msg: Cardinal; wParam: WParam; lParam: LParam): Boolean;
begin
  Result := LCLIntf.PostMessage(Wnd, Msg, wParam, lParam);
end;

function InvalidateRect(Wnd: HWnd; Rect: PRect; Erase: Boolean): Boolean;
begin
  Result := LCLIntf.InvalidateRect(Wnd, Rect, Erase);
end;

function GetDC(Wnd: HWnd): HDC;
begin
  Result := LCLIntf.GetDC(Wnd);
end;

function ReleaseDC(Wnd: HWnd; DC: HDC): Integer;
begin
  Result := LCLIntf.ReleaseDC(Wnd, DC);
end;

function GetSystemMetrics(Index: Integer): Integer;
begin
  Result := LCLIntf.GetSystemMetrics(Index);
end;

function GetSysColor(Index: Integer): DWORD;
begin
  Result := LCLIntf.GetSysColor(Index);
end;

function SetCapture(Wnd: HWnd): HWnd;
begin
  Result := LCLIntf.SetCapture(Wnd);
end;

function ReleaseCapture: Boolean;
begin
  Result := LCLIntf.ReleaseCapture;
end;

function GetCapture: HWnd;
begin
  Result := LCLIntf.GetCapture;
end;

function GetFocus: HWnd;
begin
  Result := LCLIntf.GetFocus;
end;

function GetTickCount: DWORD;
begin
  Result := LCLIntf.GetTickCount;
end;

end.
