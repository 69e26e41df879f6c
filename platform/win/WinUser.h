// The Windows stand-in (platform/win), standing only on the run-time library: the window
// system below, messages, profile files and settings, system colours and metrics, resources.
//
// The window system: window handles, one message queue and dispatch for every window of
// every module, painting requests, focus, capture, the routing of mouse and keyboard
// input, and the default window procedure with its non-client behaviour (dragging at a
// caption answer moves the window, at a sizing answer resizes it).
//
// Two interfaces connect it to whatever shows windows to a person or drives them:
// - TWindowObserver hears about top-level windows (shown, hidden, moved or resized,
//   caption changed, needing paint, painted, destroyed);
// - TInputSource is asked for input whenever the queue is empty; when no source can ever
//   deliver more, waiting raises EInputExhausted instead of hanging.
// What a window looks like comes from the class library: the control of a handle is
// FindControl(handle) and a form paints itself into a canvas with PaintTo (Controls.h).
#pragma once

#include "platform/rtl/Export.h"
#include "platform/win/Messages.h"
#include "platform/win/WinTypes.h"

#include <chrono>
#include <cstdint>
#include <string>

// 0 is no window. Handles are reused only after every other value has been handed out.
using HWND = uint16_t;

// Window styles, as far as the window system itself acts on them.
enum : uint32_t {
    WS_CHILD = 0x40000000,
    WS_VISIBLE = 0x10000000,
    WS_DISABLED = 0x08000000,
    WS_MINIMIZE = 0x20000000,
    WS_CAPTION = 0x00C00000,
    WS_BORDER = 0x00800000,
    WS_DLGFRAME = 0x00400000,
    WS_SYSMENU = 0x00080000,
    WS_THICKFRAME = 0x00040000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_MAXIMIZEBOX = 0x00010000,
};

// ShowWindow commands.
enum : int16_t { SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOW = 5, SW_MINIMIZE = 6, SW_RESTORE = 9 };

// WM_SYSCOMMAND's WParam.
enum : uint16_t { SC_SIZE = 0xF000, SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_CLOSE = 0xF060, SC_RESTORE = 0xF120 };

// WM_ACTIVATE's WParam.
enum : uint16_t { WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2 };

// MessageBox: buttons, icon and default button in the flags; the answer is the pressed button.
enum : uint16_t {
    MB_OK = 0x0000,
    MB_OKCANCEL = 0x0001,
    MB_ABORTRETRYIGNORE = 0x0002,
    MB_YESNOCANCEL = 0x0003,
    MB_YESNO = 0x0004,
    MB_RETRYCANCEL = 0x0005,
    MB_ICONHAND = 0x0010,
    MB_ICONSTOP = MB_ICONHAND,
    MB_ICONQUESTION = 0x0020,
    MB_ICONEXCLAMATION = 0x0030,
    MB_ICONASTERISK = 0x0040,
    MB_ICONINFORMATION = MB_ICONASTERISK,
    MB_DEFBUTTON1 = 0x0000,
    MB_DEFBUTTON2 = 0x0100,
    MB_DEFBUTTON3 = 0x0200,
    MB_TYPEMASK = 0x000F,
    MB_ICONMASK = 0x00F0,
    MB_DEFMASK = 0x0F00,
};
enum : int16_t { IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7 };

// What receives a window's messages: the class library's windowed controls.
class TWindowProcedure {
public:
    virtual void MainWndProc(TMessage& message) = 0;

protected:
    ~TWindowProcedure() = default;
};

// Class styles: CS_DBLCLKS makes two presses close in time and place a double click.
enum : uint16_t { CS_VREDRAW = 0x0001, CS_HREDRAW = 0x0002, CS_DBLCLKS = 0x0008 };

struct TCreateParams {
    TWindowProcedure* Proc = nullptr;
    uint16_t ClassStyle = 0;
    HWND Parent = 0; // a child window lives in its parent's client area
    HWND Owner = 0;  // a top-level window owned by another stays above it
    uint32_t Style = 0;
    TRect Bounds; // parent's client coordinates, or screen coordinates for top-level
    TRect Frame;  // the non-client widths at left, top, right and bottom
    std::string Text;
};

// Sends nothing: the window exists, hidden unless Style has WS_VISIBLE.
// EInvalidOperation for a parent that is no window or when every handle is in use.
TAMRIX_PLATFORM_EXPORT HWND CreateWindowEx(const TCreateParams& params);
// Sends WM_DESTROY to the window's children and then to the window, drops their queued
// messages, focus and capture; false for a handle that names no window.
TAMRIX_PLATFORM_EXPORT bool DestroyWindow(HWND window);
bool IsWindow(HWND window);
TAMRIX_PLATFORM_EXPORT HWND GetParent(HWND window);
TAMRIX_PLATFORM_EXPORT HWND GetWindowOwner(HWND window);
// The top-level window that contains window (itself for a top-level window).
HWND GetTopLevelWindow(HWND window);
TWindowProcedure* GetWindowProc(HWND window);
uint32_t GetWindowStyle(HWND window);
void SetWindowStyle(HWND window, uint32_t style);
TAMRIX_PLATFORM_EXPORT void SetWindowFrame(HWND window, const TRect& frame);

// Sends WM_SHOWWINDOW and WM_SIZE (SIZE_MINIMIZED for SW_MINIMIZE and
// SW_SHOWMINIMIZED); answers whether the window was visible before.
TAMRIX_PLATFORM_EXPORT bool ShowWindow(HWND window, int16_t command);
// Visible itself and all its ancestors.
TAMRIX_PLATFORM_EXPORT bool IsWindowVisible(HWND window);
TAMRIX_PLATFORM_EXPORT bool IsIconic(HWND window);
// Sends WM_ENABLE when the state changes; a disabled window gets no mouse or key input,
// nor do its children. Answers whether it was disabled before.
TAMRIX_PLATFORM_EXPORT bool EnableWindow(HWND window, bool enable);
// Enabled itself and all its ancestors.
TAMRIX_PLATFORM_EXPORT bool IsWindowEnabled(HWND window);

// Sends WM_MOVE (the client origin in the parent's client coordinates) when the position
// changes and WM_SIZE (the client size) when the size changes; repaints what was covered.
TAMRIX_PLATFORM_EXPORT bool MoveWindow(HWND window, int16_t x, int16_t y, int16_t width, int16_t height);
TAMRIX_PLATFORM_EXPORT TRect GetWindowRect(HWND window); // screen coordinates
// Where MoveWindow put the window: in its parent's client coordinates (a top-level window's
// in screen coordinates); empty for no window.
TAMRIX_PLATFORM_EXPORT TRect GetWindowBounds(HWND window);
TAMRIX_PLATFORM_EXPORT TRect GetClientRect(HWND window); // (0, 0, client width, client height)
TAMRIX_PLATFORM_EXPORT TPoint ClientToScreen(HWND window, TPoint point);
TPoint ScreenToClient(HWND window, TPoint point);
// The deepest visible, enabled window under a screen point, top-level windows taken from
// the top of the order down; 0 when none.
TAMRIX_PLATFORM_EXPORT HWND WindowFromPoint(TPoint screen);
// Top-level windows from the top of the order down.
TAMRIX_PLATFORM_EXPORT HWND GetTopWindow();
TAMRIX_PLATFORM_EXPORT HWND GetNextWindow(HWND window);
TAMRIX_PLATFORM_EXPORT void BringWindowToTop(HWND window);

void SetWindowText(HWND window, const std::string& text);
TAMRIX_PLATFORM_EXPORT std::string GetWindowText(HWND window);

// Sends WM_KILLFOCUS to the window losing the focus and WM_SETFOCUS to window, and makes
// its top-level window active; answers the window that had the focus.
TAMRIX_PLATFORM_EXPORT HWND SetFocus(HWND window);
TAMRIX_PLATFORM_EXPORT HWND GetFocus();
// Sends WM_ACTIVATE to the windows that stop and start being active.
TAMRIX_PLATFORM_EXPORT HWND SetActiveWindow(HWND window);
TAMRIX_PLATFORM_EXPORT HWND GetActiveWindow();
// While a window has the capture, every mouse message goes to it in its client coordinates.
TAMRIX_PLATFORM_EXPORT HWND SetCapture(HWND window);
TAMRIX_PLATFORM_EXPORT void ReleaseCapture();
TAMRIX_PLATFORM_EXPORT HWND GetCapture();

// Marks a rectangle of the window's client area (nullptr: the whole window, frame
// included) as needing paint. Painting is kept per top-level window: a WM_PAINT goes to a
// visible top-level window with something to paint when the queue holds nothing else.
TAMRIX_PLATFORM_EXPORT void InvalidateRect(HWND window, const TRect* rect);
// What the top-level window of window has to paint, in that window's coordinates (frame
// included); false when nothing.
TAMRIX_PLATFORM_EXPORT bool GetUpdateRect(HWND window, TRect& rect);
// Ends the top-level window's need to paint and tells the observers what was painted.
TAMRIX_PLATFORM_EXPORT void ValidateRect(HWND window);
// Sends WM_PAINT at once when the window's top-level window has something to paint.
void UpdateWindow(HWND window);
// Whether an observer shows the window's top-level window to a person as it is painted (a
// display does). What paints a window no one watches need draw no pixels until they are
// asked for.
bool IsWindowWatched(HWND window);

// The message queue -------------------------------------------------------------------

struct TMsg {
    HWND Window = 0;
    TMessage Message;
};

// False when window names no window (the message is dropped).
TAMRIX_PLATFORM_EXPORT bool PostMessage(HWND window, uint16_t msg, uint16_t wParam, intptr_t lParam);
// Calls the window's procedure now and answers its result; 0 for no window.
TAMRIX_PLATFORM_EXPORT intptr_t SendMessage(HWND window, uint16_t msg, uint16_t wParam, intptr_t lParam);
TAMRIX_PLATFORM_EXPORT intptr_t SendMessage(HWND window, TMessage& message);
// Puts WM_QUIT at the end of the queue.
void PostQuitMessage(int16_t exitCode);

// The next message: posted messages first (input routed to its window as it is taken),
// then WM_PAINT for a window that needs painting. False when there is none.
TAMRIX_PLATFORM_EXPORT bool PeekMessage(TMsg& msg, bool remove);
// Waits (through the input sources) until a message is there and takes it; false for WM_QUIT.
TAMRIX_PLATFORM_EXPORT bool GetMessage(TMsg& msg);
// Asks the input sources until a message is waiting. EInputExhausted when none is waiting
// and no source can deliver any more.
TAMRIX_PLATFORM_EXPORT void WaitMessage();
// Whether the last wait ended so, in EInputExhausted: the window system's own word, which an
// exception of that class raised by anyone else does not change.
TAMRIX_PLATFORM_EXPORT bool InputExhausted();
// Calls the procedure of the message's window. After WM_PAINT the window counts as painted.
TAMRIX_PLATFORM_EXPORT intptr_t DispatchMessage(TMsg& msg);
// What every window does with a message its procedure leaves: hit testing, moving and
// sizing from the non-client area, closing from the system command, painting nothing.
TAMRIX_PLATFORM_EXPORT intptr_t DefWindowProc(HWND window, TMessage& message);

// Input --------------------------------------------------------------------------------

// A mouse message (WM_MOUSEMOVE, WM_LBUTTONDOWN ... WM_MBUTTONDBLCLK) at a screen point.
// When it is taken from the queue it goes to the capture window, or to the window under the
// point: its WM_NCHITTEST decides between the client message and the non-client one.
// A press happened at time, by which a double click is told from two clicks: a person's
// input is stamped with the real clock (now), scripted input with a clock of its own.
using TInputTime = std::chrono::steady_clock::time_point;
TAMRIX_PLATFORM_EXPORT void PostMouseInput(uint16_t msg, TPoint screen, uint16_t keys);
TAMRIX_PLATFORM_EXPORT void PostMouseInput(uint16_t msg, TPoint screen, uint16_t keys, TInputTime time);
// A key message (WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYSKEYDOWN ...) for the focus window, or
// the active window when nothing has the focus. Key-down and key-up update GetKeyState.
TAMRIX_PLATFORM_EXPORT void PostKeyInput(uint16_t msg, uint16_t code, int32_t keyData = 1);
// The longest time in milliseconds between the presses of a double click (500 at first);
// within it a second press of the same button on the same window, no further than
// SM_CXDOUBLECLK / SM_CYDOUBLECLK from the first, becomes WM_xBUTTONDBLCLK for a window of
// class style CS_DBLCLKS. A double click posted as such is delivered as it is.
TAMRIX_PLATFORM_EXPORT void SetDoubleClickTime(uint16_t milliseconds);
TAMRIX_PLATFORM_EXPORT uint16_t GetDoubleClickTime();

// Negative while the key is down, as Windows answers.
TAMRIX_PLATFORM_EXPORT int16_t GetKeyState(uint16_t virtualKey);
// Where the mouse was last, in screen coordinates.
TPoint GetCursorPos();
// The MK_ flags of the buttons and keys that are down.
TAMRIX_PLATFORM_EXPORT uint16_t MouseKeys();

// Observers and input sources -----------------------------------------------------------

class TWindowObserver {
public:
    virtual void WindowShown(HWND window) {}
    virtual void WindowHidden(HWND window) {}
    virtual void WindowMoved(HWND window) {} // moved or resized: see GetWindowRect
    virtual void WindowTextChanged(HWND window) {}
    virtual void WindowActivated(HWND window) {} // the active window now: it has the keyboard
    virtual void WindowNeedsPainting(HWND window) {}
    virtual void WindowPainted(HWND window, const TRect& rect) {}
    virtual void WindowDestroyed(HWND window) {}
    // Whether the observer shows the top-level window's picture to a person.
    virtual bool ShowsWindow(HWND window) { return false; }

protected:
    ~TWindowObserver() = default;
};
// Only top-level windows are reported. Observers are told in the order they were added.
TAMRIX_PLATFORM_EXPORT void AddWindowObserver(TWindowObserver* observer);
TAMRIX_PLATFORM_EXPORT void RemoveWindowObserver(TWindowObserver* observer);

enum class TInputState : uint8_t {
    isDelivered, // input was posted or sent (or the source acted on the windows)
    isIdle,      // nothing now; more may come (a source with a person waits a little first)
    isExhausted, // nothing will ever come from this source
};
class TInputSource {
public:
    virtual TInputState PumpInput() = 0;

protected:
    ~TInputSource() = default;
};
// Sources are asked newest first; the newest is the one that drives the innermost loop.
TAMRIX_PLATFORM_EXPORT void AddInputSource(TInputSource* source);
TAMRIX_PLATFORM_EXPORT void RemoveInputSource(TInputSource* source);
