/*
 * Feeds posted mouse, key and window messages through the queue and checks what the window
 * procedures receive and where windows and update areas end up. Make gives a window a recorder as
 * its procedure, and posted input reaches that recorder once a test calls Deliver or pulls and
 * dispatches messages itself. The drag and batch tests compare both the rectangles the system
 * reports and the messages recorded. In the expected values, Bounds takes left, top, width and
 * height, while Rect takes the four edges.
 */
#include "platform/rtl/SysUtils.h"
#include "platform/win/DeferWindowPos.h"
#include "platform/win/WinUser.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

// A window procedure that records what it gets and can answer hit tests of its own.
struct TRecorder : TWindowProcedure {
    HWND Handle = 0;
    std::vector<TMessage> Got;
    std::function<bool(TMessage&)> Answer;

    void MainWndProc(TMessage& message) override
    {
        // The copy is taken before Answer or DefWindowProc runs, so a recorded message keeps the
        // Result it arrived with, not the one it was answered with.
        Got.push_back(message);
        // Answer returns true when it has set the result itself; false lets the message go on to
        // the default handling, so a handler can also just look on.
        if (Answer && Answer(message))
            return;
        message.Result = DefWindowProc(Handle, message);
    }
    int Count(uint16_t msg) const
    {
        int n = 0;
        for (const TMessage& m : Got)
            n += m.Msg == msg;
        return n;
    }
    // Searches from the back for the newest match. The pointer goes into Got, so it holds only
    // until the next message is recorded; null means no such message came.
    const TMessage* Last(uint16_t msg) const
    {
        for (auto it = Got.rbegin(); it != Got.rend(); ++it)
            if (it->Msg == msg)
                return &*it;
        return nullptr;
    }
};

class WindowSystem : public ::testing::Test {
protected:
    // The frame gives the thickness of the four sides, not a rectangle: {4, 24, 4, 4} around a 208
    // x 124 window leaves a client area of 200 x 100.
    HWND Make(TRecorder& r, HWND parent, TRect bounds, uint32_t style = WS_VISIBLE, TRect frame = {})
    {
        TCreateParams params;
        params.Proc = &r;
        params.Parent = parent;
        params.Style = style;
        params.Bounds = bounds;
        params.Frame = frame;
        r.Handle = CreateWindowEx(params);
        return r.Handle;
    }
    // Removes and dispatches until nothing is left, including messages that handlers post on the
    // way and paint messages. It never waits, so it needs no input source.
    static void Deliver()
    {
        TMsg msg;
        while (PeekMessage(msg, true))
            DispatchMessage(msg);
    }
    static void Drag(TPoint from, TPoint to)
    {
        // All three messages are queued before the first is dispatched, so whatever handles the
        // press already finds the move and the release waiting. The release carries no button flag
        // because the button is up by then.
        PostMouseInput(WM_LBUTTONDOWN, from, MK_LBUTTON);
        PostMouseInput(WM_MOUSEMOVE, to, MK_LBUTTON);
        PostMouseInput(WM_LBUTTONUP, to, 0);
        Deliver();
    }
};

} // namespace

TEST_F(WindowSystem, DraggingAtACaptionOrSizingAnswerMovesOrResizesTheWindow)
{
    TRecorder form, panel;
    // A dialog frame of 4 pixels and a caption of 20 above a 200 x 100 client area.
    HWND top = Make(form, 0, Bounds(50, 40, 208, 124), WS_VISIBLE | WS_CAPTION | WS_SYSMENU, Rect(4, 24, 4, 4));
    HWND child = Make(panel, top, Bounds(10, 10, 60, 30));
    int16_t answer = HTCAPTION;
    // The lambda reads answer by reference, so assigning to answer below changes how the same
    // panel replies to the next hit test.
    panel.Answer = [&](TMessage& m) {
        if (m.Msg != WM_NCHITTEST)
            return false;
        m.Result = answer;
        return true;
    };

    Drag(Point(100, 45), Point(130, 65)); // the form's caption
    // The pointer went 30 right and 20 down, which takes the window from (50, 40) to (80, 60) with
    // its size unchanged.
    EXPECT_EQ(GetWindowRect(top), Bounds(80, 60, 208, 124));
    ASSERT_NE(form.Last(WM_MOVE), nullptr);
    // WM_MOVE tells the client area's origin, not the window's: 80 plus the 4 pixel frame. The
    // cast is there because TWMMove wraps a message that is not const.
    EXPECT_EQ(TWMMove{const_cast<TMessage&>(*form.Last(WM_MOVE))}.XPos(), 84);

    TPoint inPanel = ClientToScreen(child, Point(5, 5));
    Drag(inPanel, Point(inPanel.X + 7, inPanel.Y + 3)); // the child moves inside its parent
    // Screen position of the form, plus its frame (4 and 24), plus the child's place in the client
    // area, which the drag took from (10, 10) to (17, 13).
    EXPECT_EQ(GetWindowRect(child), Bounds(80 + 4 + 17, 60 + 24 + 13, 60, 30));
    // A press on a caption answer does not arrive as a client press.
    EXPECT_EQ(panel.Count(WM_LBUTTONDOWN), 0);

    answer = HTBOTTOMRIGHT;
    inPanel = ClientToScreen(child, Point(58, 28));
    Drag(inPanel, Point(inPanel.X + 10, inPanel.Y - 5));
    // The corner follows the pointer by (10, -5), so 60 x 30 becomes 70 x 25 while the top left
    // corner stays.
    EXPECT_EQ(GetClientRect(child), Rect(0, 0, 70, 25));
    EXPECT_EQ(TWMSize{const_cast<TMessage&>(*panel.Last(WM_SIZE))}.Width(), 70);

    answer = HTCLIENT; // a client answer gets the client messages in client coordinates
    Drag(ClientToScreen(child, Point(3, 4)), ClientToScreen(child, Point(3, 4)));
    ASSERT_NE(panel.Last(WM_LBUTTONDOWN), nullptr);
    EXPECT_EQ(panel.Last(WM_LBUTTONDOWN)->LParam, MakeLong(3, 4));
    // One release in all: those of the two earlier drags did not reach the panel as client
    // messages.
    EXPECT_EQ(panel.Count(WM_LBUTTONUP), 1);
}

TEST_F(WindowSystem, MouseInputFollowsCaptureAndSkipsDisabledWindows)
{
    TRecorder form, a, b;
    HWND top = Make(form, 0, Bounds(0, 0, 300, 200));
    HWND first = Make(a, top, Bounds(10, 10, 50, 50));
    HWND second = Make(b, top, Bounds(100, 10, 50, 50));
    // With capture the move goes to the first window although (120, 20) lies over the second. It
    // comes in the capturing window's coordinates: 120 - 10 and 20 - 10.
    SetCapture(first);
    PostMouseInput(WM_MOUSEMOVE, Point(120, 20), 0);
    Deliver();
    EXPECT_EQ(a.Last(WM_MOUSEMOVE)->LParam, MakeLong(110, 10));
    EXPECT_EQ(b.Count(WM_MOUSEMOVE), 0);
    ReleaseCapture();

    EnableWindow(second, false);
    PostMouseInput(WM_LBUTTONDOWN, Point(120, 20), MK_LBUTTON);
    Deliver();
    EXPECT_EQ(b.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(form.Count(WM_LBUTTONDOWN), 1); // the parent gets it
    EXPECT_EQ(WindowFromPoint(Point(120, 20)), top);

    // The first window is itself still enabled and lies under (20, 20), but a disabled top-level
    // window keeps input from its children too. The form's count stays at the 1 from the click
    // before.
    EnableWindow(top, false); // as the owner of a modal window is
    PostMouseInput(WM_LBUTTONDOWN, Point(20, 20), MK_LBUTTON);
    Deliver();
    EXPECT_EQ(a.Count(WM_LBUTTONDOWN), 0);
    EXPECT_EQ(form.Count(WM_LBUTTONDOWN), 1);
}

TEST_F(WindowSystem, PaintComesWhenNothingElseIsQueuedAndOnlyOnce)
{
    TRecorder form, child;
    HWND top = Make(form, 0, Bounds(0, 0, 100, 80));
    HWND inner = Make(child, top, Bounds(10, 10, 20, 20));
    // Takes the paint that creating the windows asked for, so that what follows sees only its own
    // request.
    Deliver();
    ASSERT_EQ(form.Count(WM_PAINT), 1);

    PostMessage(inner, WM_USER, 7, 0);
    InvalidateRect(inner, nullptr);
    TRect update;
    ASSERT_TRUE(GetUpdateRect(top, update));
    // The child's whole 20 x 20 area is reported on the top-level window, shifted by the child's
    // place at (10, 10).
    EXPECT_EQ(update, Rect(10, 10, 30, 30));
    TMsg msg;
    ASSERT_TRUE(PeekMessage(msg, true));
    EXPECT_EQ(msg.Message.Msg, WM_USER);
    DispatchMessage(msg);
    ASSERT_TRUE(PeekMessage(msg, true));
    EXPECT_EQ(msg.Message.Msg, WM_PAINT);
    // Painting is asked of the top-level window even though only the child was invalidated.
    EXPECT_EQ(msg.Window, top);
    DispatchMessage(msg);
    EXPECT_FALSE(PeekMessage(msg, true));

    // Hiding comes before the request, so no paint may come of it even though the queue is
    // otherwise empty.
    ShowWindow(top, SW_HIDE);
    InvalidateRect(top, nullptr);
    EXPECT_FALSE(PeekMessage(msg, true)); // hidden windows are not painted
}

// A part of a client area is painted where the window shows at that moment, whatever moved,
// was reframed, hidden or shown since the last request.
TEST_F(WindowSystem, APartOfAClientAreaIsPaintedWhereItShowsNow)
{
    TRecorder form, panel;
    HWND top = Make(form, 0, Bounds(100, 50, 300, 200), WS_VISIBLE, TRect{4, 20, 4, 4});
    HWND inner = Make(panel, top, Bounds(10, 10, 120, 80), WS_VISIBLE, TRect{2, 2, 2, 2});
    struct Step {
        const char* What;
        std::function<void()> Change;
        TRect Part;                   // of the panel's client area
        std::optional<TRect> Painted; // on the top-level window; none: nothing to paint
    };
    const TRect part = Rect(5, 5, 25, 15);
    // The steps build on each other, each starting from the windows as the last one left them, so
    // their order matters. The first result adds form frame, panel place, panel frame and part: 4
    // + 10 + 2 + 5 = 21 across and 20 + 10 + 2 + 5 = 37 down. Moving the form changes nothing
    // because the result is relative to the form. The small form cuts at its own 50 x 75, not at
    // its client area, whose right edge would be 46.
    const Step steps[] = {
        {"as made", [] {}, part, Rect(21, 37, 41, 47)},
        {"again", [] {}, part, Rect(21, 37, 41, 47)},
        {"panel moved", [&] { MoveWindow(inner, 30, 40, 120, 80); }, part, Rect(41, 67, 61, 77)},
        {"panel reframed",
         [&] {
             SetWindowFrame(inner, TRect{6, 6, 6, 6});
         },
         part, Rect(45, 71, 65, 81)},
        {"form moved", [&] { MoveWindow(top, 0, 0, 300, 200); }, part, Rect(45, 71, 65, 81)},
        {"form made small", [&] { MoveWindow(top, 0, 0, 50, 75); }, part, Rect(45, 71, 50, 75)},
        {"outside the client area", [] {}, Rect(500, 500, 510, 510), std::nullopt},
        {"panel hidden", [&] { ShowWindow(inner, SW_HIDE); }, part, std::nullopt},
        {"panel shown", [&] { ShowWindow(inner, SW_SHOW); }, part, Rect(45, 71, 50, 75)},
        {"form hidden", [&] { ShowWindow(top, SW_HIDE); }, part, std::nullopt},
        {"form shown", [&] { ShowWindow(top, SW_SHOW); }, part, Rect(45, 71, 50, 75)},
        {"panel destroyed", [&] { DestroyWindow(inner); }, part, std::nullopt},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.What);
        step.Change();
        // Moving, showing or reframing can ask for painting of its own. Clearing that first leaves
        // only the part requested on the next line in the update area.
        ValidateRect(top);
        InvalidateRect(inner, &step.Part);
        TRect update;
        const bool any = GetUpdateRect(top, update);
        EXPECT_EQ(any, step.Painted.has_value());
        if (any && step.Painted) {
            EXPECT_EQ(update, *step.Painted);
        }
    }
}

TEST_F(WindowSystem, WaitingAsksTheNewestInputSourceAndFailsWhenNoneCanDeliver)
{
    TRecorder form;
    // Style 0 leaves the window hidden, so no paint message can satisfy the wait.
    HWND top = Make(form, 0, Bounds(0, 0, 100, 80), 0);
    EXPECT_FALSE(InputExhausted());
    EXPECT_THROW(WaitMessage(), EInputExhausted);
    EXPECT_TRUE(InputExhausted()) << "the window system's own word, whoever raises the exception";

    struct TScript : TInputSource {
        HWND Target = 0;
        int Left = 2;
        TInputState PumpInput() override
        {
            // Delivers twice and then gives up. Left is lowered before posting, so the messages
            // carry 1 and then 0, which lets the test tell them apart.
            if (Left == 0)
                return TInputState::isExhausted;
            --Left;
            PostMessage(Target, WM_USER, uint16_t(Left), 0);
            return TInputState::isDelivered;
        }
    } script;
    script.Target = top;
    AddInputSource(&script);
    TMsg msg;
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.Message.WParam, 1);
    // A source that delivers ends the exhausted state set by the failed wait above.
    EXPECT_FALSE(InputExhausted());
    ASSERT_TRUE(GetMessage(msg));
    EXPECT_EQ(msg.Message.WParam, 0);
    EXPECT_THROW(GetMessage(msg), EInputExhausted);
    // The script is a local object and the window system was given its address, so it has to be
    // taken out before the test returns.
    RemoveInputSource(&script);
}

TEST_F(WindowSystem, FocusMovesWithKillAndSetFocusAndKeysGoToIt)
{
    TRecorder form, a, b;
    HWND top = Make(form, 0, Bounds(0, 0, 100, 80));
    HWND first = Make(a, top, Bounds(0, 0, 10, 10));
    HWND second = Make(b, top, Bounds(20, 0, 10, 10));
    SetFocus(first);
    // Giving a child the focus makes its top-level window the active one.
    EXPECT_EQ(GetActiveWindow(), top);
    SetFocus(second);
    // Each side is told about the other: the loser gets the new focus window, the winner the one
    // that had it.
    EXPECT_EQ(a.Last(WM_KILLFOCUS)->WParam, second);
    EXPECT_EQ(b.Last(WM_SETFOCUS)->WParam, first);

    PostKeyInput(WM_KEYDOWN, 'A');
    Deliver();
    EXPECT_EQ(b.Count(WM_KEYDOWN), 1);
    // A key that is down shows in the top bit of the state, which makes the value negative.
    EXPECT_LT(GetKeyState('A'), 0);
    DestroyWindow(second);
    // The focus does not pass to a sibling or the parent when its window is destroyed; no window
    // has it.
    EXPECT_EQ(GetFocus(), 0);
    EXPECT_EQ(b.Count(WM_DESTROY), 1);
}

// A batch of deferred positions repaints what moving the same windows one by one would
// (their parts within the top-level window only), moves every window before any hears of it,
// tells each window that moved or changed size once, and leaves alone those that did not.
TEST_F(WindowSystem, ABatchMovesItsWindowsInOnePassAndRepaintsWhatTheyCoveredAndCover)
{
    struct TScene {
        TRecorder Form, Panel, Children[4];
        HWND Top = 0, Inner = 0;
        HWND Child[4] = {};
    };
    // The same form twice: one moved window by window, one in a batch.
    auto make = [&](TScene& s) {
        s.Top = Make(s.Form, 0, Bounds(50, 40, 300, 200));
        s.Inner = Make(s.Panel, s.Top, Bounds(10, 10, 260, 160));
        const TRect places[4] = {Bounds(5, 5, 40, 20), Bounds(50, 5, 40, 20), Bounds(95, 5, 40, 20),
                                 Bounds(5, 40, 40, 20)};
        for (int i = 0; i < 4; ++i)
            s.Child[i] = Make(s.Children[i], s.Inner, places[i]);
        ValidateRect(s.Top);
    };
    // Child 0 moves and grows, 1 only moves (beyond the form's right edge, partly), 2 stays,
    // 3 goes wholly outside the form.
    const TRect moves[4] = {Bounds(5, 100, 60, 30), Bounds(250, 5, 40, 20), Bounds(95, 5, 40, 20),
                            Bounds(500, 300, 40, 20)};
    TScene single, batched;
    make(single);
    for (int i = 0; i < 4; ++i)
        MoveWindow(single.Child[i], int16_t(moves[i].Left), int16_t(moves[i].Top), int16_t(moves[i].Width()),
                   int16_t(moves[i].Height()));
    make(batched);
    std::optional<TRect> secondSeenByFirst;
    // Child 0 is placed first in the batch, so what it sees of child 1 during its own WM_MOVE
    // shows whether all windows were moved before any was told.
    batched.Children[0].Answer = [&](TMessage& m) {
        if (m.Msg == WM_MOVE)
            secondSeenByFirst = GetWindowRect(batched.Child[1]);
        return false;
    };
    HDWP batch = BeginDeferWindowPos(4);
    // Each call returns the handle to go on with, or 0 once the batch is dropped, which ends the
    // loop.
    for (int i = 0; i < 4 && batch; ++i)
        batch = DeferWindowPos(batch, batched.Child[i], int16_t(moves[i].Left), int16_t(moves[i].Top),
                               int16_t(moves[i].Width()), int16_t(moves[i].Height()));
    ASSERT_NE(batch, 0);
    EXPECT_TRUE(EndDeferWindowPos(batch));

    TRect expected, update;
    ASSERT_TRUE(GetUpdateRect(single.Top, expected));
    ASSERT_TRUE(GetUpdateRect(batched.Top, update));
    EXPECT_EQ(update, expected);
    ASSERT_TRUE(secondSeenByFirst);
    EXPECT_EQ(*secondSeenByFirst, GetWindowRect(batched.Child[1])) << "moved before the first heard of its move";
    const int moved[4] = {1, 1, 0, 1}, sized[4] = {1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GetWindowBounds(batched.Child[i]), moves[i]) << i;
        EXPECT_EQ(batched.Children[i].Count(WM_MOVE), moved[i]) << i;
        EXPECT_EQ(batched.Children[i].Count(WM_SIZE), sized[i]) << i;
        // Equal totals show that a batch sends each child as many messages as single moves do, not
        // just the same WM_MOVE and WM_SIZE.
        EXPECT_EQ(batched.Children[i].Got.size(), single.Children[i].Got.size()) << i;
    }
    const TMessage* size = batched.Children[0].Last(WM_SIZE);
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->LParam, MakeLong(60, 30));
    EXPECT_EQ(batched.Children[1].Last(WM_MOVE)->LParam, MakeLong(250, 5));
}

// A batch that cannot go on is dropped whole; a window gone before the end is passed over;
// a handler may place windows of its own in a batch of theirs while another ends.
TEST_F(WindowSystem, ABatchIsDroppedAtAWrongWindowAndPassesOverWindowsThatWent)
{
    TRecorder form, panel, other, a, b, c;
    HWND top = Make(form, 0, Bounds(0, 0, 300, 200));
    HWND inner = Make(panel, top, Bounds(0, 0, 200, 100));
    HWND first = Make(a, inner, Bounds(0, 0, 10, 10));
    HWND stranger = Make(other, top, Bounds(0, 0, 10, 10));
    EXPECT_EQ(BeginDeferWindowPos(-1), 0);
    EXPECT_FALSE(EndDeferWindowPos(0));

    HDWP batch = DeferWindowPos(BeginDeferWindowPos(2), first, 20, 20, 10, 10);
    ASSERT_NE(batch, 0);
    // A batch takes windows of one parent only: first lies in inner, stranger in top. The refusal
    // also drops the position already recorded for first, which is why it is still at (0, 0)
    // below.
    EXPECT_EQ(DeferWindowPos(batch, stranger, 30, 30, 10, 10), 0) << "another parent";
    EXPECT_FALSE(EndDeferWindowPos(batch)) << "dropped";
    EXPECT_EQ(DeferWindowPos(BeginDeferWindowPos(1), 999, 0, 0, 1, 1), 0) << "no window";
    EXPECT_EQ(GetWindowBounds(first), Bounds(0, 0, 10, 10));

    HWND second = Make(b, inner, Bounds(20, 0, 10, 10));
    HWND grandchild = Make(c, second, Bounds(0, 0, 5, 5));
    // The second window's size handler places its own child in a batch of its own.
    b.Answer = [&](TMessage& m) {
        if (m.Msg == WM_SIZE) {
            EXPECT_TRUE(EndDeferWindowPos(DeferWindowPos(BeginDeferWindowPos(1), grandchild, 1, 1, 5, 5)));
        }
        return false;
    };
    batch = BeginDeferWindowPos(2);
    batch = DeferWindowPos(batch, first, 40, 0, 10, 10);
    batch = DeferWindowPos(batch, second, 60, 0, 20, 20);
    // The window goes after its position was recorded; the batch must still end well and place the
    // second one.
    DestroyWindow(first);
    EXPECT_TRUE(EndDeferWindowPos(batch));
    EXPECT_EQ(GetWindowBounds(second), Bounds(60, 0, 20, 20));
    EXPECT_EQ(GetWindowBounds(grandchild), Bounds(1, 1, 5, 5));
    EXPECT_FALSE(EndDeferWindowPos(batch)) << "ended";
}
