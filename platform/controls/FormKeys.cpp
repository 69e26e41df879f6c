// A form's dialog keys: Tab between its controls, Enter for the default button, Esc for the
// cancel button, and Alt with a caption's letter for the control that letter names.
#include "platform/controls/Forms.h"

#include "platform/controls/StdCtrls.h"
#include "platform/win/VirtualKeys.h"

#include <algorithm>
#include <vector>

namespace {

// Finds the control that a dialog key or an accelerator letter is meant for, and presses it. The
// searches share a walk that visits a control before its children. DialogKey handles Tab, Enter
// and Esc, while DialogChar gathers the controls answering to a letter and turns to the menu
// titles if there are none. Both answer whether the key was used.
void ForEachDescendant(const TWinControl* parent, const std::function<bool(TControl*)>& visit)
{
    for (int i = 0; i < parent->ControlCount(); ++i) {
        TControl* c = parent->Controls(i);
        if (visit(c))
            return;
        if (auto* win = dynamic_cast<TWinControl*>(c))
            ForEachDescendant(win, visit);
    }
}

// The flag is a pointer to a TButton getter, so one search serves both Default and Cancel. Buttons
// that are not showing are passed over, and the answer is null if none fits.
TButton* FindButton(const TCustomForm* form, bool (TButton::*flag)() const)
{
    TButton* found = nullptr;
    ForEachDescendant(form, [&](TControl* c) {
        auto* button = dynamic_cast<TButton*>(c);
        if (button && (button->*flag)() && button->Showing())
            found = button;
        return found != nullptr;
    });
    return found;
}

// A control counts as enabled when its parents are too: a button on a disabled panel fails
// although its own Enabled is true.
bool EnabledChain(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Enabled())
            return false;
    return true;
}

} // namespace

bool TCustomForm::DialogChar(char character)
{
    std::vector<TControl*> answering;
    ForEachDescendant(this, [&](TControl* c) {
        // An open menu list is a child of the form as well, so it has to be left out here.
        if (c != FMenuDropDown && c->Showing() && EnabledChain(c) && c->AnswersToAccel(character))
            answering.push_back(c);
        return false;
    });
    if (answering.size() == 1) {
        answering.front()->AccelPressed(true);
        return true;
    }
    if (!answering.empty()) {
        // The one after the control that has the focus, round to the first.
        auto holds = [&](TControl* c) {
            // A label stands for its FocusControl. The test of FActiveControl keeps labels without
            // one from matching while no control is active.
            auto* label = dynamic_cast<TCustomLabel*>(c);
            return c == FActiveControl || (label && label->FocusControl() == FActiveControl && FActiveControl);
        };
        auto current = std::find_if(answering.begin(), answering.end(), holds);
        // For three controls A, B and C, B is followed by C and C by A; if none holds the focus, A
        // is taken.
        auto next = current == answering.end() || current + 1 == answering.end() ? answering.begin() : current + 1;
        (*next)->AccelPressed(false);
        return true;
    }
    return OpenMenuWithAccel(character);
}

bool TCustomForm::DialogKey(uint16_t key, TShiftState shift)
{
    switch (key) {
    case VK_TAB:
        if (shift.Contains(ssCtrl) || shift.Contains(ssAlt))
            return false;
        SelectNext(FActiveControl, !shift.Contains(ssShift), true);
        return true;
    case VK_RETURN: {
        // A focused button is the one Enter presses, else the default button.
        TControl* button = dynamic_cast<TButton*>(FActiveControl);
        if (!button)
            button = DefaultButton();
        // A disabled button leaves the key unused, and the caller learns that from false.
        if (!button || !EnabledChain(button))
            return false;
        button->Click();
        return true;
    }
    case VK_ESCAPE: {
        TControl* button = CancelButton();
        if (!button || !EnabledChain(button))
            return false;
        button->Click();
        return true;
    }
    default: return false;
    }
}

TControl* TCustomForm::DefaultButton() const { return FindButton(this, &TButton::Default); }

TControl* TCustomForm::CancelButton() const { return FindButton(this, &TButton::Cancel); }

// DialogKey gives Enter to a focused button ahead of the default one, so default buttons are
// redrawn when the active control changes.
void TCustomForm::RepaintDefaultButtons()
{
    ForEachDescendant(this, [](TControl* c) {
        if (auto* button = dynamic_cast<TButton*>(c); button && button->Default())
            button->Invalidate();
        return false;
    });
}
