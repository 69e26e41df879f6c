/*
 * Pins down which pixels each canvas operation touches by comparing small pictures, drawn as text,
 * with the result. Most tests hand a table of RasterCase entries to RunCases, which gives each one
 * a fresh white bitmap, a black pen and a red brush, runs its Paint function and compares the
 * rows. Other tests check state that a picture cannot show, such as the pen position, the clip
 * rectangle and saved settings. The last two replace the bitmap's canvas with one attached to part
 * of a surface, and with one that has no surface at all.
 */
#include <gtest/gtest.h>

#include <functional>

#include "PixelArt.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/raster/PixelBuffer.h"
#include "platform/rtl/SysUtils.h"

namespace {

// One drawing and the picture it must give.
struct RasterCase {
    const char* Name;
    // Changes to the pen, brush, clip or copy mode last only for this case, as the next one gets a
    // new bitmap and canvas.
    std::function<void(TCanvas&)> Paint;
    // Top row first, one character per pixel: # is black, r red, g lime, b blue, y yellow and a
    // dot is white background.
    std::vector<std::string> Expected;
};

// Expected must have as many rows and columns as the height and width given here, 6 rows of 8 by
// default.
void RunCases(const std::vector<RasterCase>& cases, int width = 8, int height = 6)
{
    for (const RasterCase& c : cases) {
        // Names the failing entry, since all cases share the one comparison below.
        SCOPED_TRACE(c.Name);
        TBitmap bitmap;
        MakeBlank(bitmap, width, height);
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Pen()->SetColor(clBlack);
        canvas.Brush()->SetColor(clRed);
        c.Paint(canvas);
        EXPECT_EQ(PixelArt(bitmap), c.Expected);
    }
}

} // namespace

// Coordinates give a half-open box: Rectangle(1, 1, 6, 5) covers columns 1 to 5 and rows 1 to 4,
// with the outline inside it. Corners in reverse order give the same box.
TEST(Canvas, RectangleOutlinesWithThePenFillsWithTheBrushAndLeavesOutRightAndBottom)
{
    RunCases({
        {"pen and brush",
         [](TCanvas& c) { c.Rectangle(1, 1, 6, 5); },
         {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
        {"corners given backwards",
         [](TCanvas& c) { c.Rectangle(6, 5, 1, 1); },
         {"........", ".#####..", ".#rrr#..", ".#rrr#..", ".#####..", "........"}},
        {"clear brush",
         [](TCanvas& c) {
             // Only the outline is drawn, so the background shows through the middle.
             c.Brush()->SetStyle(bsClear);
             c.Rectangle(1, 1, 6, 5);
         },
         {"........", ".#####..", ".#...#..", ".#...#..", ".#####..", "........"}},
        {"clear pen fills one pixel less",
         [](TCanvas& c) {
             // Without an outline the fill also gives up the last column and row of the box,
             // leaving columns 1 to 4 and rows 1 to 3.
             c.Pen()->SetStyle(psClear);
             c.Rectangle(1, 1, 6, 5);
         },
         {"........", ".rrrr...", ".rrrr...", ".rrrr...", "........", "........"}},
        {"one pixel",
         [](TCanvas& c) { c.Rectangle(2, 2, 3, 3); },
         {"........", "........", "..#.....", "........", "........", "........"}},
        {"empty",
         [](TCanvas& c) { c.Rectangle(2, 2, 2, 5); },
         {"........", "........", "........", "........", "........", "........"}},
        {"inside-frame pen of width 2",
         [](TCanvas& c) {
             // Both pixels of the pen's width go inward, so the box keeps its outer size and the
             // fill shrinks to columns 3 and 4, rows 2 and 3.
             c.Pen()->SetStyle(psInsideFrame);
             c.Pen()->SetWidth(2);
             c.Rectangle(1, 0, 7, 6);
         },
         {".######.", ".######.", ".##rr##.", ".##rr##.", ".######.", ".######."}},
        {"centred pen of width 3",
         [](TCanvas& c) {
             // The pen reaches one pixel to each side of the outline at columns 2 and 5 and rows 2
             // and 4. That widens the box to columns 1 to 6 and rows 1 to 5 and leaves no room for
             // the fill.
             c.Pen()->SetWidth(3);
             c.Rectangle(2, 2, 6, 5);
         },
         {"........", ".######.", ".######.", ".######.", ".######.", ".######."}},
        {"dotted pen",
         [](TCanvas& c) {
             // The pattern is three pixels on and three off, and it starts afresh at each corner
             // going clockwise. The right edge therefore has (7, 0) to (7, 2) on and the next two
             // off.
             c.Pen()->SetStyle(psDot);
             c.Brush()->SetStyle(bsClear);
             c.Rectangle(0, 0, 8, 6);
         },
         {"###...##", ".......#", ".......#", "#.......", "#.......", "##...###"}},
        {"FillRect uses only the brush",
         [](TCanvas& c) { c.FillRect(Rect(1, 1, 4, 3)); },
         {"........", ".rrr....", ".rrr....", "........", "........", "........"}},
        {"FrameRect draws with the brush",
         [](TCanvas& c) { c.FrameRect(Rect(1, 1, 5, 5)); },
         {"........", ".rrrr...", ".r..r...", ".r..r...", ".rrrr...", "........"}},
    });
}

// The start point is drawn and the end point is not, so lines joined end to start paint no pixel
// twice. This matters for copy direction too: swapping the two ends shifts the picture by one
// pixel.
TEST(Canvas, LineToLeavesOutItsEndPointInEveryDirection)
{
    RunCases({
        {"right",
         [](TCanvas& c) {
             c.MoveTo(2, 2);
             c.LineTo(6, 2);
         },
         {"........", "........", "..####..", "........", "........", "........"}},
        {"left",
         [](TCanvas& c) {
             // Draws columns 6, 5, 4 and 3, whereas the opposite direction above drew 2 to 5.
             c.MoveTo(6, 2);
             c.LineTo(2, 2);
         },
         {"........", "........", "...####.", "........", "........", "........"}},
        {"down",
         [](TCanvas& c) {
             c.MoveTo(3, 1);
             c.LineTo(3, 4);
         },
         {"........", "...#....", "...#....", "...#....", "........", "........"}},
        {"up",
         [](TCanvas& c) {
             c.MoveTo(3, 4);
             c.LineTo(3, 1);
         },
         {"........", "........", "...#....", "...#....", "...#....", "........"}},
        {"diagonal down-right",
         [](TCanvas& c) {
             c.MoveTo(1, 1);
             c.LineTo(4, 4);
         },
         {"........", ".#......", "..#.....", "...#....", "........", "........"}},
        {"diagonal up-left",
         [](TCanvas& c) {
             // Draws (4, 4), (3, 3) and (2, 2), leaving out (1, 1).
             c.MoveTo(4, 4);
             c.LineTo(1, 1);
         },
         {"........", "........", "..#.....", "...#....", "....#...", "........"}},
        {"to itself draws nothing",
         [](TCanvas& c) {
             c.MoveTo(3, 3);
             c.LineTo(3, 3);
         },
         {"........", "........", "........", "........", "........", "........"}},
        {"a polyline closes its figure",
         [](TCanvas& c) {
             // The last point repeats the first, so the end pixel that is left out has already
             // been drawn by the first segment.
             TPoint points[] = {{1, 1}, {4, 1}, {4, 3}, {1, 3}, {1, 1}};
             c.Polyline(points);
         },
         {"........", ".####...", ".#..#...", ".####...", "........", "........"}},
        {"clear pen only moves",
         [](TCanvas& c) {
             // The invisible line still moves the pen to (7, 0), which is where the solid line
             // then starts.
             c.Pen()->SetStyle(psClear);
             c.MoveTo(0, 0);
             c.LineTo(7, 0);
             c.Pen()->SetStyle(psSolid);
             c.LineTo(7, 3);
         },
         {".......#", ".......#", ".......#", "........", "........", "........"}},
        {"wide horizontal pen",
         [](TCanvas& c) {
             // The path covers columns 2 to 4, and the wide pen adds one pixel all round: columns
             // 1 to 5, rows 1 to 3.
             c.Pen()->SetWidth(3);
             c.MoveTo(2, 2);
             c.LineTo(5, 2);
         },
         {"........", ".#####..", ".#####..", ".#####..", "........", "........"}},
    });
    TBitmap bitmap;
    MakeBlank(bitmap, 4, 4);
    bitmap.Canvas()->MoveTo(0, 0);
    bitmap.Canvas()->LineTo(3, 2);
    // The pen rests on the end point even though that pixel was not painted.
    EXPECT_EQ(bitmap.Canvas()->PenPos(), Point(3, 2));
}

// Shapes are cut at the edges, not moved or shrunk: an outline that falls outside disappears, and
// just the part of the fill inside remains.
TEST(Canvas, NothingIsWrittenOutsideTheBitmapOrTheClipRectangle)
{
    RunCases({
        {"rectangle over every edge",
         [](TCanvas& c) { c.Rectangle(-3, -3, 12, 10); },
         {"rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr", "rrrrrrrr"}},
        {"outline crossing the left and top edges",
         [](TCanvas& c) { c.Rectangle(-2, -2, 3, 3); },
         {"rr#.....", "rr#.....", "###.....", "........", "........", "........"}},
        {"outline crossing the right and bottom edges",
         [](TCanvas& c) { c.Rectangle(5, 3, 12, 12); },
         {"........", "........", "........", ".....###", ".....#rr", ".....#rr"}},
        {"lines far outside",
         [](TCanvas& c) {
             // The first two lines cross the bitmap and are cut to one full row and one full
             // column. The third stays left of column 0 and must leave no trace.
             c.MoveTo(-1000, 1);
             c.LineTo(1000, 1);
             c.MoveTo(6, -1000);
             c.LineTo(6, 1000);
             c.MoveTo(-50, -50);
             c.LineTo(-10, 40);
         },
         {"......#.", "########", "......#.", "......#.", "......#.", "......#."}},
        {"pixels outside",
         [](TCanvas& c) {
             // The first three lie one step past the left, right and bottom edges. (7, 5) is the
             // last valid pixel and is the one that appears.
             c.SetPixels(-1, 0, clBlack);
             c.SetPixels(8, 0, clBlack);
             c.SetPixels(0, 6, clBlack);
             c.SetPixels(7, 5, clBlack);
         },
         {"........", "........", "........", "........", "........", ".......#"}},
        {"clip rectangle",
         [](TCanvas& c) {
             // The clip covers columns 2 to 5 and rows 1 to 3. The outline lies outside it, so
             // only the fill is seen, and the pixel at (1, 1) is dropped.
             c.SetClipRect(Rect(2, 1, 6, 4));
             c.Rectangle(0, 0, 8, 6);
             c.SetPixels(1, 1, clBlack);
         },
         {"........", "..rrrr..", "..rrrr..", "..rrrr..", "........", "........"}},
    });
    TBitmap bitmap;
    MakeBlank(bitmap, 4, 4);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.SetClipRect(Rect(1, 1, 9, 3));
    // The requested right edge of 9 is cut to the bitmap's width of 4.
    EXPECT_EQ(canvas.ClipRect(), Rect(1, 1, 4, 3));
    EXPECT_EQ(canvas.Pixels(1, 1), clWhite);
    // Reading outside the clip gives -1, even at (0, 0), which does lie within the bitmap.
    EXPECT_EQ(canvas.Pixels(0, 0), -1);
    EXPECT_EQ(canvas.Pixels(4, 1), -1);
}

TEST(Canvas, CopyRectStretchesTheSourceOntoTheDestination)
{
    TBitmap source;
    MakeBlank(source, 4, 2);
    const TColor colours[] = {clRed, clLime, clBlue, clYellow};
    // The top row has four different colours, so scaling and mirroring can be told apart, and the
    // black bottom row shows which source row was read.
    for (int x = 0; x < 4; ++x) {
        source.Canvas()->SetPixels(x, 0, colours[x]);
        source.Canvas()->SetPixels(x, 1, clBlack);
    }
    TCanvas* from = source.Canvas();
    // Halving takes source columns 0 and 2 and row 0, without blending. A destination whose left
    // is greater than its right mirrors the copy, and source columns beyond the bitmap leave the
    // destination as it was.
    RunCases({
        {"1:1",
         [&](TCanvas& c) { c.CopyRect(Rect(1, 1, 5, 3), from, Rect(0, 0, 4, 2)); },
         {"........", ".rgby...", ".####...", "........", "........", "........"}},
        {"2:1 doubles each pixel",
         [&](TCanvas& c) { c.CopyRect(Rect(0, 0, 8, 4), from, Rect(0, 0, 4, 2)); },
         {"rrggbbyy", "rrggbbyy", "########", "########", "........", "........"}},
        {"1:2 keeps every other pixel",
         [&](TCanvas& c) { c.CopyRect(Rect(0, 0, 2, 1), from, Rect(0, 0, 4, 2)); },
         {"rb......", "........", "........", "........", "........", "........"}},
        {"mirrored",
         [&](TCanvas& c) { c.CopyRect(Rect(4, 0, 0, 1), from, Rect(0, 0, 4, 1)); },
         {"ybgr....", "........", "........", "........", "........", "........"}},
        {"source partly outside its bitmap",
         [&](TCanvas& c) { c.CopyRect(Rect(0, 0, 4, 1), from, Rect(2, 0, 6, 1)); },
         {"by......", "........", "........", "........", "........", "........"}},
        {"destination clipped",
         [&](TCanvas& c) { c.CopyRect(Rect(6, 4, 10, 6), from, Rect(0, 0, 4, 2)); },
         {"........", "........", "........", "........", "......rg", "......##"}},
        {"copy mode",
         [&](TCanvas& c) {
             c.Brush()->SetColor(clBlue);
             c.FillRect(Rect(0, 0, 8, 1));
             // ANDed with blue, red, lime and yellow become black and blue stays blue, which gives
             // ##b#.
             c.SetCopyMode(cmSrcAnd);
             c.CopyRect(Rect(0, 0, 4, 1), from, Rect(0, 0, 4, 1));
             // This mode ignores the source and paints the brush, so the two pixels are blue, not
             // red and lime.
             c.SetCopyMode(cmPatCopy);
             c.CopyRect(Rect(0, 1, 2, 2), from, Rect(0, 0, 2, 1));
         },
         {"##b#bbbb", "bb......", "........", "........", "........", "........"}},
        {"Draw and StretchDraw",
         [&](TCanvas& c) {
             c.Draw(4, 0, &source);
             // Squeezing two rows into one keeps the upper one, and each column is doubled.
             c.StretchDraw(Rect(0, 2, 8, 3), &source);
         },
         {"....rgby", "....####", "rrggbbyy", "........", "........", "........"}},
    });
}

TEST(Canvas, CopyRectWithinOneCanvasReadsTheAreaBeforeItIsOverwritten)
{
    TBitmap bitmap;
    MakeBlank(bitmap, 6, 1);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.SetPixels(0, 0, clRed);
    canvas.SetPixels(1, 0, clLime);
    canvas.SetPixels(2, 0, clBlue);
    // Source and destination overlap by two pixels. Copying from left to right in place would
    // carry the red along and give rrrr, so the source has to be read in full first.
    canvas.CopyRect(Rect(1, 0, 4, 1), &canvas, Rect(0, 0, 3, 1));
    EXPECT_EQ(PixelArt(bitmap), std::vector<std::string>{"rrgb.."});
}

TEST(Canvas, SaveAndRestoreBringBackTheDrawingState)
{
    TBitmap bitmap;
    MakeBlank(bitmap, 8, 8);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Pen()->SetColor(clRed);
    canvas.Font()->SetName("Arial");
    canvas.MoveTo(1, 2);
    // Everything set before this point must return later. The settings below are changed one by
    // one to cover each part of the saved state.
    canvas.SaveState();
    canvas.Pen()->SetColor(clBlue);
    canvas.Pen()->SetWidth(4);
    canvas.Brush()->SetStyle(bsClear);
    canvas.Font()->SetHeight(-30);
    canvas.SetCopyMode(cmSrcInvert);
    canvas.SetClipRect(Rect(2, 2, 3, 3));
    canvas.MoveTo(5, 5);
    ASSERT_TRUE(canvas.RestoreState());
    EXPECT_EQ(canvas.Pen()->Color(), clRed);
    // Never set before the save, so the default comes back, as it does for the font height of -13.
    EXPECT_EQ(canvas.Pen()->Width(), 1);
    EXPECT_EQ(canvas.Brush()->Style(), bsSolid);
    EXPECT_EQ(canvas.Font()->Height(), -13);
    EXPECT_EQ(canvas.Font()->Name(), "Arial");
    EXPECT_EQ(canvas.CopyMode(), cmSrcCopy);
    EXPECT_EQ(canvas.ClipRect(), Rect(0, 0, 8, 8));
    EXPECT_EQ(canvas.PenPos(), Point(1, 2));
    // The single saved state has been used up, and a further restore reports false.
    EXPECT_FALSE(canvas.RestoreState());
}

namespace {

// A canvas onto part of a surface, as a control's canvas draws onto its window's pixels.
class TPartCanvas : public TCanvas {
public:
    TPartCanvas(PixelBuffer& surface, TPoint origin, TRect bounds) : FSurface(surface), FOrigin(origin), FBounds(bounds)
    {
    }

protected:
    // The base class calls this when it needs something to draw on. The surface is lent, not
    // copied.
    void CreateHandle() override { SetSurface(&FSurface, FOrigin, FBounds); }

private:
    // Must outlive the canvas, which keeps only a reference.
    PixelBuffer& FSurface;
    TPoint FOrigin;
    // In canvas coordinates, counted from the origin.
    TRect FBounds;
};

} // namespace

TEST(Canvas, ACanvasOntoPartOfASurfaceDrawsAtItsOriginWithinItsBounds)
{
    PixelBuffer surface;
    surface.Resize(8, 5, RGB(255, 255, 255));
    // Canvas point (0, 0) is surface pixel (2, 1), so drawing may reach surface columns 2 to 5 and
    // rows 1 to 3.
    TPartCanvas part(surface, Point(2, 1), Rect(0, 0, 4, 3));
    part.Brush()->SetColor(clRed);
    // The outline falls outside the bounds on all sides, which leaves a plain red fill.
    part.Rectangle(-5, -5, 20, 20);
    part.Pen()->SetColor(clBlue);
    part.MoveTo(0, 0);
    // Canvas pixels 0 to 2 of the top row turn blue, which are surface columns 2 to 4 of row 1.
    part.LineTo(3, 0);
    EXPECT_EQ(part.ClipRect(), Rect(0, 0, 4, 3));
    EXPECT_EQ(part.Pixels(0, 0), clBlue);
    // Surface pixel (6, 1) exists, but it is beyond the canvas's bounds and so cannot be read.
    EXPECT_EQ(part.Pixels(4, 0), -1);
    std::string rows;
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x)
            rows += surface.Pixel(x, y) == RGB(255, 0, 0) ? 'r' : surface.Pixel(x, y) == RGB(0, 0, 255) ? 'b' : '.';
        rows += '|';
    }
    EXPECT_EQ(rows, "........|..bbbr..|..rrrr..|..rrrr..|........|");
}

TEST(Canvas, ACanvasWithoutASurfaceRefusesToDraw)
{
    TCanvas canvas;
    // Nothing attaches a surface to a plain TCanvas, so both drawing and reading raise an error.
    EXPECT_THROW(canvas.Rectangle(0, 0, 2, 2), EInvalidOperation);
    EXPECT_THROW(canvas.Pixels(0, 0), EInvalidOperation);
}
