// The child order kept in line with the visible children, and the cells of rows, columns
// and grids.
#include "ElasticFixture.h"

namespace elastic_test {
namespace {

using Arrangement = ElasticTest;

const Bounds Untouched{500, 500, 10, 10};

std::vector<int> Order(const TKorElastic* panel)
{
    std::vector<int> order;
    for (int k = 0; k < panel->OrderCount(); ++k)
        order.push_back(panel->OrderEntry(k));
    return order;
}

// The worked examples: no bevel, child spacing 2.
TEST_F(Arrangement, ExamplesOfRowsColumnsAndGrids)
{
    struct Case {
        int W, H;
        TAlignChild Mode;
        int16_t BorderSpacing;
        int Children;
        std::string Order;            // as stored, empty for the child-list order
        std::vector<Bounds> Expected; // by child index
    };
    const Case cases[] = {
        {242, 35, alHorizontal, 2, 3, "2, 1, 0", {{162, 3, 77, 29}, {83, 3, 77, 29}, {3, 3, 78, 29}}},
        {442,
         35,
         alHorizontal,
         2,
         4,
         "3, 2, 1, 0",
         {{332, 3, 107, 29}, {223, 3, 107, 29}, {114, 3, 107, 29}, {3, 3, 109, 29}}},
        {119, 43, alHorizontal, 5, 4, "", {{6, 6, 26, 31}, {34, 6, 25, 31}, {61, 6, 25, 31}, {88, 6, 25, 31}}},
        {514, 47, alGrid, 5, 4, "", {{6, 6, 250, 17}, {258, 6, 250, 17}, {6, 24, 250, 17}, {258, 24, 250, 17}}},
        {514, 262, alVertical, 5, 1, "", {{6, 6, 502, 250}}},
    };
    for (const Case& c : cases) {
        TKorElastic* panel = MakePanel("P" + std::to_string(c.W) + "x" + std::to_string(c.H));
        panel->SetBounds(0, 0, int16_t(c.W), int16_t(c.H));
        panel->SetBevelInner(bvNone);
        panel->SetBorderSpacing(c.BorderSpacing);
        panel->SetAlignChildren(c.Mode);
        const std::vector<TControl*> children = AddChildren(panel, c.Children);
        if (!c.Order.empty())
            ReadOrder(panel, c.Order);
        int resized = 0;
        panel->OnResizeChildren = [&](TObject* sender) {
            EXPECT_EQ(sender, panel);
            ++resized;
        };
        Paint(panel);
        for (size_t i = 0; i < children.size(); ++i)
            EXPECT_EQ(BoundsOf(children[i]), c.Expected[i]) << panel->Name() << " child " << i;
        EXPECT_EQ(resized, 1) << panel->Name();
    }
}

// Every step wraps at 16 bits, the value divided included, so cells of a panel far too
// small for its spacing come out as the 16-bit rule computes them.
TEST_F(Arrangement, SixteenBitArithmeticWrapsBeforeEachDivision)
{
    struct Case {
        TAlignChild Mode;
        int16_t Width, BorderSpacing, ChildSpacing, NumCols;
        int Children;
        std::vector<std::pair<int, int>> Expected; // left and width by child index
    };
    const Case cases[] = {
        // TotalH 40004 wraps to -25532, AW - TotalH 35532 to -30004.
        {alHorizontal, 10000, 20000, 2, 2, 2, {{20001, -15002}, {5001, -15002}}},
        // (NumCols - 1) x 99 wraps, CellW is -3 and RemW -371, which the one child takes too.
        {alGrid, 30000, 2, 99, 1000, 1, {{3, -374}}},
    };
    for (const Case& c : cases) {
        TKorElastic* panel = MakePanel("P" + std::to_string(c.Width));
        panel->SetBounds(0, 0, c.Width, 35);
        panel->SetBevelInner(bvNone);
        panel->SetBorderSpacing(c.BorderSpacing);
        panel->SetChildSpacing(c.ChildSpacing);
        panel->SetNumCols(c.NumCols);
        panel->SetAlignChildren(c.Mode);
        const std::vector<TControl*> children = AddChildren(panel, c.Children);
        Paint(panel);
        for (size_t i = 0; i < children.size(); ++i) {
            EXPECT_EQ(children[i]->Left(), c.Expected[i].first) << panel->Name() << " child " << i;
            EXPECT_EQ(children[i]->Width(), c.Expected[i].second) << panel->Name() << " child " << i;
        }
    }
}

// The same examples as a stored form through the real loader, painted as the window is.
TEST_F(Arrangement, ExamplesLoadedFromAStoredForm)
{
    std::unique_ptr<TComponent> form = LoadStoredForm("tests/elastic/fixtures/Arrangements.txt");
    ASSERT_NE(form, nullptr);

    const std::pair<const char*, Bounds> expected[] = {
        {"Row3Child2", {3, 3, 78, 29}},     {"Row3Child1", {83, 3, 77, 29}},   {"Row3Child0", {162, 3, 77, 29}},
        {"Row4Child3", {3, 3, 109, 29}},    {"Row4Child0", {332, 3, 107, 29}}, {"NarrowChild0", {6, 6, 26, 31}},
        {"NarrowChild1", {34, 6, 25, 31}},  {"NarrowChild3", {88, 6, 25, 31}}, {"GridChild0", {6, 6, 250, 17}},
        {"GridChild1", {258, 6, 250, 17}},  {"GridChild2", {6, 24, 250, 17}},  {"GridChild3", {258, 24, 250, 17}},
        {"ColumnChild0", {6, 6, 502, 250}},
    };
    for (auto [name, bounds] : expected) {
        auto* child = dynamic_cast<TControl*>(form->FindComponent(name));
        ASSERT_NE(child, nullptr) << name;
        EXPECT_EQ(BoundsOf(child), bounds) << name;
    }
    auto* row = dynamic_cast<TKorElastic*>(form->FindComponent("Row3"));
    EXPECT_EQ(Order(row), (std::vector<int>{2, 1, 0}));
}

TEST_F(Arrangement, OrderFollowsVisibility)
{
    Panel->SetBounds(0, 0, 442, 35);
    Panel->SetBevelInner(bvNone);
    Panel->SetAlignChildren(alHorizontal);
    std::vector<TControl*> children = AddChildren(Panel, 4);
    ReadOrder(Panel, "3, 2, 1, 0");

    // The child ordered last goes; a fifth comes: it takes the last place.
    children[0]->SetVisible(false);
    children.push_back(AddChildren(Panel, 1)[0]);
    Paint(Panel);
    EXPECT_EQ(Order(Panel), (std::vector<int>{3, 2, 1, 4}));
    EXPECT_EQ(BoundsOf(children[4]), (Bounds{332, 3, 107, 29}));
    EXPECT_EQ(Panel->LastChildCount(), 5);

    // Two neighbours hidden at once both go in one paint; shown again, they come last.
    children[3]->SetVisible(false);
    children[2]->SetVisible(false);
    Paint(Panel);
    EXPECT_EQ(Order(Panel), (std::vector<int>{1, 4}));
    children[3]->SetVisible(true);
    children[0]->SetVisible(true);
    Paint(Panel);
    EXPECT_EQ(Order(Panel), (std::vector<int>{1, 4, 0, 3}));

    // All hidden: nothing is placed and the count is 0; one shown again stands alone.
    for (TControl* child : children)
        child->SetVisible(false);
    int resized = 0;
    Panel->OnResizeChildren = [&](TObject*) { ++resized; };
    Paint(Panel);
    EXPECT_EQ(Panel->OrderCount(), 0);
    EXPECT_EQ(resized, 0);
    children[2]->SetVisible(true);
    Paint(Panel);
    EXPECT_EQ(Order(Panel), std::vector<int>{2});
    EXPECT_EQ(BoundsOf(children[2]), (Bounds{3, 3, 436, 29}));
}

TEST_F(Arrangement, ControlEndAndGridCapacityLeaveTheRestInPlace)
{
    Panel->SetBounds(0, 0, 242, 35);
    Panel->SetBevelInner(bvNone);
    Panel->SetAlignChildren(alHorizontal);
    std::vector<TControl*> children = AddChildren(Panel, 4);
    Panel->SetControlEnd(2);
    Paint(Panel);
    // Cells for two: (242 - 8) div 2 = 117.
    EXPECT_EQ(BoundsOf(children[0]), (Bounds{3, 3, 117, 29}));
    EXPECT_EQ(BoundsOf(children[1]), (Bounds{122, 3, 117, 29}));
    EXPECT_EQ(BoundsOf(children[2]), Untouched);
    EXPECT_EQ(BoundsOf(children[3]), Untouched);

    TKorElastic* grid = MakePanel("Grid");
    grid->SetBounds(0, 0, 514, 47);
    grid->SetBevelInner(bvNone);
    grid->SetBorderSpacing(5);
    grid->SetAlignChildren(alGrid);
    std::vector<TControl*> cells = AddChildren(grid, 5);
    Paint(grid);
    EXPECT_EQ(BoundsOf(cells[1]), (Bounds{258, 6, 250, 17}));
    EXPECT_EQ(BoundsOf(cells[4]), Untouched);
}

TEST_F(Arrangement, BorderGapBevelAndCaptionBand)
{
    struct Case {
        int16_t BorderSpacing;
        TPanelBevel Bevel;
        int16_t BevelWidth;
        int16_t CaptionHeight;
        Bounds Expected;
    };
    // One child in a 100 x 60 column; X0 = B + S and the band moves it down.
    const Case cases[] = {
        {0, bvNone, 1, 0, {0, 0, 100, 60}},  {1, bvNone, 1, 0, {2, 2, 96, 56}},
        {2, bvNone, 1, 0, {3, 3, 94, 54}},   {-4, bvNone, 1, 0, {0, 0, 100, 60}},
        {2, bvRaised, 3, 0, {6, 6, 88, 48}}, {2, bvLowered, 1, 20, {4, 24, 92, 32}},
    };
    Panel->SetBounds(0, 0, 100, 60);
    Panel->SetAlignChildren(alVertical);
    TControl* child = AddChildren(Panel, 1)[0];
    for (const Case& c : cases) {
        Panel->SetBorderSpacing(c.BorderSpacing);
        Panel->SetBevelInner(c.Bevel);
        Panel->SetBevelWidth(c.BevelWidth);
        Panel->SetCaptionHeight(c.CaptionHeight);
        Paint(Panel);
        EXPECT_EQ(BoundsOf(child), c.Expected) << "spacing " << c.BorderSpacing << " band " << c.CaptionHeight;
    }
}

TEST_F(Arrangement, NoCellsStillMaintainTheOrder)
{
    Panel->SetBounds(0, 0, 100, 60);
    std::vector<TControl*> children = AddChildren(Panel, 2);
    int resized = 0;
    Panel->OnResizeChildren = [&](TObject*) { ++resized; };

    // No arrangement: children stay, the list is kept, nobody is told.
    Paint(Panel);
    EXPECT_EQ(Order(Panel), (std::vector<int>{0, 1}));
    EXPECT_EQ(BoundsOf(children[0]), Untouched);
    EXPECT_EQ(resized, 0);

    // A grid without columns or rows places nothing, and still tells.
    Panel->SetAlignChildren(alGrid);
    for (auto [cols, rows] : {std::pair{0, 2}, std::pair{2, 0}}) {
        Panel->SetNumCols(int16_t(cols));
        Panel->SetNumRows(int16_t(rows));
        Paint(Panel);
        EXPECT_EQ(BoundsOf(children[0]), Untouched);
    }
    EXPECT_EQ(resized, 2);
}

TEST_F(Arrangement, MoreChildrenThanTheOrderHoldsArrangesTheFirstHundred)
{
    Panel->SetBounds(0, 0, 1000, 30);
    Panel->SetBevelInner(bvNone);
    Panel->SetBorderSpacing(0);
    Panel->SetChildSpacing(0);
    Panel->SetAlignChildren(alHorizontal);
    std::vector<TControl*> children = AddChildren(Panel, 105);
    Paint(Panel);
    EXPECT_EQ(Panel->OrderCount(), TKorElastic::MaxOrder);
    EXPECT_EQ(BoundsOf(children[99]), (Bounds{990, 0, 10, 30}));
    EXPECT_EQ(BoundsOf(children[100]), Untouched);

    // Hiding one lets the next child in line take the last place.
    children[0]->SetVisible(false);
    Paint(Panel);
    EXPECT_EQ(Panel->OrderEntry(99), 100);
    EXPECT_EQ(BoundsOf(children[101]), Untouched);

    // A one-byte entry names children up to index 127; those after it keep their places.
    std::vector<TControl*> more = AddChildren(Panel, 30);
    for (int i = 0; i < 40; ++i)
        children[size_t(i)]->SetVisible(false);
    Paint(Panel);
    EXPECT_EQ(Panel->OrderCount(), 88);
    EXPECT_EQ(Panel->OrderEntry(87), 127);
    EXPECT_EQ(BoundsOf(more[23]), Untouched) << "child 128";
    EXPECT_NE(BoundsOf(more[22]), Untouched) << "child 127";
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

// On a shown window an arrangement asks to repaint where each child that moved was and is,
// and nothing else, whether the children are windowless or move as a batch of windows; the
// handler of OnResizeChildren finds every child in its new place.
TEST_F(Arrangement, OnAShownWindowRepaintsWhereEachMovedChildWasAndIs)
{
    ShowWindow(Parent.Handle(), SW_SHOW);
    for (bool windowed : {false, true}) {
        SCOPED_TRACE(windowed ? "windowed children" : "windowless children");
        TKorElastic* panel = MakePanel(windowed ? "Windowed" : "Windowless");
        panel->SetBounds(20, 30, 300, 200);
        panel->SetAlignChildren(alGrid);
        panel->SetNumCols(3);
        panel->SetNumRows(2);
        const std::vector<TControl*> children = AddChildren(panel, 5, windowed);
        Paint(panel);
        std::vector<TRect> before;
        for (TControl* child : children)
            before.push_back(child->BoundsRect());
        std::vector<TRect> seen;
        panel->OnResizeChildren = [&](TObject*) {
            for (TControl* child : children)
                seen.push_back(child->BoundsRect());
        };
        panel->SetCaptionHeight(int16_t(panel->CaptionHeight() + 12));
        ValidateRect(Parent.Handle());
        panel->ArrangeChildren();

        const TPoint client = ::ClientToScreen(panel->Handle(), TPoint{0, 0});
        const TRect window = GetWindowRect(Parent.Handle());
        TRect expected;
        ASSERT_EQ(seen.size(), children.size());
        for (size_t i = 0; i < children.size(); ++i) {
            ASSERT_NE(children[i]->BoundsRect(), before[i]) << "child " << i << " moved";
            EXPECT_EQ(seen[i], children[i]->BoundsRect()) << "child " << i << " as the handler saw it";
            if (windowed) {
                EXPECT_EQ(GetWindowBounds(static_cast<TWinControl*>(children[i])->Handle()), children[i]->BoundsRect());
            }
            for (const TRect& r : {before[i], children[i]->BoundsRect()})
                expected = UnionRect(expected, OffsetRect(r, client.X - window.Left, client.Y - window.Top));
        }
        TRect update;
        ASSERT_TRUE(GetUpdateRect(Parent.Handle(), update));
        EXPECT_EQ(update, expected);
    }
}

} // namespace
} // namespace elastic_test
