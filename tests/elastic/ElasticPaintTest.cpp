// Painting: outline, bevel, caption band, the four bitmap placements, child labels with
// their shadows and the caption text, checked at the pixels the coordinates name.
#include "ElasticFixture.h"

#include "platform/graphics/Colors.h"

#include <cstdlib>
#include <map>

namespace elastic_test {
namespace {

// Paints one elastic panel into a bitmap and compares pixels or whole pictures with what the set
// coordinates predict. Plain parts are checked as rows of letters or at chosen points. Labels and
// captions are checked by drawing the same text by hand over a paint without it. Later tests
// follow repaint requests to the parent window and read a panel on a shown form. The panel keeps
// its properties between cases, so the loops set again what they vary.
class Painting : public ElasticTest {
protected:
    Painting()
    {
        // Colours of their own for every part, so each pixel tells who drew it.
        Panel->SetColor(clWhite);
        Panel->SetShadowHighColor(clYellow);
        Panel->SetShadowLowColor(clNavy);
        Panel->SetCaptionColor(clRed);
    }

    // The picture as rows of letters: the legend's colours, '?' for any other.
    static std::vector<std::string> Art(TBitmap& bitmap)
    {
        // ColorToRGB resolves system colours such as clWindowFrame, so the keys can be compared
        // with canvas pixels. The colours must resolve to different values, or two parts would
        // share a letter.
        const std::map<COLORREF, char> legend = {{ColorToRGB(clWhite), '.'},       {ColorToRGB(clYellow), 'h'},
                                                 {ColorToRGB(clNavy), 'l'},        {ColorToRGB(clRed), 'c'},
                                                 {ColorToRGB(clWindowFrame), '#'}, {ColorToRGB(clLime), 'b'}};
        std::vector<std::string> rows;
        for (int y = 0; y < bitmap.Height(); ++y) {
            std::string row;
            for (int x = 0; x < bitmap.Width(); ++x) {
                auto it = legend.find(COLORREF(bitmap.Canvas()->Pixels(x, y)));
                row += it == legend.end() ? '?' : it->second;
            }
            rows.push_back(row);
        }
        return rows;
    }

    static std::unique_ptr<TBitmap> Solid(int width, int height, TColor color)
    {
        auto bitmap = std::make_unique<TBitmap>();
        bitmap->SetWidth(width);
        bitmap->SetHeight(height);
        bitmap->Canvas()->Brush()->SetColor(color);
        bitmap->Canvas()->FillRect(TRect{0, 0, width, height});
        return bitmap;
    }
};

TEST_F(Painting, OutlineBevelAndCaptionBand)
{
    // Each string is one pixel row. In "raised" the light top line covers x 0 to 6 and the dark
    // bottom line x 1 to 7, so the corners (7, 0) and (0, 5) stay white.
    struct Case {
        const char* Name;
        TBorderStyle Border;
        TPanelBevel Bevel;
        int16_t CaptionHeight;
        std::vector<std::string> Expected;
    };
    // Light lines run from (i, i) and leave out their end points; dark lines of i = 0 fall
    // outside without a border and inside with one (the frame allowance moves them in by 2).
    const Case cases[] = {
        {"raised", bsNone, bvRaised, 0, {"hhhhhhh.", "h......l", "h......l", "h......l", "h......l", ".lllllll"}},
        {"lowered swaps the colours",
         bsNone,
         bvLowered,
         0,
         {"lllllll.", "l......h", "l......h", "l......h", "l......h", ".hhhhhhh"}},
        {"no bevel, band at the edge",
         bsNone,
         bvNone,
         2,
         {"cccccccc", "cccccccc", "........", "........", "........", "........"}},
        {"single border: frame outline, band and bevel end 2 further left",
         bsSingle,
         bvRaised,
         2,
         {"hhhhhhl#", "hccccll#", "hccccll#", "hlllllll", "llllllll", "########"}},
    };
    Panel->SetBounds(0, 0, 8, 6);
    for (const Case& c : cases) {
        Panel->SetBorderStyle(c.Border);
        Panel->SetBevelInner(c.Bevel);
        // With the single border the band ends before 8 - 1 - 2 = 5, so red fills x 1 to 4; its
        // height of 2 gives rows 1 and 2.
        Panel->SetCaptionHeight(c.CaptionHeight);
        EXPECT_EQ(Art(*Paint(Panel)), c.Expected) << c.Name;
    }
}

TEST_F(Painting, BitmapPlacements)
{
    // Pictures start at bevel 1 and at bevel plus band, 21. Centred, x is 1 + (100 - 2 - 40) / 2 =
    // 30 and y is 21 + (100 - 2 - 20 - 30) / 2 = 45. A single border takes 2 from the right of a
    // stretched picture, 99 to 97, but not from tiles.
    struct Case {
        TBitMapAlign Align;
        TBorderStyle Border;
        TRect Expected; // where the picture lands
    };
    // Panel 100 x 100, bevel 1, band 20, picture 40 x 30.
    const Case cases[] = {
        {baNone, bsNone, {1, 21, 41, 51}},    {baCenter, bsNone, {30, 45, 70, 75}},
        {baStretch, bsNone, {1, 21, 99, 99}}, {baStretch, bsSingle, {1, 21, 97, 99}},
        {baTiled, bsSingle, {1, 21, 99, 99}},
    };
    Panel->SetBounds(0, 0, 100, 100);
    Panel->SetCaptionHeight(20);
    auto picture = Solid(40, 30, clLime);
    Panel->SetBitMap(picture.get());
    for (const Case& c : cases) {
        Panel->SetBitMapAlign(c.Align);
        Panel->SetBorderStyle(c.Border);
        auto painted = Paint(Panel);
        TCanvas& canvas = *painted->Canvas();
        const COLORREF lime = ColorToRGB(clLime);
        const TRect& r = c.Expected;
        SCOPED_TRACE(testing::Message() << "align " << int(c.Align) << " border " << int(c.Border));
        // Right and Bottom lie just outside the picture, so its last pixel is one less in both.
        // Two lime corners with other colours beside them fix the rectangle to the pixel.
        EXPECT_EQ(COLORREF(canvas.Pixels(r.Left, r.Top)), lime);
        EXPECT_EQ(COLORREF(canvas.Pixels(r.Right - 1, r.Bottom - 1)), lime);
        EXPECT_NE(COLORREF(canvas.Pixels(r.Left - 1, r.Top)), lime);
        EXPECT_NE(COLORREF(canvas.Pixels(r.Left, r.Top - 1)), lime);
        EXPECT_NE(COLORREF(canvas.Pixels(r.Right, r.Bottom - 1)), lime);
        EXPECT_NE(COLORREF(canvas.Pixels(r.Right - 1, r.Bottom)), lime);
    }
}

TEST_F(Painting, LargestPictureTilesOnASurfaceOfThePanelsSize)
{
    Panel->SetBounds(0, 0, 100, 60);
    Panel->SetBevelInner(bvNone);
    auto picture = Solid(8192, 8192, clLime);
    Panel->SetBitMap(picture.get());
    // The caller's bitmap is gone before the paint, so the panel has to draw from a picture it
    // holds itself.
    picture.reset();
    Panel->SetBitMapAlign(baTiled);
    auto painted = Paint(Panel);
    EXPECT_EQ(COLORREF(painted->Canvas()->Pixels(99, 59)), ColorToRGB(clLime));
}

TEST_F(Painting, CentredPictureOffsetsWrapAtSixteenBits)
{
    // W - 2B - bw = -32910 wraps to 32626 before it is halved, which puts the picture 32768
    // pixels away from the centre where the unwrapped quotient would put it.
    Panel->SetBounds(0, 0, 100, 100);
    Panel->SetBevelWidth(16500);
    auto picture = Solid(10, 10, clLime);
    Panel->SetBitMap(picture.get());
    Panel->SetBitMapAlign(baCenter);
    auto painted = Paint(Panel);
    // Unwrapped, -32910 / 2 + 16500 gives 45, and the picture would cover 45 to 54, this pixel
    // included. Wrapped, the half is 16313 instead of -16455.
    EXPECT_NE(COLORREF(painted->Canvas()->Pixels(50, 50)), ColorToRGB(clLime));
}

TEST_F(Painting, TiledPictureRepeatsFromTheTopLeft)
{
    // Without bevel and band the tiles are copied one to one.
    Panel->SetBounds(0, 0, 25, 22);
    Panel->SetBevelInner(bvNone);
    auto tile = Solid(10, 10, clLime);
    // The red corner marks where each copy starts: at 0, 10 and 20 in both directions. The last
    // copies are cut to 5 columns and 2 rows.
    tile->Canvas()->SetPixels(0, 0, clRed);
    Panel->SetBitMap(tile.get());
    Panel->SetBitMapAlign(baTiled);
    auto painted = Paint(Panel);
    for (int y = 0; y < 22; ++y)
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(COLORREF(painted->Canvas()->Pixels(x, y)),
                      ColorToRGB(x % 10 == 0 && y % 10 == 0 ? clRed : clLime))
                << x << "," << y;
}

// A tile no larger than the bevel on both sides has no step: it is stretched instead.
TEST_F(Painting, TiledPictureWithinTheBevelIsStretched)
{
    Panel->SetBounds(0, 0, 30, 30);
    Panel->SetBevelWidth(2);
    // With a bevel of 2 the limit is 4. The first tile meets it by width alone, the second by
    // height alone and the third by both, so one short side is enough.
    for (auto [w, h] : {std::pair{4, 10}, std::pair{10, 3}, std::pair{1, 1}}) {
        auto tile = Solid(w, h, clLime);
        Panel->SetBitMap(tile.get());
        Panel->SetBitMapAlign(baTiled);
        auto painted = Paint(Panel);
        EXPECT_EQ(COLORREF(painted->Canvas()->Pixels(2, 2)), ColorToRGB(clLime)) << w << "x" << h;
        // The area inside the bevel runs from 2 to 27. A single unstretched tile from (2, 2) would
        // end at 11 or before, so lime here shows the stretch.
        EXPECT_EQ(COLORREF(painted->Canvas()->Pixels(27, 27)), ColorToRGB(clLime)) << w << "x" << h;
    }
}

// The labels are compared with the panel painted without labels and the texts then drawn
// by hand at the places the label type, the offsets and the shadow name.
class Labels : public Painting {
protected:
    // The child leaves 70 pixels free at left and right, 40 above and 50 below, room for a label
    // on each side. The local font ends with the constructor, so the panel must keep its values
    // and not its address.
    Labels()
    {
        Panel->SetBounds(0, 0, 200, 120);
        TFont font;
        font.SetName("Arial");
        font.SetHeight(-16);
        font.SetColor(clBlue);
        Panel->SetLabelFont(&font);
        Child = AddChildren(Panel, 1)[0];
        Child->SetBounds(70, 40, 60, 30);
        Child->SetHint("Ab");
    }

    struct Text {
        int X, Y;
        TColor Color;
    };

    // The list order is the drawing order. The label type is put back before returning, because in
    // Same(*Paint(Panel), *Expected(...)) C++ does not fix which argument is evaluated first.
    std::unique_ptr<TBitmap> Expected(const std::vector<Text>& texts)
    {
        const TLabelType type = Panel->LabelType();
        Panel->SetLabelType(lbNone);
        auto expected = Paint(Panel);
        Panel->SetLabelType(type);
        TCanvas& canvas = *expected->Canvas();
        // A solid brush would fill each text's box and wipe out the shadows drawn before it.
        canvas.Brush()->SetStyle(bsClear);
        canvas.Font()->Assign(Panel->LabelFont());
        for (const Text& t : texts) {
            canvas.Font()->SetColor(t.Color);
            canvas.TextOut(t.X, t.Y, Child->Hint());
        }
        return expected;
    }

    // The loops walk the size of a, so b must be as large; two paints of a panel with unchanged
    // bounds are.
    static bool Same(TBitmap& a, TBitmap& b)
    {
        for (int y = 0; y < a.Height(); ++y)
            for (int x = 0; x < a.Width(); ++x)
                if (a.Canvas()->Pixels(x, y) != b.Canvas()->Pixels(x, y))
                    return false;
        return true;
    }

    int TextWidth()
    {
        TBitmap scratch;
        scratch.Canvas()->Font()->Assign(Panel->LabelFont());
        return scratch.Canvas()->TextWidth(Child->Hint());
    }

    TControl* Child;
};

TEST_F(Labels, PlacedBesideTheChild)
{
    const int tw = TextWidth(), th = 16;
    const int l = 70, t = 40, wc = 60, hc = 30;
    struct Case {
        TLabelType Type;
        int X, Y;
    };
    // For lbLeftCenter y is 40 + 15 - 8 = 47. The halves are divided one by one: for a text 17
    // wide, 60 / 2 - 17 / 2 is 22, where (60 - 17) / 2 would give 21.
    const Case cases[] = {
        {lbTopLeft, l, t - th},    {lbTopCenter, l + wc / 2 - tw / 2, t - th},    {lbTopRight, l + wc - tw, t - th},
        {lbLeftTop, l - tw, t},    {lbLeftCenter, l - tw, t + hc / 2 - th / 2},   {lbLeftBottom, l - tw, t + hc - th},
        {lbRightTop, l + wc, t},   {lbRightCenter, l + wc, t + hc / 2 - th / 2},  {lbRightBottom, l + wc, t + hc - th},
        {lbBottomLeft, l, t + hc}, {lbBottomCenter, l + wc / 2 - tw / 2, t + hc}, {lbBottomRight, l + wc - tw, t + hc},
    };
    for (const Case& c : cases) {
        Panel->SetLabelType(c.Type);
        EXPECT_TRUE(Same(*Paint(Panel), *Expected({{c.X, c.Y, clBlue}}))) << "label type " << int(c.Type);
    }

    // A negative offset moves the label right (or down).
    Panel->SetLabelType(lbTopCenter);
    // Offsets are subtracted: -5 adds 5 to x, and 3 lifts y from 24 to 21.
    Panel->SetLabelXOfs(-5);
    Panel->SetLabelYOfs(3);
    EXPECT_TRUE(Same(*Paint(Panel), *Expected({{l + wc / 2 - tw / 2 + 5, t - th - 3, clBlue}})));
}

TEST_F(Labels, ShadowsComeFirst)
{
    Panel->SetLabelType(lbBottomLeft);
    Panel->SetLabelFont3DColor(clYellow);
    const int x = 70, y = 70;
    struct Case {
        TLabelFont3D Shadow;
        int Dx, Dy;
    };
    const Case cases[] = {
        {l3ShadowTopLeft, -1, -1},   {l3ShadowTopCenter, 0, -1},  {l3ShadowTopRight, 1, -1},
        {l3ShadowRightCenter, 2, 0}, {l3ShadowRightBottom, 1, 1}, {l3ShadowBottomCenter, 0, 1},
        {l3ShadowLeftCenter, -1, 0},
    };
    for (bool strong : {false, true}) {
        Panel->SetLabelFont3DStrong(strong);
        for (const Case& c : cases) {
            Panel->SetLabelFont3D(c.Shadow);
            std::vector<Text> texts{{x + c.Dx, y + c.Dy, clYellow}};
            // The strong form adds a black copy on the opposite side. For l3ShadowTopLeft yellow
            // lies at (69, 69) and black at (71, 71); the blue text at (70, 70) comes last and
            // covers both where they overlap.
            if (strong)
                texts.push_back({x - c.Dx, y - c.Dy, clBlack});
            texts.push_back({x, y, clBlue});
            EXPECT_TRUE(Same(*Paint(Panel), *Expected(texts))) << "shadow " << int(c.Shadow) << " strong " << strong;
        }
    }
}

TEST_F(Labels, OnlyUnarrangedChildrenWithAHintGetOne)
{
    Panel->SetLabelType(lbTopLeft);
    Child->SetHint("");
    EXPECT_TRUE(Same(*Paint(Panel), *Expected({})));
    Child->SetHint("Ab");
    Panel->SetAlignChildren(alHorizontal);
    // This paint arranges the child, so it gets a statement of its own and surely runs before the
    // expected picture is made.
    auto painted = Paint(Panel);
    EXPECT_TRUE(Same(*painted, *Expected({})));
}

// The caption is drawn on the caption colour unless labels were drawn in the same paint.
TEST_F(Labels, CaptionOpaqueWithoutLabelsTransparentWithThem)
{
    Panel->SetCaption("Caption");
    Panel->Font()->SetName("Arial");
    Panel->Font()->SetHeight(-14);
    Panel->SetCaptionPos(ctCenter);
    TBitmap scratch;
    scratch.Canvas()->Font()->Assign(Panel->Font());
    const int tw = scratch.Canvas()->TextWidth("Caption");
    // Text height, bevel and one more pixel make 16, so y is 60 - 8 = 52, centred in the whole
    // panel.
    const int cth = 14 + 1 + 1;
    const int x = 200 / 2 - tw / 2, y = 120 / 2 - cth / 2;

    auto opaque = Paint(Panel);
    // This is the corner of the text's box, where the round C leaves the background visible. Red
    // here and white one pixel to the left and above fix where the box starts.
    EXPECT_EQ(COLORREF(opaque->Canvas()->Pixels(x, y)), ColorToRGB(clRed));
    EXPECT_EQ(COLORREF(opaque->Canvas()->Pixels(x - 1, y)), ColorToRGB(clWhite));
    EXPECT_EQ(COLORREF(opaque->Canvas()->Pixels(x, y - 1)), ColorToRGB(clWhite));

    Panel->SetLabelType(lbTopLeft);
    auto transparent = Paint(Panel);
    EXPECT_EQ(COLORREF(transparent->Canvas()->Pixels(x, y)), ColorToRGB(clWhite));
}

TEST_F(Labels, CaptionPositions)
{
    Panel->SetCaption("Cap");
    Panel->Font()->SetName("Arial");
    Panel->Font()->SetHeight(-12);
    Panel->SetCaptionHeight(30);
    TBitmap scratch;
    scratch.Canvas()->Font()->Assign(Panel->Font());
    const int tw = scratch.Canvas()->TextWidth("Cap");
    // The caption is placed within the band, so rh is the caption height and not the panel's 120.
    // With cth = 14, ctCenter gets y = 15 - 7 = 8 and the bottom positions get 16.
    const int b = 1, cth = 12 + b + 1, rw = 200, rh = 30;
    struct Case {
        TCaptionType Pos;
        int X, Y;
    };
    const Case cases[] = {
        {ctTopLeft, b, b},
        {ctTopCenter, rw / 2 - tw / 2, b},
        {ctTopRight, rw - (tw + b), b},
        {ctRightCenter, rw - (tw + b), rh / 2 - cth / 2},
        {ctRightBottom, rw - (tw + b), rh - cth},
        {ctBottomLeft, b, rh - cth},
        {ctBottomCenter, rw / 2 - tw / 2, rh - cth},
        {ctLeftCenter, b, rh / 2 - cth / 2},
        {ctCenter, rw / 2 - tw / 2, rh / 2 - cth / 2},
    };
    for (const Case& c : cases) {
        // Each pass needs a picture without the caption to draw on, and the pass before has left
        // its own position set.
        Panel->SetCaptionPos(ctNone);
        auto expected = Paint(Panel);
        TCanvas& canvas = *expected->Canvas();
        canvas.Brush()->SetColor(clRed);
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Font()->Assign(Panel->Font());
        canvas.TextOut(c.X, c.Y, "Cap");
        Panel->SetCaptionPos(c.Pos);
        EXPECT_TRUE(Same(*Paint(Panel), *expected)) << "caption position " << int(c.Pos);
    }
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

TEST_F(Painting, RepaintRequestsReachTheWindowOncePerPaint)
{
    const HWND window = Parent.Handle();
    TRect update;
    // The paint ends any earlier request and validating empties the update region, so what
    // GetUpdateRect finds next comes from the Invalidate below.
    Paint(Panel);
    ValidateRect(window);
    Panel->Invalidate();
    EXPECT_TRUE(GetUpdateRect(window, update));
    ValidateRect(window);
    // The window was validated but no paint has run, so the panel still counts its first request
    // as open and passes none of these on.
    for (int i = 0; i < 9; ++i)
        Panel->Invalidate();
    EXPECT_FALSE(GetUpdateRect(window, update)) << "requests after the first wait for the paint";
    Paint(Panel);
    Panel->Invalidate();
    EXPECT_TRUE(GetUpdateRect(window, update));
}

// A release over the panel arranges a child that was dropped into it since the last paint.
TEST_F(Painting, ButtonReleaseNoticesNewChildren)
{
    AddChildren(Panel, 2);
    Paint(Panel);
    // The paint has recorded two children, so this release finds nothing new and requests no
    // paint.
    Panel->Perform(WM_LBUTTONUP, 0, 0);
    EXPECT_FALSE(Panel->PaintPending());
    AddChildren(Panel, 1);
    Panel->Perform(WM_LBUTTONUP, 0, 0);
    EXPECT_EQ(Panel->LastChildCount(), 3);
    EXPECT_TRUE(Panel->PaintPending());
}

} // namespace
} // namespace elastic_test

namespace elastic_test {
namespace {

// Shown on a form, the panel paints through its own canvas in its client coordinates,
// as the window's picture (what a snapshot saves) shows.
TEST(ShownPanel, PaintsIntoTheWindowPicture)
{
    {
        // The form owns the panel and the child, so both are freed when it leaves this block.
        TForm form(nullptr);
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 120, 80);
        auto* panel = new TKorElastic(&form);
        panel->SetParent(&form);
        panel->SetBounds(10, 20, 60, 40);
        panel->SetBorderStyle(bsSingle);
        panel->SetCaptionHeight(10);
        panel->SetCaptionColor(clRed);
        auto* child = new TControl(&form);
        child->SetParent(panel);
        panel->SetAlignChildren(alHorizontal);
        form.Show();
        // Dispatching until the queue is empty lets waiting paint messages run before the picture
        // is read.
        for (TMsg msg; PeekMessage(msg, true);)
            DispatchMessage(msg);
        // The single border is the window's own frame, one pixel outside the client area,
        // so the panel's client origin stands at (11, 21) of the form.
        TCanvas& picture = *form.WindowImage()->Canvas();
        const int x0 = 11, y0 = 21;
        EXPECT_EQ(ColorToRGB(picture.Pixels(10, 20)), ColorToRGB(clWindowFrame)) << "the window's frame";
        EXPECT_EQ(ColorToRGB(picture.Pixels(10 + 59, 20 + 39)), ColorToRGB(clWindowFrame));
        EXPECT_EQ(ColorToRGB(picture.Pixels(x0, y0)), ColorToRGB(clBtnHighlight)) << "the bevel over the outline";
        EXPECT_EQ(ColorToRGB(picture.Pixels(x0 + 1, y0 + 1)), ColorToRGB(clRed)) << "band inside the bevel";
        // W is the outer width: 60 - 1 - 2 = 57, so column 56 is the last red one.
        EXPECT_EQ(ColorToRGB(picture.Pixels(x0 + 56, y0 + 1)), ColorToRGB(clRed)) << "band ends at W - B - F";
        EXPECT_NE(ColorToRGB(picture.Pixels(x0 + 57, y0 + 5)), ColorToRGB(clRed));
        EXPECT_EQ(BoundsOf(child), (Bounds{4, 14, 52, 22})) << "arranged by the window's paint";
        EXPECT_FALSE(panel->PaintPending());
    }
}

} // namespace
} // namespace elastic_test
