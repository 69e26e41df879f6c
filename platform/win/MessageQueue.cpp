// The one message queue of every window: posting, sending, taking and dispatching messages,
// and waiting on the input sources when it is empty.
#include "platform/win/WinUser.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/WinUserInternal.h"

#include <vector>

using namespace winuser_internal;

namespace {

bool NextPaint(TMsg& msg)
{
    TWindowSystem& s = System();
    for (HWND handle : s.TopLevels) {
        TWindow* w = Find(handle);
        if (w && w->NeedsPaint && (w->Style & WS_VISIBLE)) {
            msg.Window = handle;
            msg.Message = TMessage{WM_PAINT, 0, 0, 0};
            return true;
        }
    }
    return false;
}

} // namespace

bool PostMessage(HWND window, uint16_t msg, uint16_t wParam, intptr_t lParam)
{
    if (!Find(window))
        return false;
    System().Queue.push_back(TEntry{TEntryKind::ekPosted, TMsg{window, TMessage{msg, wParam, lParam, 0}}, {}, {}});
    return true;
}

intptr_t SendMessage(HWND window, uint16_t msg, uint16_t wParam, intptr_t lParam)
{
    TWindow* w = Find(window);
    if (!w)
        return 0;
    TMessage message{msg, wParam, lParam, 0};
    return Deliver(*w, message);
}

intptr_t SendMessage(HWND window, TMessage& message)
{
    TWindow* w = Find(window);
    return w ? Deliver(*w, message) : 0;
}

void PostQuitMessage(int16_t exitCode)
{
    System().Queue.push_back(
        TEntry{TEntryKind::ekPosted, TMsg{0, TMessage{WM_QUIT, uint16_t(exitCode), 0, 0}}, {}, {}});
}

bool PeekMessage(TMsg& msg, bool remove)
{
    TWindowSystem& s = System();
    while (!s.Queue.empty()) {
        TEntry& front = s.Queue.front();
        if (front.Kind == TEntryKind::ekPosted) {
            msg = front.Msg;
            if (remove)
                s.Queue.pop_front();
            return true;
        }
        // Input is routed when it is taken, so that capture and focus set by the messages
        // before it count.
        TEntry entry = front;
        s.Queue.pop_front();
        bool routed = entry.Kind == TEntryKind::ekMouse ? RouteMouse(entry) : RouteKey(entry);
        if (!routed)
            continue;
        msg = entry.Msg;
        if (!remove)
            s.Queue.push_front(TEntry{TEntryKind::ekPosted, entry.Msg, {}, {}});
        return true;
    }
    return NextPaint(msg);
}

void WaitMessage()
{
    TWindowSystem& s = System();
    TMsg msg;
    while (!PeekMessage(msg, false)) {
        // Newest first; a source that is exhausted stays so and is not asked again here.
        std::vector<TInputSource*> sources = s.Sources;
        bool any = false;
        for (auto it = sources.rbegin(); it != sources.rend() && !any; ++it) {
            if (!Contains(s.Sources, *it))
                continue;
            TInputState state = (*it)->PumpInput();
            if (state == TInputState::isDelivered)
                any = true;
            else if (state == TInputState::isIdle)
                any = true;
        }
        if (!any) {
            s.Exhausted = true;
            throw EInputExhausted("No more input can come: every window waits for input that no one will give");
        }
    }
    s.Exhausted = false;
}

bool InputExhausted() { return System().Exhausted; }

bool GetMessage(TMsg& msg)
{
    WaitMessage();
    PeekMessage(msg, true);
    return msg.Message.Msg != WM_QUIT;
}

intptr_t DispatchMessage(TMsg& msg)
{
    if (!msg.Window)
        return 0;
    intptr_t result = SendMessage(msg.Window, msg.Message);
    // A window that paints nothing must not be asked again and again.
    if (msg.Message.Msg == WM_PAINT)
        ValidateRect(msg.Window);
    return result;
}
