// Input as a person gives it, for tests of modal loops: each step runs when the message
// loop runs dry, and posts what a person's hands would.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/win/WinUser.h"

#include <deque>
#include <functional>

class TSteps : public TInputSource {
public:
    TSteps() { AddInputSource(this); }
    ~TSteps() { RemoveInputSource(this); }
    TSteps(const TSteps&) = delete;
    TSteps& operator=(const TSteps&) = delete;
    void Then(std::function<void()> step) { FSteps.push_back(std::move(step)); }
    bool Done() const { return FSteps.empty(); }
    TInputState PumpInput() override
    {
        if (FSteps.empty())
            return TInputState::isExhausted;
        auto step = std::move(FSteps.front());
        FSteps.pop_front();
        step();
        return TInputState::isDelivered;
    }

private:
    std::deque<std::function<void()>> FSteps;
};

// A left click at a point of the control's client area, posted.
inline void ClickAt(TControl* control, int x = 3, int y = 3)
{
    const TPoint p = control->ClientToScreen(TPoint{x, y});
    PostMouseInput(WM_LBUTTONDOWN, p, MK_LBUTTON);
    PostMouseInput(WM_LBUTTONUP, p, 0);
}
