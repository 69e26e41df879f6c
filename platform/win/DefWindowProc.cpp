// The default window procedure: hit testing of the frame, dragging at a caption or sizing
// answer, closing from the system menu or Alt+F4, and focus on activation.
#include "platform/win/WinUser.h"

#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"
#include "platform/win/WinUserInternal.h"

using namespace winuser_internal;

// An unknown handle gets 0, as does every message but the hit test, whose codes are the ones the
// caption and border button messages carry in WParam.
intptr_t DefWindowProc(HWND window, TMessage& message)
{
    TWindow* w = Find(window);
    if (!w)
        return 0;
    switch (message.Msg) {
    case WM_NCHITTEST: {
        // The halves are read as signed because screen coordinates can be negative: 0xFFFB means
        // -5.
        TPoint p{int16_t(message.LParamLo()), int16_t(message.LParamHi())};
        TRect r = GetWindowRect(window);
        if (!r.Contains(p.X, p.Y))
            return HTNOWHERE;
        TPoint c = ScreenToClient(window, p);
        if (GetClientRect(window).Contains(c.X, c.Y))
            return HTCLIENT;
        // From here on positions count from the window's own top left corner, frame included.
        int x = p.X - r.Left, y = p.Y - r.Top;
        if ((w->Style & WS_THICKFRAME) && !(w->Style & WS_MINIMIZE)) {
            int edge = GetSystemMetrics(SM_CXFRAME);
            // Corners are tested before sides, since a corner point lies on two sides at once.
            // With a width of 200 and an edge of 4, the right side begins at x = 196.
            bool left = x < edge, right = x >= r.Width() - edge, top = y < edge, bottom = y >= r.Height() - edge;
            if (top && left)
                return HTTOPLEFT;
            if (top && right)
                return HTTOPRIGHT;
            if (bottom && left)
                return HTBOTTOMLEFT;
            if (bottom && right)
                return HTBOTTOMRIGHT;
            if (left)
                return HTLEFT;
            if (right)
                return HTRIGHT;
            if (top)
                return HTTOP;
            if (bottom)
                return HTBOTTOM;
        }
        // WS_CAPTION is made of two style bits, so both must be set. The caption is the strip
        // directly above the client area: with Frame.Top 24 and a caption height of 20, it covers
        // y from 4 to 23.
        if ((w->Style & WS_CAPTION) == WS_CAPTION && y >= w->Frame.Top - GetSystemMetrics(SM_CYCAPTION) &&
            y < w->Frame.Top) {
            int box = GetSystemMetrics(SM_CXSIZE);
            if ((w->Style & WS_SYSMENU) && x >= w->Frame.Left && x < w->Frame.Left + box)
                return HTSYSMENU;
            return HTCAPTION;
        }
        return HTBORDER;
    }
    case WM_NCLBUTTONDOWN: {
        int16_t code = int16_t(message.WParam);
        // The sizing codes from HTLEFT to HTBOTTOMRIGHT are consecutive, so one range check covers
        // all eight.
        if (code == HTCAPTION || (code >= HTLEFT && code <= HTBOTTOMRIGHT)) {
            TWindowSystem& s = System();
            if (!w->Parent)
                SetActiveWindow(window);
            // The drag starts from the press point and the bounds at that moment; the capture then
            // keeps mouse input coming to this window when the pointer leaves it.
            s.Tracking = TTracking{
                window, code, {int16_t(message.LParamLo()), int16_t(message.LParamHi())}, Find(window)->Bounds};
            SetCapture(window);
        }
        return 0;
    }
    case WM_NCLBUTTONDBLCLK:
        // Closing goes through WM_SYSCOMMAND and then WM_CLOSE, so a window that handles either
        // one can keep itself open.
        if (int16_t(message.WParam) == HTSYSMENU)
            SendMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSKEYDOWN:
        // The key may arrive at a child window, but it is the top-level window that is to close.
        if (message.WParam == VK_F4)
            SendMessage(GetTopLevelWindow(window), WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are reserved for the system and must be masked off
        // before comparing.
        switch (message.WParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(window, WM_CLOSE, 0, 0); break;
        case SC_MINIMIZE: ShowWindow(window, SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(window, SW_RESTORE); break;
        }
        return 0;
    case WM_CLOSE: DestroyWindow(window); return 0;
    case WM_ACTIVATE:
        // Focus already inside the window stays where it is, so activation does not take it from a
        // child control.
        if (message.WParam != WA_INACTIVE && !IsWithin(System().Focus, window))
            SetFocus(window);
        return 0;
    // Marks the window as painted even though nothing is drawn; otherwise its update area would
    // remain and ask for painting again.
    case WM_PAINT: ValidateRect(window); return 0;
    default: return 0;
    }
}
