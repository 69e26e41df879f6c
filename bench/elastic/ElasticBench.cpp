// One paint of a row panel with 4 children and of a grid panel with 100 children, and the
// order maintenance and arrangement alone, with the heap allocations they make counted by
// this binary's own operator new.
#include "elastic/KorElastic.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

std::atomic<long> Allocations{0};

} // namespace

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

namespace {

struct Scene {
    Scene(int children, TAlignChild mode, int16_t width, int16_t height)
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
            auto* child = new TControl(&Parent);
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

void RowOf4OrderAndArrange(benchmark::State& state) { OrderAndArrange(state, 4, alHorizontal, 442, 35); }
void GridOf100OrderAndArrange(benchmark::State& state) { OrderAndArrange(state, 100, alGrid, 514, 400); }
void RowOf4Paint(benchmark::State& state) { WholePaint(state, 4, alHorizontal, 442, 35); }
void GridOf100Paint(benchmark::State& state) { WholePaint(state, 100, alGrid, 514, 400); }

BENCHMARK(RowOf4OrderAndArrange);
BENCHMARK(GridOf100OrderAndArrange);
BENCHMARK(RowOf4Paint);
BENCHMARK(GridOf100Paint);

} // namespace

BENCHMARK_MAIN();
