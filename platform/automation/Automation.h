// Drives forms as a person would: every action is the mouse or keyboard input a person's
// hands make, posted to the window system and delivered through the same routing (capture,
// hit tests, focus), so automation and a real window take one path.
#pragma once

#include "platform/controls/Forms.h"
#include "platform/rtl/Export.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/WinUser.h"

#include <optional>
#include <string>

// What automation could not do: no such control, a control that cannot take the action.
TAMRIX_EXCEPTION_CLASS(EAutomationError, Exception);

class TAMRIX_PLATFORM_EXPORT TAutomation {
public:
    // The form that input goes to: the active form, else the topmost visible form.
    // EAutomationError when no form is shown.
    TCustomForm* ActiveForm() const;
    // "Name" on the active form, "Form.Name" on the form of that name, or a form's own name.
    // While no form is shown, "Name" is the form of that name or the control of that name on
    // the one form that holds it, for checks after a form closed.
    TControl* FindControl(const std::string& reference) const;

    // Mouse actions at a point of the control's client area; its centre by default.
    void Click(TControl* control, std::optional<TPoint> at = {}, TMouseButton button = mbLeft);
    void DblClick(TControl* control, std::optional<TPoint> at = {});
    void MouseDown(TControl* control, TPoint at, TMouseButton button = mbLeft);
    void MouseUp(TControl* control, TPoint at, TMouseButton button = mbLeft);
    void MouseMove(TControl* control, TPoint at, TMouseButton held = mbLeft, bool pressed = false);
    // Press at from, move in steps to to, release: a drag at a caption or sizing answer
    // moves or sizes, as the window system does for a person.
    void Drag(TControl* control, TPoint from, TPoint to);
    // Every click lands where a person's would: EAutomationError naming what lies at the
    // point instead when another control or window covers the target there.
    //
    // Clicks an item of a list (a control that declares its items, platform/controls/ItemViews.h),
    // scrolled wholly into view first as a person would scroll to it; a list that drops its
    // items down (a combo box) is dropped down by its button first. EAutomationError for a
    // control that declares no items, an index or text that the list does not hold, or an
    // item that the list cannot show.
    void ClickItem(TControl* list, int index);
    void ClickItem(TControl* list, const std::string& text);
    // Clicks a cell of a grid (a control that declares its cells), scrolled wholly into view
    // first. EAutomationError for a control that declares none, a cell outside the grid or
    // one it cannot show.
    void ClickCell(TControl* grid, int col, int row, TMouseButton button = mbLeft);

    // Chooses an item of a form's menu bar by the captions of its title and of the item,
    // without their "&" markers, as a person does: a click on the title, then one on the
    // item in the list the title drops. EAutomationError when the form has no menu or no
    // such visible item, when the title or the item is disabled, or when the form takes no
    // input (a modal form is open over it).
    void ChooseMenu(TCustomForm* form, const std::string& title, const std::string& item);

    // Focuses a control as clicking it would, without the click. EAutomationError when it
    // cannot take the focus.
    void Focus(TControl* control);
    // Keys and mouse actions fail with EAutomationError while no form is shown, or when their
    // control's form is closed.
    //
    // Each character as WM_CHAR to the focused control.
    void Type(const std::string& text);
    // A key with modifiers: the modifiers go down, the key goes down (with its character
    // for Enter, Esc, Tab, Backspace and Ctrl with a letter) and up, the modifiers go up.
    void Key(uint16_t virtualKey, TShiftState shift = {});

    // The open message box: its text, and pressing its button of that name (OK, Cancel,
    // Yes ...). EAutomationError when no message box is open or it has no such button.
    std::string MessageText() const;
    void Answer(const std::string& button);

    // Hit-test answer of the control's window at a client point.
    int HitTest(TControl* control, TPoint at) const;

    // Delivers every waiting message, paints included; a handler's exception passes.
    void Deliver();

private:
    TPoint ScreenPoint(TControl* control, std::optional<TPoint> at) const;
    // The screen point, when a click there lands on the control (or on what it holds);
    // EAutomationError naming what lies there instead.
    TPoint ReachablePoint(TControl* control, std::optional<TPoint> at) const;
    TCustomForm* MessageBoxForm() const;
};
