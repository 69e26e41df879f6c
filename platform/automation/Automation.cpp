/*
 * Turns script actions into posted mouse and key messages and then pumps the queue until it is
 * empty, so an action's effects have happened when its method returns. Controls are looked up by
 * name, their client points become screen points, and clicks first check which control really lies
 * there. List, grid and menu actions work out a point inside the wanted entry and end in the same
 * click. A process-wide clock stamps the mouse messages, one time for each gesture. Whatever
 * cannot be done as asked raises EAutomationError.
 */
#include "platform/automation/Automation.h"

#include "platform/controls/ItemViews.h"
#include "platform/controls/StdCtrls.h"
#include "platform/win/VirtualKeys.h"

EAutomationError::~EAutomationError() = default;

namespace {

// Scripted input keeps a clock of its own, so that a script means the same at any speed: each
// action of the mouse starts later than the double-click time after the one before, and only
// a double click's two presses fall within it. One clock for every automation of the process.
TInputTime NextGesture()
{
    // With a double-click time of 500 ms, successive gestures are stamped 501 ms apart, so two
    // calls of Click on one spot stay two single clicks.
    static TInputTime clock{};
    clock += std::chrono::milliseconds(GetDoubleClickTime() + 1);
    return clock;
}

// The message box's form is named so by the class library's message dialogs.
constexpr std::string_view MessageFormName = "MessageDlg";

// Callers add 1 to the result for the matching release, which holds because Windows numbers each
// button's up message directly after its down message. Buttons other than right and middle count
// as left.
uint16_t ButtonDownMessage(TMouseButton button)
{
    return button == mbRight ? WM_RBUTTONDOWN : button == mbMiddle ? WM_MBUTTONDOWN : WM_LBUTTONDOWN;
}

uint16_t ButtonKey(TMouseButton button)
{
    return button == mbRight ? MK_RBUTTON : button == mbMiddle ? MK_MBUTTON : MK_LBUTTON;
}

// What the keyboard adds to a mouse message.
uint16_t HeldKeys()
{
    // GetKeyState is negative while the key is down. Alt has no bit among the mouse message flags,
    // so it is not carried.
    uint16_t keys = 0;
    if (GetKeyState(VK_SHIFT) < 0)
        keys |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        keys |= MK_CONTROL;
    return keys;
}

// Ignores case and returns the first match in the order of Screen, or null when no form has the
// name.
TCustomForm* FormNamed(std::string_view name)
{
    for (int i = 0; i < Screen->FormCount(); ++i)
        if (SameText(Screen->Forms(i)->Name(), name))
            return Screen->Forms(i);
    return nullptr;
}

// Null also when the component exists but is not a control, so callers report both cases alike.
TControl* ComponentOf(TCustomForm* form, std::string_view name)
{
    return dynamic_cast<TControl*>(form->FindComponent(name));
}

} // namespace

// Never returns null. The fallback walks the top-level windows from the top down and passes over
// those that belong to no form.
TCustomForm* TAutomation::ActiveForm() const
{
    if (TCustomForm* active = Screen->ActiveForm(); active && active->Showing())
        return active;
    for (HWND top = GetTopWindow(); top; top = GetNextWindow(top))
        if (auto* form = dynamic_cast<TCustomForm*>(::FindControl(top)); form && IsWindowVisible(top))
            return form;
    throw EAutomationError("No form is shown");
}

TControl* TAutomation::FindControl(const std::string& reference) const
{
    size_t dot = reference.find('.');
    // Splits at the first dot. A form named this way need not be shown, since only the name is
    // looked up here; ScreenPoint refuses it later if an action needs it on screen.
    if (dot != std::string::npos) {
        std::string formName = reference.substr(0, dot), name = reference.substr(dot + 1);
        TCustomForm* form = FormNamed(formName);
        if (!form)
            throw EAutomationError("No form " + formName);
        if (TControl* control = ComponentOf(form, name))
            return control;
        throw EAutomationError("No control " + name + " on " + form->Name());
    }
    TCustomForm* form = nullptr;
    try {
        form = ActiveForm();
    } catch (const EAutomationError&) {
        // No form is shown (the one the script drove has closed): a form of that name, or
        // the control of that name on the one form that holds it, can still be looked at.
        if (TCustomForm* named = FormNamed(reference))
            return named;
        TControl* found = nullptr;
        for (int i = 0; i < Screen->FormCount(); ++i)
            if (TControl* control = ComponentOf(Screen->Forms(i), reference)) {
                // Two forms that hold the name are an error instead of a silent pick of the first.
                if (found)
                    throw EAutomationError("No form is shown, and " + reference + " is on several: name its form");
                found = control;
            }
        if (found)
            return found;
        throw;
    }
    // The order decides between equal names: a control on the active form wins over that form
    // itself, and both win over another form.
    if (TControl* control = ComponentOf(form, reference))
        return control;
    if (SameText(form->Name(), reference))
        return form;
    if (TCustomForm* other = FormNamed(reference))
        return other;
    throw EAutomationError("No control " + reference + " on " + form->Name());
}

TPoint TAutomation::ScreenPoint(TControl* control, std::optional<TPoint> at) const
{
    if (!control->Showing()) {
        TCustomForm* form = control->GetParentForm();
        // Names the closed form as the cause when there is one, since a control on it may itself
        // be set visible. A form is its own parent form here, hence the tests against control.
        if (form && form != control && !form->Visible())
            throw EAutomationError(control->Name() + " is not showing: " + form->Name() + " is closed");
        throw EAutomationError(control->Name() + (control == form ? " is closed" : " is not showing"));
    }
    // A given point is not checked against the client area. Drag and the separate mouse actions
    // may therefore go outside the control, while clicks are checked in ReachablePoint.
    TPoint client = at.value_or(TPoint{control->ClientWidth() / 2, control->ClientHeight() / 2});
    return control->ClientToScreen(client);
}

namespace {

// The shown child under a point of the parent's client area: a windowed child lies over
// every graphic one (they are painted on the parent's own window), later ones over earlier.
TControl* ChildAt(const TWinControl* parent, TPoint client)
{
    TControl* graphic = nullptr;
    // Goes from the last child to the first, so the first hit is the uppermost of its kind. A
    // windowed child ends the search at once, while a graphic one is only remembered, because a
    // windowed child further down the list still covers it.
    for (int i = parent->ControlCount() - 1; i >= 0; --i) {
        TControl* c = parent->Controls(i);
        if (!c->Visible() || !c->BoundsRect().Contains(client.X, client.Y))
            continue;
        if (dynamic_cast<TWinControl*>(c))
            return c;
        if (!graphic)
            graphic = c;
    }
    return graphic;
}

// The control that a click at a screen point reaches: the one a person sees there, on the
// topmost window, disabled ones included (a click reaches them and does nothing).
TControl* ControlAt(TPoint screen)
{
    // The window that holds the mouse takes every click (an open menu list does).
    if (HWND capture = GetCapture())
        return ::FindControl(capture);
    for (HWND top = GetTopWindow(); top; top = GetNextWindow(top)) {
        if (!IsWindowVisible(top) || IsIconic(top) || !GetWindowRect(top).Contains(screen.X, screen.Y))
            continue;
        TControl* at = ::FindControl(top);
        // Goes down one level at a time until no child lies under the point. A point on a border,
        // caption or scroll bar is outside the client rectangle and stays with the window itself.
        // A graphic control ends the loop because it is no TWinControl.
        while (auto* parent = dynamic_cast<TWinControl*>(at)) {
            TPoint client = parent->ScreenToClient(screen);
            TControl* child = parent->ClientRect().Contains(client.X, client.Y) ? ChildAt(parent, client) : nullptr;
            if (!child)
                break;
            at = child;
        }
        return at;
    }
    return nullptr;
}

// A control counts as within itself, and a null control is within nothing, which is how
// ReachablePoint treats a point where no control was found.
bool IsWithin(const TControl* control, const TControl* ancestor)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (c == ancestor)
            return true;
    return false;
}

} // namespace

TPoint TAutomation::ReachablePoint(TControl* control, std::optional<TPoint> at) const
{
    TPoint screen = ScreenPoint(control, at);
    TControl* hit = ControlAt(screen);
    // A child of the target is accepted too: a click at the centre of a panel with a button there
    // passes and lands on the button.
    if (!IsWithin(hit, control)) {
        TPoint client = control->ScreenToClient(screen);
        std::string where = std::to_string(client.X) + "," + std::to_string(client.Y);
        throw EAutomationError(control->Name() + " cannot be reached at " + where + ": " +
                               (hit ? (hit->Name().empty() ? hit->ClassName() : hit->Name()) + " lies there"
                                    : "it lies outside every window"));
    }
    return screen;
}

// The press carries its own button bit and the release does not, as in real mouse messages. The
// point is checked before anything is posted, so a refused click leaves no half gesture in the
// queue.
void TAutomation::Click(TControl* control, std::optional<TPoint> at, TMouseButton button)
{
    const TInputTime time = NextGesture();
    TPoint screen = ReachablePoint(control, at);
    uint16_t keys = HeldKeys();
    PostMouseInput(WM_MOUSEMOVE, screen, keys, time);
    PostMouseInput(ButtonDownMessage(button), screen, keys | ButtonKey(button), time);
    PostMouseInput(uint16_t(ButtonDownMessage(button) + 1), screen, keys, time);
    Deliver();
}

void TAutomation::DblClick(TControl* control, std::optional<TPoint> at)
{
    // Both presses share this one time, which keeps them within the double-click time of each
    // other.
    const TInputTime time = NextGesture();
    TPoint screen = ReachablePoint(control, at);
    uint16_t keys = HeldKeys();
    // The second press of a double click is the double-click message, as Windows sends it.
    PostMouseInput(WM_MOUSEMOVE, screen, keys, time);
    PostMouseInput(WM_LBUTTONDOWN, screen, keys | MK_LBUTTON, time);
    PostMouseInput(WM_LBUTTONUP, screen, keys, time);
    PostMouseInput(WM_LBUTTONDBLCLK, screen, keys | MK_LBUTTON, time);
    PostMouseInput(WM_LBUTTONUP, screen, keys, time);
    Deliver();
}

// Asks only that the control is showing, not that it lies uppermost at the point. The press stays
// open until MouseUp is called, and other actions may come between them.
void TAutomation::MouseDown(TControl* control, TPoint at, TMouseButton button)
{
    const TInputTime time = NextGesture();
    PostMouseInput(ButtonDownMessage(button), ScreenPoint(control, at),
                   uint16_t(MouseKeys() | HeldKeys() | ButtonKey(button)), time);
    Deliver();
}

void TAutomation::MouseUp(TControl* control, TPoint at, TMouseButton button)
{
    const TInputTime time = NextGesture();
    // Takes the released button out of the held keys: with left (1) and right (2) down, releasing
    // right sends 3 & ~2 = 1.
    PostMouseInput(uint16_t(ButtonDownMessage(button) + 1), ScreenPoint(control, at),
                   uint16_t((MouseKeys() | HeldKeys()) & ~ButtonKey(button)), time);
    Deliver();
}

void TAutomation::MouseMove(TControl* control, TPoint at, TMouseButton, bool)
{
    const TInputTime time = NextGesture();
    // The button bits come from MouseKeys, not from the parameters.
    PostMouseInput(WM_MOUSEMOVE, ScreenPoint(control, at), uint16_t(MouseKeys() | HeldKeys()), time);
    Deliver();
}

void TAutomation::Drag(TControl* control, TPoint from, TPoint to)
{
    const TInputTime time = NextGesture();
    // Screen points are taken once: the control may move under the mouse while it drags.
    TPoint start = ScreenPoint(control, from);
    // Both points are in client coordinates, so only their difference is added to the start. With
    // from 10,10 at screen 100,50 and to 50,30, the end is 140,70.
    TPoint end{start.X + to.X - from.X, start.Y + to.Y - from.Y};
    uint16_t keys = HeldKeys();
    PostMouseInput(WM_MOUSEMOVE, start, keys, time);
    PostMouseInput(WM_LBUTTONDOWN, start, keys | MK_LBUTTON, time);
    // The press is handled before the first move is posted, so that whatever it sets up, such as a
    // mouse capture, is in place for the moves.
    Deliver();
    constexpr int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        // Multiplies before dividing, so rounding does not add up and the last step falls exactly
        // on end. From 100,50 to 140,70 the moves go to 110,55, 120,60, 130,65 and 140,70. Each is
        // delivered by itself, so handlers see four separate moves.
        TPoint p{start.X + (end.X - start.X) * i / steps, start.Y + (end.Y - start.Y) * i / steps};
        PostMouseInput(WM_MOUSEMOVE, p, keys | MK_LBUTTON, time);
        Deliver();
    }
    PostMouseInput(WM_LBUTTONUP, end, keys, time);
    Deliver();
}

namespace {

// A cast across to the interface the control also implements; the reference is to the control
// itself and lives no longer than it does.
IItems& ItemsOf(TControl* list)
{
    auto* items = dynamic_cast<IItems*>(list);
    if (!items)
        throw EAutomationError(list->Name() + " is not a list");
    return *items;
}

} // namespace

void TAutomation::ClickItem(TControl* list, int index)
{
    IItems& items = ItemsOf(list);
    if (index < 0 || index >= items.ItemCount())
        throw EAutomationError(list->Name() + " has no item " + std::to_string(index));
    if (auto* dropDown = dynamic_cast<IDropDownItems*>(&items)) {
        // A person drops the list down first.
        if (!dropDown->DroppedList())
            Click(list, dropDown->DropDownPoint());
        // Asked for again after the click, because the list may exist only from then on. The item
        // is then clicked in the dropped control through this same method, which checks the index
        // against that list as well.
        TControl* dropped = dropDown->DroppedList();
        if (!dropped)
            throw EAutomationError(list->Name() + " did not drop its list down");
        ClickItem(dropped, index);
        return;
    }
    auto* view = dynamic_cast<IItemView*>(&items);
    if (!view)
        throw EAutomationError(list->Name() + " is not a list");
    // A person scrolls the item wholly into view before clicking it.
    view->ScrollIntoView(index);
    // Messages that the scrolling caused are handled before the item's rectangle is read, as they
    // may still change the layout.
    Deliver();
    TRect shown = IntersectRect(view->ItemRect(index), list->ClientRect());
    // Two pixels in from the left at half the visible height: a visible part from 0,18 to 200,34
    // gives 2,26. ItemAt must name the same index there, or the click would choose something else.
    TPoint at{shown.Left + 2, (shown.Top + shown.Bottom) / 2};
    if (shown.IsEmpty() || view->ItemAt(at) != index)
        throw EAutomationError(list->Name() + " cannot show item " + std::to_string(index));
    Click(list, at);
}

// Resolves the text to an index and leaves the rest to the overload above. For a list that drops
// down, the text is looked up in the closed control.
void TAutomation::ClickItem(TControl* list, const std::string& text)
{
    int index = ItemsOf(list).IndexOfItem(text);
    if (index < 0)
        throw EAutomationError(list->Name() + " has no item \"" + text + "\"");
    ClickItem(list, index);
}

void TAutomation::ClickCell(TControl* control, int col, int row, TMouseButton button)
{
    auto* grid = dynamic_cast<ICellView*>(control);
    if (!grid)
        throw EAutomationError(control->Name() + " is not a grid");
    if (col < 0 || col >= grid->ColCount() || row < 0 || row >= grid->RowCount())
        throw EAutomationError(control->Name() + " has no cell " + std::to_string(col) + "," + std::to_string(row));
    // A person scrolls the cell wholly into sight before clicking it.
    grid->ScrollIntoView(col, row);
    Deliver();
    TRect shown = grid->CellRect(col, row);
    TPoint at{(shown.Left + shown.Right) / 2, (shown.Top + shown.Bottom) / 2};
    // Starts at -1, which the range check has ruled out for col and row, so an empty rectangle
    // fails the comparison below without a separate case.
    int32_t atCol = -1, atRow = -1;
    if (!shown.IsEmpty())
        grid->MouseToCell(int16_t(at.X), int16_t(at.Y), atCol, atRow);
    if (atCol != col || atRow != row)
        throw EAutomationError(control->Name() + " cannot show cell " + std::to_string(col) + "," +
                               std::to_string(row));
    Click(control, at, button);
}

void TAutomation::ChooseMenu(TCustomForm* form, const std::string& titleCaption, const std::string& itemCaption)
{
    const TInputTime time = NextGesture();
    TMainMenu* menu = form->Menu();
    if (!menu)
        throw EAutomationError(form->Name() + " has no menu");
    TMenuItem* title = menu->Items()->Find(titleCaption);
    if (!title)
        throw EAutomationError("The menu of " + form->Name() + " has no " + titleCaption);
    if (!title->Enabled())
        throw EAutomationError("The menu " + titleCaption + " is disabled");
    // A modal form disables the windows beneath it. Messages posted at the title would then not
    // open the menu, so this is tested before any input.
    if (!form->Showing() || !IsWindowEnabled(form->Handle()))
        throw EAutomationError(form->Name() + " takes no input now");
    TRect at = form->MenuTitleRect(menu->Items()->IndexOf(title));
    TRect window = GetWindowRect(form->Handle());
    // The title's rectangle counts from the window's corner, not from the client area. A title
    // from 40 to 80 in a window at 300 is clicked at x = 360. It is no control, so the click is
    // posted directly and not through Click.
    TPoint screen{int16_t(window.Left + (at.Left + at.Right) / 2), int16_t(window.Top + (at.Top + at.Bottom) / 2)};
    uint16_t keys = HeldKeys();
    PostMouseInput(WM_MOUSEMOVE, screen, keys, time);
    PostMouseInput(WM_LBUTTONDOWN, screen, keys | MK_LBUTTON, time);
    PostMouseInput(WM_LBUTTONUP, screen, keys, time);
    Deliver();
    TMenuDropDown* list = form->MenuDropDown();
    // Also refuses the list of another title that was still open.
    if (!list || list->Title() != title)
        throw EAutomationError("The menu " + titleCaption + " did not drop down");
    // The list as it opened: its title may have brought its entries up to date.
    TMenuItem* item = title->Find(itemCaption);
    // Tests for a missing item first, so that Enabled is not called on null. The text is complete
    // before the list is closed, and the error is raised only after that, which leaves no open
    // menu behind to take the script's next click.
    std::string problem = !item              ? "The menu " + titleCaption + " has no item " + itemCaption
                          : !item->Enabled() ? "The menu item " + titleCaption + " > " + itemCaption + " is disabled"
                                             : std::string();
    if (!problem.empty()) {
        // A person who sees no such entry, or a greyed one, closes the list again.
        PostMessage(form->Handle(), WM_CANCELMODE, 0, 0);
        Deliver();
        throw EAutomationError(problem);
    }
    TRect entry = list->ItemRect(title->IndexOf(item));
    // Click takes a gesture time of its own, so this press cannot pair with the one on the title
    // as a double click.
    Click(list, TPoint{int16_t((entry.Left + entry.Right) / 2), int16_t((entry.Top + entry.Bottom) / 2)});
}

// Sends no mouse input, so handlers for clicks do not run; messages that follow from the change of
// focus are delivered before it returns.
void TAutomation::Focus(TControl* control)
{
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (!windowed || !windowed->CanFocus())
        throw EAutomationError(control->Name() + " cannot take the focus");
    windowed->SetFocus();
    Deliver();
}

void TAutomation::Type(const std::string& text)
{
    ActiveForm(); // keys need a form to go to
    for (char c : text)
        PostKeyInput(WM_CHAR, static_cast<unsigned char>(c));
    Deliver();
}

void TAutomation::Key(uint16_t virtualKey, TShiftState shift)
{
    ActiveForm(); // keys need a form to go to
    // Pressed in this order and released in the reverse, so the modifiers enclose the key like
    // nested brackets.
    const std::pair<TShiftStateFlag, uint16_t> modifiers[] = {
        {ssShift, VK_SHIFT}, {ssCtrl, VK_CONTROL}, {ssAlt, VK_MENU}};
    bool alt = shift.Contains(ssAlt);
    // Bit 29 of a key message's data says that Alt is down, and the low bits hold the repeat count
    // of 1. With Alt the key goes down with 0x20000001.
    int32_t altBit = alt ? 1 << 29 : 0;
    for (auto [flag, key] : modifiers)
        if (shift.Contains(flag))
            PostKeyInput(flag == ssAlt ? WM_SYSKEYDOWN : alt ? WM_SYSKEYDOWN : WM_KEYDOWN, key, 1 | altBit);
    PostKeyInput(alt ? WM_SYSKEYDOWN : WM_KEYDOWN, virtualKey, 1 | altBit);
    // The character follows its key-down and comes before the key-up, where a message loop's
    // translation would put it. At most one is posted. Alt with a letter sends the lower-case
    // letter as a system character: Alt+F gives 70 - 65 + 97 = 102, an f.
    if (uint16_t c = ControlCharacterOfKey(virtualKey, shift.Contains(ssCtrl), alt))
        PostKeyInput(WM_CHAR, c, 1);
    else if (virtualKey == VK_SPACE && !alt && !shift.Contains(ssCtrl))
        PostKeyInput(WM_CHAR, ' ', 1); // the space bar types its blank, as a keyboard's does
    else if (alt && virtualKey >= 'A' && virtualKey <= 'Z')
        PostKeyInput(WM_SYSCHAR, uint16_t(virtualKey - 'A' + 'a'), 1 | altBit);
    // Bits 30 and 31 mark a key that was down and is now being released. Without Alt the key goes
    // up with 0xC0000001, with Alt with 0xE0000001.
    constexpr int32_t released = int32_t(3u << 30);
    PostKeyInput(alt ? WM_SYSKEYUP : WM_KEYUP, virtualKey, 1 | altBit | released);
    for (auto it = std::rbegin(modifiers); it != std::rend(modifiers); ++it)
        if (shift.Contains(it->first))
            PostKeyInput(it->first == ssAlt ? WM_KEYUP
                         : alt              ? WM_SYSKEYUP
                                            : WM_KEYUP,
                         it->second, 1 | (it->first == ssAlt ? 0 : altBit) | released);
    Deliver();
}

// Looks only at the form that input goes to, so a message box with another form active over it
// does not count.
TCustomForm* TAutomation::MessageBoxForm() const
{
    TCustomForm* form = ActiveForm();
    if (form->Name() != MessageFormName)
        throw EAutomationError("No message box is open (the active form is " + form->Name() + ")");
    return form;
}

std::string TAutomation::MessageText() const
{
    // A box without such a label gives an empty text; only a missing box is an error.
    TControl* label = ComponentOf(MessageBoxForm(), "Message");
    return label ? label->Caption() : std::string();
}

void TAutomation::Answer(const std::string& button)
{
    TCustomForm* box = MessageBoxForm();
    // Matches the button's component name, not its caption, and ignores case.
    for (int i = 0; i < box->ComponentCount(); ++i)
        if (auto* b = dynamic_cast<TButton*>(box->Components(i)); b && SameText(b->Name(), button)) {
            // The click is delivered at once and may close the box, so the method returns without
            // touching the box again.
            Click(b);
            return;
        }
    throw EAutomationError("The message box has no button " + button);
}

// A graphic control has no window of its own to send to and is asked directly. The message takes
// screen coordinates packed into two 16-bit halves, where a negative one keeps its bits: -5
// travels as 65531.
int TAutomation::HitTest(TControl* control, TPoint at) const
{
    TPoint screen = ScreenPoint(control, at);
    auto* windowed = dynamic_cast<TWinControl*>(control);
    if (!windowed)
        return control->Perform(WM_NCHITTEST, 0, MakeLong(uint16_t(screen.X), uint16_t(screen.Y)));
    return int(SendMessage(windowed->Handle(), WM_NCHITTEST, 0, MakeLong(uint16_t(screen.X), uint16_t(screen.Y))));
}

// Takes messages off the queue one by one until none is left, those that handlers post meanwhile
// included. When a handler throws, the messages behind it stay queued for the next call.
void TAutomation::Deliver()
{
    TMsg msg;
    while (PeekMessage(msg, true))
        DispatchMessage(msg);
}
