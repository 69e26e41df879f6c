// Drawing on a bitmap the size of the wizard's client area.
#include <benchmark/benchmark.h>

#include "platform/graphics/Graphics.h"

namespace {

constexpr int W = 520, H = 402;

// Each benchmark builds its own Wizard before its timed loop, so setting up the bitmap and font
// stays out of the figures.
struct Wizard {
    Wizard()
    {
        Bitmap.SetWidth(W);
        Bitmap.SetHeight(H);
        // Borrowed from Bitmap, so it is usable only as long as that bitmap lives. A copied Wizard
        // would still draw through the canvas of the one it was copied from.
        Canvas = Bitmap.Canvas();
        Canvas->Font()->SetName("Arial");
        // Negative by the Windows convention: 13 pixels of character height, without the internal
        // leading.
        Canvas->Font()->SetHeight(-13);
    }
    TBitmap Bitmap;
    TCanvas* Canvas;
};

void FillWholeBitmap(benchmark::State& state)
{
    Wizard w;
    w.Canvas->Brush()->SetColor(clBtnFace);
    for (auto _ : state)
        w.Canvas->FillRect(Rect(0, 0, W, H));
    // Items are pixels here: 520 x 402 = 209,040 for each fill.
    state.SetItemsProcessed(state.iterations() * W * H);
}
BENCHMARK(FillWholeBitmap);

void OutlinedRectangles(benchmark::State& state)
{
    Wizard w;
    w.Canvas->Pen()->SetColor(clWindowFrame);
    w.Canvas->Brush()->SetColor(clBtnFace);
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            w.Canvas->Rectangle(i, i, W - i, H - 2 * i);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(OutlinedRectangles);

void RectangleOutlinesOnly(benchmark::State& state)
{
    Wizard w;
    // With a clear brush the interior is left alone, so the time is that of the border.
    w.Canvas->Brush()->SetStyle(bsClear);
    for (auto _ : state)
        for (int i = 0; i < 100; ++i)
            w.Canvas->Rectangle(i, i, W - i, H - i);
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(RectangleOutlinesOnly);

// A bevel of a panel: the straight lines that every elastic panel paints.
void BevelLines(benchmark::State& state)
{
    Wizard w;
    for (auto _ : state) {
        // The corner moves inwards with i; at 99 the lines still run from (99, 99) to x = 420 and
        // to y = 302. LineTo moves the pen position, hence the second MoveTo back to the corner.
        for (int i = 0; i < 100; ++i) {
            w.Canvas->MoveTo(i, i);
            w.Canvas->LineTo(W - i - 1, i);
            w.Canvas->MoveTo(i, i);
            w.Canvas->LineTo(i, H - i - 1);
        }
    }
    // Two lines for each of the 100 corners.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BevelLines);

void DiagonalLines(benchmark::State& state)
{
    Wizard w;
    for (auto _ : state) {
        // The slope turns over as i grows: (0, 0) to (519, 401) at first, almost flat at i = 50
        // (row 200 to 201), and (0, 396) to (519, 5) at the end. Every end point stays inside the
        // bitmap.
        for (int i = 0; i < 100; ++i) {
            w.Canvas->MoveTo(0, i * 4);
            w.Canvas->LineTo(W - 1, H - 1 - i * 4);
        }
    }
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(DiagonalLines);

void TextLines(benchmark::State& state)
{
    Wizard w;
    // A solid brush makes TextOut fill the background behind the letters too, which the clear one
    // omits.
    w.Canvas->Brush()->SetStyle(state.range(0) ? bsSolid : bsClear);
    const std::string line = "The control can receive and respond to mouse clicks.";
    for (auto _ : state)
        for (int row = 0; row < 25; ++row)
            w.Canvas->TextOut(4, row * 16, line);
    state.SetItemsProcessed(state.iterations() * 25);
    state.SetLabel(state.range(0) ? "solid brush" : "clear brush");
}
BENCHMARK(TextLines)->Arg(0)->Arg(1);

void TextWidth(benchmark::State& state)
{
    Wizard w;
    const std::string text = "Welcome to Tamrix Toolkit";
    for (auto _ : state)
        benchmark::DoNotOptimize(w.Canvas->TextWidth(text));
}
BENCHMARK(TextWidth);

void CopyRectOneToOne(benchmark::State& state)
{
    // Two separate bitmaps, so source and destination cannot overlap.
    Wizard from, to;
    for (auto _ : state)
        to.Canvas->CopyRect(Rect(0, 0, W, H), from.Canvas, Rect(0, 0, W, H));
    state.SetItemsProcessed(state.iterations() * W * H);
}
BENCHMARK(CopyRectOneToOne);

// The tiled and stretched background bitmap of a panel: 60 x 40 scaled over the whole area.
void CopyRectStretched(benchmark::State& state)
{
    Wizard to;
    TBitmap small;
    small.SetWidth(60);
    small.SetHeight(40);
    for (auto _ : state)
        to.Canvas->CopyRect(Rect(0, 0, W, H), small.Canvas(), Rect(0, 0, 60, 40));
    // Counted in destination pixels, not in the 2,400 of the source.
    state.SetItemsProcessed(state.iterations() * W * H);
}
BENCHMARK(CopyRectStretched);

void CopyRectWithinOneBitmap(benchmark::State& state)
{
    Wizard w;
    // Source and destination overlap, shifted by ten rows: a plain copy from the top down would
    // overwrite row 10 before reading it.
    for (auto _ : state)
        w.Canvas->CopyRect(Rect(0, 10, W, H), w.Canvas, Rect(0, 0, W, H - 10));
    state.SetItemsProcessed(state.iterations() * W * (H - 10));
}
BENCHMARK(CopyRectWithinOneBitmap);

} // namespace
