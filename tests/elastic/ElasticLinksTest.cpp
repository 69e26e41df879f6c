// Partner links by name, partners following size and move, keeping inside the parent,
// docking at the parent's edges, and the hit-test answers for dragging and sizing.
#include "ElasticFixture.h"

#include "platform/win/SystemMetrics.h"

namespace elastic_test {
namespace {

class Links : public ElasticTest {
protected:
    Links()
    {
        A = Panel;
        A->SetBounds(100, 50, 80, 40);
        B = MakePanel("B");
        B->SetBounds(300, 300, 30, 20);
    }

    // What the panel answers to the window system's hit test at a point of the parent.
    static intptr_t HitTest(TKorElastic* panel, int x, int y)
    {
        const TPoint screen = panel->Parent()->ClientToScreen(TPoint{x, y});
        return panel->Perform(WM_NCHITTEST, 0, MakeLong(uint16_t(screen.X), uint16_t(screen.Y)));
    }

    TKorElastic* A;
    TKorElastic* B;
};

TEST_F(Links, NamingAPartnerLinksBothSides)
{
    B->SetLeftElastic("Panel");
    EXPECT_EQ(B->LeftPartner(), A);
    EXPECT_EQ(A->RightPartner(), B);
    EXPECT_EQ(A->RightElastic(), "B");

    // B follows A: widened at its right edge, A takes B along; moved, B keeps its size.
    A->SetWidth(90);
    EXPECT_EQ(BoundsOf(B), (Bounds{190, 50, 30, 40}));
    A->SetBounds(10, 20, 90, 40);
    EXPECT_EQ(BoundsOf(B), (Bounds{100, 20, 30, 40}));

    // A follows B's size at B's left side, keeping its width.
    B->SetBounds(100, 20, 30, 60);
    EXPECT_EQ(BoundsOf(A), (Bounds{10, 20, 90, 60}));

    B->SetLeftElastic("");
    EXPECT_EQ(B->LeftPartner(), nullptr);
    EXPECT_EQ(A->RightPartner(), nullptr);
    EXPECT_EQ(A->RightElastic(), "");
}

TEST_F(Links, EverySideFollows)
{
    TKorElastic* top = MakePanel("T");
    TKorElastic* bottom = MakePanel("U");
    TKorElastic* left = MakePanel("L");
    A->SetTopElastic("T");
    A->SetBottomElastic("U");
    A->SetLeftElastic("L");
    top->SetHeight(10);
    bottom->SetHeight(15);
    left->SetWidth(25);
    A->SetBounds(100, 50, 60, 30);
    EXPECT_EQ(BoundsOf(top), (Bounds{100, 40, 60, 10}));
    EXPECT_EQ(BoundsOf(bottom), (Bounds{100, 80, 60, 15}));
    EXPECT_EQ(BoundsOf(left), (Bounds{75, 50, 25, 30}));
    EXPECT_EQ(bottom->TopPartner(), A);
}

TEST_F(Links, NamesWithoutAPanelAreKeptWithoutALink)
{
    auto* other = new TControl(&Parent);
    other->SetName("NotAPanel");
    for (const char* name : {"Nobody", "NotAPanel"}) {
        A->SetRightElastic(name);
        EXPECT_EQ(A->RightElastic(), name);
        EXPECT_EQ(A->RightPartner(), nullptr);
    }
    // A name that finds nothing leaves an existing link as it was.
    A->SetRightElastic("B");
    A->SetRightElastic("Nobody");
    EXPECT_EQ(A->RightPartner(), B);
    EXPECT_EQ(A->RightElastic(), "Nobody");
}

// Linking a panel that already has a partner on that side takes it from the old partner,
// which then holds no link to it.
TEST_F(Links, RelinkingLeavesNoOneWayLink)
{
    TKorElastic* c = MakePanel("C");
    A->SetRightElastic("B");
    c->SetRightElastic("B");
    EXPECT_EQ(B->LeftPartner(), c);
    EXPECT_EQ(B->LeftElastic(), "C");
    EXPECT_EQ(A->RightPartner(), nullptr);
    EXPECT_EQ(A->RightElastic(), "");
    delete B;
    A->SetBounds(0, 0, 10, 10); // would reach the freed panel through a stale link
    EXPECT_EQ(c->RightPartner(), nullptr);
}

TEST_F(Links, AlignedPanelsNeitherFollowNorLead)
{
    B->SetLeftElastic("Panel");
    B->SetAlign(alBottom);
    const Bounds before = BoundsOf(B);
    A->SetBounds(0, 0, 70, 30);
    EXPECT_EQ(BoundsOf(B), before);

    B->SetAlign(alNone);
    A->SetAlign(alTop);
    const Bounds still = BoundsOf(B);
    A->SetBounds(5, 5, 75, 35);
    EXPECT_EQ(BoundsOf(B), still);
}

TEST_F(Links, LimitToClientAreaPushesThePanelBackInside)
{
    struct Case {
        int Left, Top;
        Bounds Expected;
    };
    // Parent 600 x 400: the right edge keeps 8 pixels off the outer width, the bottom none.
    const Case cases[] = {
        {-10, 50, {0, 50, 80, 40}},  {514, 50, {512, 50, 80, 40}},   {513, 50, {513, 50, 80, 40}},
        {100, -3, {100, 0, 80, 40}}, {100, 355, {100, 360, 80, 40}}, {100, 353, {100, 353, 80, 40}},
    };
    A->SetLimitToClientArea(true);
    for (const Case& c : cases) {
        A->SetBounds(int16_t(c.Left), int16_t(c.Top), 80, 40);
        EXPECT_EQ(BoundsOf(A), c.Expected) << c.Left << "," << c.Top;
    }

    // Larger than the parent: the corrections run once, in order, and the last one stands.
    A->SetBounds(A->Left(), A->Top(), 700, 500);
    A->SetBounds(50, 50, 700, 500);
    EXPECT_EQ(BoundsOf(A), (Bounds{0, -100, 700, 500}));

    // Moved and sized at once: the corrections see the new size, not the one before.
    A->SetBounds(100, 50, 80, 40);
    A->SetBounds(10, 10, 590, 390);
    EXPECT_EQ(BoundsOf(A), (Bounds{2, 10, 590, 390}));
}

TEST_F(Links, AutoWrapDocksAtTheEdges)
{
    A->SetAutoWrap(awTopBottom);
    EXPECT_EQ(A->Align(), alTop);
    A->SetAlign(alNone);

    A->SetBounds(100, 3, 80, 40);
    EXPECT_EQ(A->Align(), alTop);
    EXPECT_EQ(A->AlignChildren(), acNone);

    // Near the bottom only with AutoAlignChildren, which then arranges the children too.
    A->SetAlign(alNone);
    A->SetBounds(100, 357, 80, 40);
    EXPECT_EQ(A->Align(), alNone);
    A->SetAutoAlignChildren(true);
    A->SetBounds(100, 356, 80, 40);
    EXPECT_EQ(A->Align(), alBottom);
    EXPECT_EQ(A->AlignChildren(), alHorizontal);
    // Moved and made taller at once: the bottom test takes the new height.
    A->SetAlign(alNone);
    A->SetBounds(100, 100, 80, 20);
    A->SetBounds(100, 250, 80, 150);
    EXPECT_EQ(A->Align(), alBottom);

    B->SetAutoAlignChildren(true);
    B->SetAutoWrap(awLeftRight);
    EXPECT_EQ(B->Align(), alLeft);
    EXPECT_EQ(B->AlignChildren(), alVertical);
}

TEST_F(Links, FloatingAndSizingAnswers)
{
    const int e = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXBORDER) - 1;
    A->SetBounds(100, 50, 80, 60);
    const intptr_t host = HitTest(A, 150, 100);

    A->SetFloating(true);
    A->SetCaptionHeight(20);
    EXPECT_EQ(HitTest(A, 150, 50), HTCAPTION);
    EXPECT_EQ(HitTest(A, 150, 71), HTCAPTION) << "band plus bevel width";
    EXPECT_EQ(HitTest(A, 150, 72), host);
    A->SetCaptionHeight(0);
    EXPECT_EQ(HitTest(A, 150, 100), HTCAPTION);

    A->SetFloating(false);
    A->SetSizeable(true);
    struct Case {
        int X, Y;
        intptr_t Code;
    };
    const Case cases[] = {
        {103, 53, HTTOPLEFT},      {177, 53, HTTOPRIGHT},        {103, 107, HTBOTTOMLEFT},
        {177, 107, HTBOTTOMRIGHT}, {100 + e - 1, 80, HTLEFT},    {180 - e + 1, 80, HTRIGHT},
        {140, 50 + e - 1, HTTOP},  {140, 110 - e + 1, HTBOTTOM}, {100 + e, 80, host},
        {140, 80, host},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HitTest(A, c.X, c.Y), c.Code) << c.X << "," << c.Y;

    // Docked by AutoWrap: still a drag handle, sized only at the inner edge, and the
    // sizing answers win over floating. Docked otherwise: no drag handle.
    A->SetFloating(true);
    A->SetAutoWrap(awTopBottom);
    EXPECT_EQ(HitTest(A, A->Left() + 3, A->Top() + 3), HTCAPTION);
    EXPECT_EQ(HitTest(A, A->Left() + 40, A->Top() + A->Height() - 1), HTBOTTOM);
    A->SetAutoWrap(awNone);
    EXPECT_EQ(HitTest(A, A->Left() + 40, A->Top() + 20), host);

    // At design time the host's answer stands.
    A->SetAlign(alNone);
    A->SetBounds(100, 50, 80, 60);
    A->SetDesigning(true);
    EXPECT_EQ(HitTest(A, 103, 53), host);
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

// A parent that notes the size messages it is sent.
class SizeNotedParent : public TWinControl {
public:
    using TWinControl::TWinControl;
    void WndProc(TMessage& message) override
    {
        if (message.Msg == WM_SIZE)
            Sizes.push_back(message.LParam);
        TWinControl::WndProc(message);
    }
    std::vector<intptr_t> Sizes;
};

TEST_F(Links, SplitLineTellsTheParentItsOwnSizeOnEverySizeChange)
{
    SizeNotedParent parent(nullptr);
    parent.SetBounds(0, 0, 300, 200);
    parent.HandleNeeded();
    auto* panel = new TKorElastic(&parent);
    panel->SetParent(&parent);
    panel->HandleNeeded();
    panel->SetEnableSplitLine(true);
    parent.Sizes.clear();

    panel->SetBounds(10, 10, 40, 30);
    panel->SetLeft(20); // a move alone is no size change
    panel->SetHeight(35);
    const intptr_t own = MakeLong(uint16_t(parent.Width()), uint16_t(parent.Height()));
    EXPECT_EQ(parent.Sizes, (std::vector<intptr_t>{own, own}));

    panel->SetEnableSplitLine(false);
    panel->SetHeight(36);
    EXPECT_EQ(parent.Sizes.size(), 2u);
    delete panel;
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

// A person's drag through the window system: pressed at a point, moved, released.
void Drag(TWinControl& top, TPoint from, TPoint to)
{
    const TPoint a = top.ClientToScreen(from), b = top.ClientToScreen(to);
    PostMouseInput(WM_LBUTTONDOWN, a, MK_LBUTTON);
    PostMouseInput(WM_MOUSEMOVE, b, MK_LBUTTON);
    PostMouseInput(WM_LBUTTONUP, b, 0);
    for (TMsg msg; PeekMessage(msg, true);)
        DispatchMessage(msg);
}

TEST_F(Links, TheWindowSystemDragsAtTheCaptionAndSizesAtTheEdges)
{
    ShowWindow(Parent.Handle(), SW_SHOW);
    A->SetBounds(100, 50, 80, 60);
    B->SetLeftElastic("Panel");
    A->SetFloating(true);
    A->SetSizeable(true);
    A->SetCaptionHeight(16);

    Drag(Parent, {140, 55}, {160, 85});
    EXPECT_EQ(BoundsOf(A), (Bounds{120, 80, 80, 60}));
    EXPECT_EQ(BoundsOf(B), (Bounds{200, 80, 30, 20})) << "the partner follows the move, keeping its size";

    Drag(Parent, {199, 110}, {219, 110});
    EXPECT_EQ(BoundsOf(A), (Bounds{120, 80, 100, 60}));
    EXPECT_EQ(BoundsOf(B), (Bounds{220, 80, 30, 60})) << "and takes the height on a size change";

    // Below the band, away from the edges, the press is the panel's own.
    Drag(Parent, {160, 110}, {180, 130});
    EXPECT_EQ(BoundsOf(A), (Bounds{120, 80, 100, 60}));
}

} // namespace
} // namespace elastic_test
