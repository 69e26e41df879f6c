// A dialog-sized form (520 x 402 client area, about 60 controls): one full repaint into a
// bitmap, and one click delivered through the message queue. A string grid of 10 to 10,000
// rows, every cell filled, shown at its top: one full paint, which costs what the grid shows.
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/controls/StdCtrls.h"
#include "platform/win/WinUserTesting.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

std::unique_ptr<TForm> MakeForm(TButton*& button)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsDialog);
    form->SetClientWidth(520);
    form->SetClientHeight(402);
    form->SetCaption("Benchmark");
    for (int i = 0; i < 60; ++i) {
        int16_t x = int16_t(8 + (i % 4) * 128), y = int16_t(8 + (i / 4) * 26);
        TControl* c = nullptr;
        switch (i % 5) {
        case 0:
            c = new TLabel(form.get());
            c->SetCaption("Label");
            break;
        case 1:
            c = new TEdit(form.get());
            c->SetText("Edit text");
            break;
        case 2:
            c = new TCheckBox(form.get());
            c->SetCaption("Check box");
            break;
        case 3:
            c = new TButton(form.get());
            c->SetCaption("&Button");
            break;
        default: {
            auto* list = new TListBox(form.get());
            list->Items()->Add("One");
            list->Items()->Add("Two");
            c = list;
            break;
        }
        }
        c->SetBounds(x, y, 120, 24);
        c->SetParent(form.get());
        if (i == 3)
            button = static_cast<TButton*>(c);
    }
    return form;
}

// Paints control (of form, or the form itself) into a bitmap of the form's size at every
// iteration; the form goes afterwards.
void PaintEachIteration(benchmark::State& state, std::unique_ptr<TForm> form, TControl& control)
{
    TBitmap bitmap;
    bitmap.SetWidth(form->Width());
    bitmap.SetHeight(form->Height());
    for (auto _ : state)
        control.PaintTo(bitmap.Canvas(), 0, 0);
    form.reset();
    ResetWindowSystem();
}

void FullRepaint(benchmark::State& state)
{
    TButton* button = nullptr;
    auto form = MakeForm(button);
    TForm& painted = *form;
    PaintEachIteration(state, std::move(form), painted);
}
BENCHMARK(FullRepaint)->Unit(benchmark::kMillisecond);

void DeliverClick(benchmark::State& state)
{
    TButton* button = nullptr;
    auto form = MakeForm(button);
    form->Show();
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    TMsg msg;
    while (PeekMessage(msg, true)) // the first paint
        DispatchMessage(msg);
    TPoint at = button->ClientToScreen(Point(5, 5));
    for (auto _ : state) {
        PostMouseInput(WM_LBUTTONDOWN, at, MK_LBUTTON);
        PostMouseInput(WM_LBUTTONUP, at, 0);
        // Delivery only: the repaint the press asks for is the other benchmark's.
        while (PeekMessage(msg, true) && msg.Message.Msg != WM_PAINT)
            DispatchMessage(msg);
        ValidateRect(form->Handle());
    }
    if (clicks != int(state.iterations()))
        state.SkipWithError("a click was lost");
    form.reset();
    ResetWindowSystem();
}
BENCHMARK(DeliverClick)->Unit(benchmark::kMicrosecond);

void GridPaint(benchmark::State& state)
{
    const auto rows = int32_t(state.range(0));
    auto form = std::make_unique<TForm>(nullptr);
    form->SetClientWidth(420);
    form->SetClientHeight(240);
    auto* grid = new TStringGrid(form.get());
    grid->SetBounds(8, 8, 400, 220);
    grid->SetColCount(6);
    grid->SetRowCount(rows);
    grid->SetParent(form.get());
    for (int32_t row = 0; row < rows; ++row)
        for (int32_t col = 0; col < 6; ++col)
            grid->SetCells(col, row, "R" + std::to_string(row) + "C" + std::to_string(col));
    PaintEachIteration(state, std::move(form), *grid);
}
BENCHMARK(GridPaint)->Arg(10)->Arg(1000)->Arg(3000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
