// A dialog-sized form (520 x 402 client area, about 60 controls): one full repaint into a
// bitmap, and one click delivered through the message queue.
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Builds a form with five kinds of control in turn and hands one of its buttons back through the
// reference. One benchmark paints that form into a bitmap without showing it; the other shows it,
// posts a press and a release over the button and dispatches until the queue is empty or a paint
// comes up. Both destroy the form before they reset the window system.
std::unique_ptr<TForm> MakeForm(TButton*& button)
{
    auto form = std::make_unique<TForm>(nullptr);
    form->SetBorderStyle(bsDialog);
    form->SetClientWidth(520);
    form->SetClientHeight(402);
    form->SetCaption("Benchmark");
    for (int i = 0; i < 60; ++i) {
        // Four columns 128 apart and rows 26 apart. The last control, i = 59, lands at (392, 372)
        // and ends at (512, 396), just inside the client area.
        int16_t x = int16_t(8 + (i % 4) * 128), y = int16_t(8 + (i / 4) * 26);
        TControl* c = nullptr;
        switch (i % 5) {
        case 0: c = new TLabel(form.get()); c->SetCaption("Label"); break;
        case 1: c = new TEdit(form.get()); c->SetText("Edit text"); break;
        case 2: c = new TCheckBox(form.get()); c->SetCaption("Check box"); break;
        case 3: c = new TButton(form.get()); c->SetCaption("&Button"); break;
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
        // The first button made: 3 % 5 picks the button case.
        if (i == 3)
            button = static_cast<TButton*>(c);
    }
    return form;
}

void FullRepaint(benchmark::State& state)
{
    TButton* button = nullptr;
    auto form = MakeForm(button);
    TBitmap bitmap;
    bitmap.SetWidth(form->Width());
    bitmap.SetHeight(form->Height());
    for (auto _ : state)
        form->PaintTo(bitmap.Canvas(), 0, 0);
    // Reset by hand, because the form would otherwise outlive the window system's reset and be
    // destroyed only at the end of the scope.
    form.reset();
    ResetWindowSystem();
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
    // Mouse input is posted in screen coordinates, so a point just inside the button is converted
    // once.
    TPoint at = button->ClientToScreen(Point(5, 5));
    for (auto _ : state) {
        PostMouseInput(WM_LBUTTONDOWN, at, MK_LBUTTON);
        PostMouseInput(WM_LBUTTONUP, at, 0);
        // Delivery only: the repaint the press asks for is the other benchmark's.
        while (PeekMessage(msg, true) && msg.Message.Msg != WM_PAINT)
            DispatchMessage(msg);
        // The loop above may have taken a paint message without dispatching it; validating the
        // window keeps that repaint from carrying over into the next iteration.
        ValidateRect(form->Handle());
    }
    if (clicks != int(state.iterations()))
        state.SkipWithError("a click was lost");
    form.reset();
    ResetWindowSystem();
}
BENCHMARK(DeliverClick)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
