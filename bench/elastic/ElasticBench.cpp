// One paint of a row panel with 4 children and of a grid panel with 100 children, and the
// order maintenance and arrangement alone, with the heap allocations they make counted by
// this binary's own operator new. The arrangement is measured twice: once where nothing
// moves (every SetBounds returns at once), and once on a shown window where every child
// moves each time, so that each one asks the window system to repaint where it was and
// where it is. That one runs with windowless children and with children that have windows
// of their own (as the wizard's panels have), which move as one batch.
#include "elastic/KorElastic.h"
#include "platform/win/WinUserTesting.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> Allocations{0};

} // namespace

// The replacements pair malloc with free; GCC sees the inlined new beside free and warns of a
// mismatch that is not there.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size)
{
    Allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct Scene {
    Scene(int children, TAlignChild mode, int16_t width, int16_t height, bool windowed = false)
    {
        Parent.SetBounds(0, 0, 800, 600);
        Panel = new TKorElastic(&Parent);
        Panel->SetParent(&Parent);
        Panel->SetBounds(0, 0, width, height);
        Panel->SetNumCols(10);
        Panel->SetNumRows(10);
        Panel->SetAlignChildren(mode);
        Panel->SetCaption("Panel");
        Panel->SetCaptionPos(ctTopLeft);
        for (int i = 0; i < children; ++i) {
            TControl* child = windowed ? new TWinControl(&Parent) : new TControl(&Parent);
            child->SetParent(Panel);
        }
        Bitmap.SetWidth(width);
        Bitmap.SetHeight(height);
        Panel->PaintOn(*Bitmap.Canvas());
    }

    TWinControl Parent{nullptr};
    TKorElastic* Panel;
    TBitmap Bitmap;
};

void Report(benchmark::State& state, long allocations)
{
    state.counters["allocs/iter"] = benchmark::Counter(double(allocations), benchmark::Counter::kAvgIterations);
}

void OrderAndArrange(benchmark::State& state, int children, TAlignChild mode, int16_t w, int16_t h)
{
    Scene scene(children, mode, w, h);
    long allocations = 0;
    for (auto _ : state) {
        const long before = Allocations.load(std::memory_order_relaxed);
        scene.Panel->MaintainChildOrder();
        scene.Panel->ArrangeChildren();
        allocations += Allocations.load(std::memory_order_relaxed) - before;
    }
    Report(state, allocations);
    if (allocations != 0)
        state.SkipWithError("MaintainChildOrder and ArrangeChildren allocated");
}

void WholePaint(benchmark::State& state, int children, TAlignChild mode, int16_t w, int16_t h)
{
    Scene scene(children, mode, w, h);
    long allocations = 0;
    for (auto _ : state) {
        const long before = Allocations.load(std::memory_order_relaxed);
        scene.Panel->PaintOn(*scene.Bitmap.Canvas());
        allocations += Allocations.load(std::memory_order_relaxed) - before;
    }
    Report(state, allocations);
}

// 100 children in a grid panel with a window of its own on a shown top-level window; the
// caption band changes between two heights, so every child moves at every arrangement.
void ArrangeMovingOnAShownWindow(benchmark::State& state, bool windowed)
{
    Scene scene(100, alGrid, 514, 400, windowed);
    scene.Parent.HandleNeeded();
    scene.Panel->HandleNeeded();
    ShowWindow(scene.Parent.Handle(), SW_SHOW);
    if (!IsWindowVisible(scene.Panel->Handle()))
        state.SkipWithError("the panel's window is not shown");
    const TControl* first = scene.Panel->Controls(0);
    if (auto* child = dynamic_cast<const TWinControl*>(first); windowed && !(child && child->HandleAllocated()))
        state.SkipWithError("the children have no windows");
    // Once before: the first batch of windows takes its memory, which it keeps.
    scene.Panel->ArrangeChildren();
    long allocations = 0;
    int16_t band = 0;
    for (auto _ : state) {
        band = int16_t(band == 20 ? 30 : 20);
        const int16_t before = first->Top();
        const long count = Allocations.load(std::memory_order_relaxed);
        scene.Panel->SetCaptionHeight(band);
        scene.Panel->ArrangeChildren();
        allocations += Allocations.load(std::memory_order_relaxed) - count;
        if (first->Top() == before) {
            state.SkipWithError("the children did not move");
            break;
        }
    }
    Report(state, allocations);
    if (allocations != 0)
        state.SkipWithError("ArrangeChildren allocated");
    ResetWindowSystem();
}

void GridOf100ArrangeMovingOnAShownWindow(benchmark::State& state) { ArrangeMovingOnAShownWindow(state, false); }
void GridOf100WindowedArrangeMovingOnAShownWindow(benchmark::State& state) { ArrangeMovingOnAShownWindow(state, true); }
void RowOf4OrderAndArrange(benchmark::State& state) { OrderAndArrange(state, 4, alHorizontal, 442, 35); }
void GridOf100OrderAndArrange(benchmark::State& state) { OrderAndArrange(state, 100, alGrid, 514, 400); }
void RowOf4Paint(benchmark::State& state) { WholePaint(state, 4, alHorizontal, 442, 35); }
void GridOf100Paint(benchmark::State& state) { WholePaint(state, 100, alGrid, 514, 400); }

BENCHMARK(RowOf4OrderAndArrange);
BENCHMARK(GridOf100OrderAndArrange);
BENCHMARK(GridOf100ArrangeMovingOnAShownWindow);
BENCHMARK(GridOf100WindowedArrangeMovingOnAShownWindow);
BENCHMARK(RowOf4Paint);
BENCHMARK(GridOf100Paint);

} // namespace

BENCHMARK_MAIN();
