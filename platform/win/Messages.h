// Window messages: their numbers, the message record and typed views of the records
// that controls handle, plus the hit-test codes that WM_NCHITTEST answers.
#pragma once

#include <cstdint>

// Windows 3.1 message numbers.
// clang-format off
enum : uint16_t {
    WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
    WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A,
    WM_SETREDRAW = 0x000B, WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_GETTEXTLENGTH = 0x000E,
    WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUERYENDSESSION = 0x0011, WM_QUIT = 0x0012,
    WM_QUERYOPEN = 0x0013, WM_ERASEBKGND = 0x0014, WM_SYSCOLORCHANGE = 0x0015, WM_ENDSESSION = 0x0016,
    WM_SYSTEMERROR = 0x0017, WM_SHOWWINDOW = 0x0018, WM_CTLCOLOR = 0x0019, WM_WININICHANGE = 0x001A,
    WM_DEVMODECHANGE = 0x001B, WM_ACTIVATEAPP = 0x001C, WM_FONTCHANGE = 0x001D, WM_TIMECHANGE = 0x001E,
    WM_CANCELMODE = 0x001F, WM_SETCURSOR = 0x0020, WM_MOUSEACTIVATE = 0x0021, WM_CHILDACTIVATE = 0x0022,
    WM_QUEUESYNC = 0x0023, WM_GETMINMAXINFO = 0x0024, WM_PAINTICON = 0x0026, WM_ICONERASEBKGND = 0x0027,
    WM_NEXTDLGCTL = 0x0028, WM_SPOOLERSTATUS = 0x002A, WM_DRAWITEM = 0x002B, WM_MEASUREITEM = 0x002C,
    WM_DELETEITEM = 0x002D, WM_VKEYTOITEM = 0x002E, WM_CHARTOITEM = 0x002F, WM_SETFONT = 0x0030,
    WM_GETFONT = 0x0031, WM_QUERYDRAGICON = 0x0037, WM_COMPAREITEM = 0x0039, WM_COMPACTING = 0x0041,
    WM_COMMNOTIFY = 0x0044, WM_WINDOWPOSCHANGING = 0x0046, WM_WINDOWPOSCHANGED = 0x0047, WM_POWER = 0x0048,
    WM_NCCREATE = 0x0081, WM_NCDESTROY = 0x0082, WM_NCCALCSIZE = 0x0083, WM_NCHITTEST = 0x0084,
    WM_NCPAINT = 0x0085, WM_NCACTIVATE = 0x0086, WM_GETDLGCODE = 0x0087,
    WM_NCMOUSEMOVE = 0x00A0, WM_NCLBUTTONDOWN = 0x00A1, WM_NCLBUTTONUP = 0x00A2, WM_NCLBUTTONDBLCLK = 0x00A3,
    WM_NCRBUTTONDOWN = 0x00A4, WM_NCRBUTTONUP = 0x00A5, WM_NCRBUTTONDBLCLK = 0x00A6,
    WM_NCMBUTTONDOWN = 0x00A7, WM_NCMBUTTONUP = 0x00A8, WM_NCMBUTTONDBLCLK = 0x00A9,
    WM_KEYFIRST = 0x0100, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102, WM_DEADCHAR = 0x0103,
    WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106, WM_SYSDEADCHAR = 0x0107,
    WM_KEYLAST = 0x0108,
    WM_INITDIALOG = 0x0110, WM_COMMAND = 0x0111, WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113,
    WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115, WM_INITMENU = 0x0116, WM_INITMENUPOPUP = 0x0117,
    WM_MENUSELECT = 0x011F, WM_MENUCHAR = 0x0120, WM_ENTERIDLE = 0x0121,
    WM_MOUSEFIRST = 0x0200, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207, WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209, WM_MOUSELAST = 0x0209,
    // The wheel of later mice, posted like a mouse message: WParam is the signed turn
    // (WHEEL_DELTA a notch, away from the user positive).
    WM_MOUSEWHEEL = 0x020A,
    WM_PARENTNOTIFY = 0x0210,
    WM_MDICREATE = 0x0220, WM_MDIDESTROY = 0x0221, WM_MDIACTIVATE = 0x0222, WM_MDIRESTORE = 0x0223,
    WM_MDINEXT = 0x0224, WM_MDIMAXIMIZE = 0x0225, WM_MDITILE = 0x0226, WM_MDICASCADE = 0x0227,
    WM_MDIICONARRANGE = 0x0228, WM_MDIGETACTIVE = 0x0229, WM_MDISETMENU = 0x0230, WM_DROPFILES = 0x0233,
    WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303, WM_UNDO = 0x0304,
    WM_RENDERFORMAT = 0x0305, WM_RENDERALLFORMATS = 0x0306, WM_DESTROYCLIPBOARD = 0x0307,
    WM_DRAWCLIPBOARD = 0x0308, WM_PAINTCLIPBOARD = 0x0309, WM_VSCROLLCLIPBOARD = 0x030A,
    WM_SIZECLIPBOARD = 0x030B, WM_ASKCBFORMATNAME = 0x030C, WM_CHANGECBCHAIN = 0x030D,
    WM_HSCROLLCLIPBOARD = 0x030E, WM_QUERYNEWPALETTE = 0x030F, WM_PALETTEISCHANGING = 0x0310,
    WM_PALETTECHANGED = 0x0311,
    WM_DDE_INITIATE = 0x03E0, WM_DDE_TERMINATE = 0x03E1, WM_DDE_ADVISE = 0x03E2, WM_DDE_UNADVISE = 0x03E3,
    WM_DDE_ACK = 0x03E4, WM_DDE_DATA = 0x03E5, WM_DDE_REQUEST = 0x03E6, WM_DDE_POKE = 0x03E7,
    WM_DDE_EXECUTE = 0x03E8,
    WM_USER = 0x0400, WM_CHOOSEFONT_GETLOGFONT = WM_USER + 1,
};
// clang-format on

// WM_SIZE's WParam.
enum : uint16_t { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2, SIZE_MAXSHOW = 3, SIZE_MAXHIDE = 4 };

// Mouse messages' WParam: which buttons and keys are down.
enum : uint16_t {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010
};

// What WM_NCHITTEST answers: the part of the window under the point.
// clang-format off
enum : int16_t {
    HTERROR = -2, HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTSYSMENU = 3,
    HTSIZE = 4, HTGROWBOX = HTSIZE, HTMENU = 5, HTHSCROLL = 6, HTVSCROLL = 7,
    HTMINBUTTON = 8, HTREDUCE = HTMINBUTTON, HTMAXBUTTON = 9, HTZOOM = HTMAXBUTTON,
    HTLEFT = 10, HTRIGHT = 11, HTTOP = 12, HTTOPLEFT = 13, HTTOPRIGHT = 14,
    HTBOTTOM = 15, HTBOTTOMLEFT = 16, HTBOTTOMRIGHT = 17, HTBORDER = 18,
};
// clang-format on

constexpr uint16_t LoWord(intptr_t value) { return static_cast<uint16_t>(value & 0xFFFF); }
constexpr uint16_t HiWord(intptr_t value) { return static_cast<uint16_t>((value >> 16) & 0xFFFF); }
constexpr int32_t MakeLong(uint16_t low, uint16_t high)
{
    return static_cast<int32_t>(static_cast<uint32_t>(low) | (static_cast<uint32_t>(high) << 16));
}

// The message record. WParam is a 16-bit word as on the original platform; LParam and
// Result are wide enough for a pointer, which messages such as WM_SETTEXT carry.
struct TMessage {
    uint16_t Msg = 0;
    uint16_t WParam = 0;
    intptr_t LParam = 0;
    intptr_t Result = 0;

    uint16_t LParamLo() const { return LoWord(LParam); }
    uint16_t LParamHi() const { return HiWord(LParam); }
};

// Typed views: each reads and answers the message record it was made from.
struct TWMSize {
    TMessage& Message;
    uint16_t SizeType() const { return Message.WParam; }
    uint16_t Width() const { return Message.LParamLo(); }
    uint16_t Height() const { return Message.LParamHi(); }
};

// Client coordinates of the window's new top-left corner.
struct TWMMove {
    TMessage& Message;
    int16_t XPos() const { return static_cast<int16_t>(Message.LParamLo()); }
    int16_t YPos() const { return static_cast<int16_t>(Message.LParamHi()); }
};

// Screen coordinates of the point; the handler answers a hit-test code.
struct TWMNCHitTest {
    TMessage& Message;
    int16_t XPos() const { return static_cast<int16_t>(Message.LParamLo()); }
    int16_t YPos() const { return static_cast<int16_t>(Message.LParamHi()); }
    intptr_t Result() const { return Message.Result; }
    void SetResult(intptr_t hitTest) { Message.Result = hitTest; }
};

// Client coordinates of the pointer and the MK_ flags of the buttons and keys down.
struct TWMMouse {
    TMessage& Message;
    uint16_t Keys() const { return Message.WParam; }
    int16_t XPos() const { return static_cast<int16_t>(Message.LParamLo()); }
    int16_t YPos() const { return static_cast<int16_t>(Message.LParamHi()); }
};
using TWMMouseMove = TWMMouse;
using TWMLButtonDown = TWMMouse;
using TWMLButtonUp = TWMMouse;
using TWMLButtonDblClk = TWMMouse;
using TWMRButtonDown = TWMMouse;
using TWMRButtonUp = TWMMouse;
using TWMRButtonDblClk = TWMMouse;
using TWMMButtonDown = TWMMouse;
using TWMMButtonUp = TWMMouse;
using TWMMButtonDblClk = TWMMouse;

// The virtual-key code (or the character for WM_CHAR) and the repeat count and scan code.
struct TWMKey {
    TMessage& Message;
    uint16_t CharCode() const { return Message.WParam; }
    void SetCharCode(uint16_t code) { Message.WParam = code; }
    int32_t KeyData() const { return static_cast<int32_t>(Message.LParam); }
};
using TWMKeyDown = TWMKey;
using TWMKeyUp = TWMKey;
using TWMChar = TWMKey;
using TWMSysKeyDown = TWMKey;
using TWMSysKeyUp = TWMKey;
using TWMSysChar = TWMKey;

inline constexpr int16_t WHEEL_DELTA = 120;

// A message record for sending: lParam's two words are low and high.
inline TMessage MakeMessage(uint16_t msg, uint16_t wParam, uint16_t lParamLo, uint16_t lParamHi)
{
    return TMessage{msg, wParam, MakeLong(lParamLo, lParamHi), 0};
}
