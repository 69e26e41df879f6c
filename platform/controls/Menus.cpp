/*
 * Implements a tree of menu items and the window that lists one title's entries. A change to an
 * item climbs the parent links to the root item, whose menu passes it on, a main menu to the form
 * showing it. The drop-down list reads its entries from the title item and turns mouse positions
 * and accelerator characters into a WM_COMMAND posted to the form. That message carries the item's
 * number, by which DispatchCommand finds the item again and clicks it. A deleted item takes its
 * subtree along and unlinks itself from its parent.
 */
#include "platform/controls/Menus.h"

#include "platform/controls/Forms.h"
#include "platform/win/SystemMetrics.h"

#include <algorithm>

EMenuError::~EMenuError() = default;

namespace {

// Space before and after a title's text on the bar, and around an entry's text in a list.
constexpr int TitleMargin = 8;
constexpr int EntryMargin = 20;
constexpr int LineHeight = 8;

uint16_t NextCommand()
{
    static uint16_t last = 0;
    // The counter wraps from 65535 to 0, and the second increment then steps on to 1, so 0 is
    // never handed out.
    if (++last == 0)
        ++last;
    return last;
}

int EntryHeight() { return GetSystemMetrics(SM_CYMENU); }

} // namespace

// TMenuItem ---------------------------------------------------------------------------

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner), FCommand(NextCommand()) {}

TMenuItem::~TMenuItem()
{
    Destroying();
    // Each deleted sub-item takes itself out of FItems through Remove, which is what ends the
    // loop.
    while (!FItems.empty())
        delete FItems.back();
    if (FParent)
        FParent->Remove(this);
}

TClass TMenuItem::StaticClassType()
{
    static const TClassInfo info(
        "TMenuItem", "Menus", TComponent::StaticClassType(), FactoryOf<TMenuItem>(),
        {Property("Caption", TCaptionTypeInfo, &TMenuItem::Caption, &TMenuItem::SetCaption),
         Property("Checked", BooleanTypeInfo, &TMenuItem::Checked, &TMenuItem::SetChecked, DefaultValue(0)),
         Property("Enabled", BooleanTypeInfo, &TMenuItem::Enabled, &TMenuItem::SetEnabled, DefaultValue(1)),
         Property("Visible", BooleanTypeInfo, &TMenuItem::Visible, &TMenuItem::SetVisible, DefaultValue(1)),
         EventProperty("OnClick", TNotifyEventTypeInfo, &TMenuItem::OnClick)});
    return &info;
}

void TMenuItem::SetCaption(const std::string& value)
{
    // The cut comes before the comparison, so a text that differs only after its 255th byte counts
    // as no change.
    std::string caption = value.substr(0, 255);
    if (caption == FCaption)
        return;
    FCaption = caption;
    Changed();
}

void TMenuItem::SetEnabled(bool value)
{
    if (value == FEnabled)
        return;
    FEnabled = value;
    Changed();
}

void TMenuItem::SetChecked(bool value)
{
    if (value == FChecked)
        return;
    FChecked = value;
    Changed();
}

void TMenuItem::SetVisible(bool value)
{
    if (value == FVisible)
        return;
    FVisible = value;
    Changed();
}

TMenuItem* TMenuItem::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FItems[size_t(index)];
}

void TMenuItem::Insert(int index, TMenuItem* item)
{
    if (!item || item == this || item->FParent)
        throw EMenuError("Menu inserted twice");
    // An item without a parent may still be the top of the tree this item hangs in. If A holds B,
    // inserting A into B walks from B up to A and throws; a cycle would keep RootMenu from ending.
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == item)
            throw EMenuError("Menu inserted into itself");
    // An index out of range goes to the nearest end: with 3 entries, 10 becomes 3 and appends.
    index = std::clamp(index, 0, Count());
    FItems.insert(FItems.begin() + index, item);
    item->FParent = this;
    Changed();
}

// Unlinks the item without deleting it. An item that is not a direct sub-item is ignored, and no
// change is reported.
void TMenuItem::Remove(TMenuItem* item)
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    item->FParent = nullptr;
    Changed();
}

int TMenuItem::IndexOf(const TMenuItem* item) const
{
    auto it = std::find(FItems.begin(), FItems.end(), item);
    return it == FItems.end() ? -1 : int(it - FItems.begin());
}

TMenuItem* TMenuItem::Find(std::string_view caption) const
{
    for (TMenuItem* item : FItems)
        if (item->FVisible && !item->IsLine() && StripAccelChars(item->FCaption) == caption)
            return item;
    return nullptr;
}

TMenuItem* TMenuItem::FindItem(uint16_t command)
{
    if (FCommand == command)
        return this;
    for (TMenuItem* item : FItems)
        if (TMenuItem* found = item->FindItem(command))
            return found;
    return nullptr;
}

void TMenuItem::Click()
{
    if (FEnabled && OnClick)
        OnClick(this);
}

void TMenuItem::GetChildren(const std::function<void(TComponent* child)>& proc)
{
    for (TMenuItem* item : FItems)
        proc(item);
}

TComponent* TMenuItem::GetParentComponent() const
{
    // The root item is internal to the menu, so top-level items name the menu as their parent.
    // SetParentComponent does the reverse and puts an item given a menu under that menu's root.
    if (FParent && FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* value)
{
    // Insert refuses an item that still has a parent, so the old link goes first. A value that is
    // neither a menu nor an item leaves this one without a parent.
    if (FParent)
        FParent->Remove(this);
    if (auto* menu = dynamic_cast<TMenu*>(value))
        menu->Items()->Add(this);
    else if (auto* item = dynamic_cast<TMenuItem*>(value))
        item->Add(this);
}

TMenu* TMenuItem::RootMenu() const
{
    const TMenuItem* root = this;
    while (root->FParent)
        root = root->FParent;
    return root->FMenu;
}

void TMenuItem::Changed()
{
    // An item being destroyed loses its sub-items one by one; without this test each removal could
    // reach the menu.
    if (ComponentState().Contains(csDestroying))
        return;
    if (TMenu* menu = RootMenu(); menu && !menu->ComponentState().Contains(csDestroying))
        menu->MenuChanged();
}

// TMenu -------------------------------------------------------------------------------

TMenu::TMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) { FItems->FMenu = this; }

TMenu::~TMenu()
{
    Destroying();
    // The root goes first, while the menu is still whole for what its items tell it.
    TMenuItem* root = FItems;
    FItems = nullptr;
    // With FMenu cleared on the root, RootMenu gives nullptr and removals below it no longer call
    // back into this menu.
    root->FMenu = nullptr;
    delete root;
}

TClass TMenu::StaticClassType()
{
    static const TClassInfo info("TMenu", "Menus", TComponent::StaticClassType(), FactoryOf<TMenu>(), {});
    return &info;
}

bool TMenu::DispatchCommand(uint16_t command)
{
    TMenuItem* item = FItems->FindItem(command);
    // The root has a number of its own but is no entry, so it counts as not found. A disabled item
    // still gives true, though Click does nothing for it.
    if (!item || item == FItems)
        return false;
    item->Click();
    return true;
}

void TMenu::GetChildren(const std::function<void(TComponent* child)>& proc) { FItems->GetChildren(proc); }

// TMainMenu ---------------------------------------------------------------------------

TMainMenu::~TMainMenu()
{
    // Done before the base destructor deletes the items, so the form lets go of the menu while it
    // is still whole.
    if (FForm)
        FForm->SetMenu(nullptr);
}

TClass TMainMenu::StaticClassType()
{
    static const TClassInfo info("TMainMenu", "Menus", TMenu::StaticClassType(), FactoryOf<TMainMenu>(), {});
    return &info;
}

void TMainMenu::MenuChanged()
{
    if (FForm)
        FForm->MenuChanged();
}

// Layout ------------------------------------------------------------------------------

void AssignMenuFont(TFont* font)
{
    font->SetName("MS Sans Serif");
    font->SetSize(8);
    font->SetStyle({});
    font->SetColor(clMenuText);
}

std::vector<TRect> MenuBarLayout(TCanvas* canvas, const TMenu* menu, const TRect& bar)
{
    std::vector<TRect> titles;
    AssignMenuFont(canvas->Font());
    int x = bar.Left;
    for (int i = 0; i < menu->Items()->Count(); ++i) {
        TMenuItem* item = menu->Items()->Items(i);
        if (!item->Visible()) {
            // The empty rectangle keeps the result in step with the item indexes; x stays put, so
            // the next title closes the gap.
            titles.push_back(TRect{});
            continue;
        }
        int width = canvas->TextWidth(StripAccelChars(item->Caption())) + 2 * TitleMargin;
        titles.push_back(TRect{x, bar.Top, x + width, bar.Bottom});
        x += width;
    }
    return titles;
}

// TMenuDropDown -----------------------------------------------------------------------

TMenuDropDown::TMenuDropDown(TCustomForm* form, TMenuItem* title) : TCustomControl(form), FForm(form), FTitle(title)
{
    SetControlStyle({csCaptureMouse, csOpaque});
    AssignMenuFont(Font());
    SetParentFont(false);
    // Only visible entries count, and the widest sets the width. With a widest text of 60, two
    // entries 19 high and one line, the list becomes 60 + 40 + 2 = 102 wide and 38 + 8 + 2 = 48
    // high.
    int width = 0, height = 0;
    for (int i = 0; i < title->Count(); ++i) {
        TMenuItem* item = title->Items(i);
        if (!item->Visible())
            continue;
        width = std::max(width, Canvas()->TextWidth(StripAccelChars(item->Caption())));
        height += item->IsLine() ? LineHeight : EntryHeight();
    }
    // The frame's line on each side.
    SetBounds(0, 0, int16_t(width + 2 * EntryMargin + 2), int16_t(height + 2));
}

TClass TMenuDropDown::StaticClassType()
{
    static const TClassInfo info("TMenuDropDown", "Menus", TCustomControl::StaticClassType(),
                                 FactoryOf<TMenuDropDown>(), {});
    return &info;
}

// Adds up the heights of the visible entries, starting at 1 to clear the frame. The heights must
// match those the constructor summed, or the entries would no longer fill the list exactly. An
// index out of range gives an empty rectangle.
TRect TMenuDropDown::ItemRect(int index) const
{
    int y = 1;
    for (int i = 0; i < FTitle->Count(); ++i) {
        TMenuItem* item = FTitle->Items(i);
        if (!item->Visible()) {
            if (i == index)
                return {};
            continue;
        }
        int height = item->IsLine() ? LineHeight : EntryHeight();
        if (i == index)
            return TRect{1, y, Width() - 1, y + height};
        y += height;
    }
    return {};
}

int TMenuDropDown::ItemAt(TPoint point) const
{
    for (int i = 0; i < FTitle->Count(); ++i)
        if (ItemRect(i).Contains(point.X, point.Y))
            return i;
    return -1;
}

void TMenuDropDown::Highlight(int index)
{
    if (index >= 0 && FTitle->Items(index)->IsLine())
        index = -1;
    if (index == FHighlighted)
        return;
    FHighlighted = index;
    Invalidate();
}

void TMenuDropDown::MoveHighlight(int step)
{
    int count = FTitle->Count();
    if (count == 0)
        return;
    // With nothing highlighted the start lies just outside the list, so a step down tries entry 0
    // first and a step up the last one.
    int start = FHighlighted >= 0 ? FHighlighted : (step > 0 ? -1 : count);
    for (int n = 1; n <= count; ++n) {
        // In C++ % keeps the sign, hence the added count: from 0 with step -1 and 3 entries, -1 %
        // 3 is -1, and adding 3 gives 2, the last entry. After count tries the loop ends, so a
        // list of nothing but lines leaves the highlight as it was.
        int i = ((start + step * n) % count + count) % count;
        TMenuItem* item = FTitle->Items(i);
        if (item->Visible() && !item->IsLine()) {
            Highlight(i);
            return;
        }
    }
}

void TMenuDropDown::Choose(int index)
{
    TMenuItem* item = index >= 0 && index < FTitle->Count() ? FTitle->Items(index) : nullptr;
    // Posted, not sent, so the form acts on the command only after this call has returned. A
    // disabled entry can be highlighted, but choosing it does nothing.
    if (item && item->Visible() && item->Enabled() && !item->IsLine())
        PostMessage(FForm->Handle(), WM_COMMAND, item->Command(), 0);
}

void TMenuDropDown::ChooseHighlighted() { Choose(FHighlighted); }

bool TMenuDropDown::ChooseAccel(char character)
{
    for (int i = 0; i < FTitle->Count(); ++i) {
        TMenuItem* item = FTitle->Items(i);
        if (item->Visible() && item->Enabled() && !item->IsLine() && IsAccel(character, item->Caption())) {
            Highlight(i);
            Choose(i);
            return true;
        }
    }
    return false;
}

void TMenuDropDown::Dispatch(TMessage& message)
{
    switch (message.Msg) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: {
        // With the mouse captured, positions outside the list arrive too, negative when left of it
        // or above. The cast restores the sign: 0xFFFB becomes -5.
        TPoint at{int16_t(message.LParamLo()), int16_t(message.LParamHi())};
        int index = ItemAt(at);
        bool inside = ClientRect().Contains(at.X, at.Y);
        Highlight(index);
        bool press = message.Msg == WM_LBUTTONDOWN || message.Msg == WM_LBUTTONDBLCLK || message.Msg == WM_RBUTTONDOWN;
        bool release = message.Msg == WM_LBUTTONUP || message.Msg == WM_RBUTTONUP;
        if (press && !inside) {
            PostMessage(FForm->Handle(), WM_CANCELMODE, 0, 0);
        } else if (release) {
            // Released on an entry it chooses it; elsewhere (the release of the press that
            // opened the list, or on a line) the list stays open.
            Choose(index);
        }
        // The list keeps the mouse while it is open, whatever the press or release.
        if (HandleAllocated() && GetCapture() != Handle())
            SetCapture(Handle());
        return;
    }
    default: TCustomControl::Dispatch(message);
    }
}

void TMenuDropDown::Paint()
{
    TCanvas* canvas = Canvas();
    TRect r = ClientRect();
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Brush()->SetColor(clMenu);
    canvas->Rectangle(r);
    canvas->Font()->Assign(Font());
    for (int i = 0; i < FTitle->Count(); ++i) {
        TMenuItem* item = FTitle->Items(i);
        TRect entry = ItemRect(i);
        if (entry.IsEmpty())
            continue;
        if (item->IsLine()) {
            int mid = (entry.Top + entry.Bottom) / 2;
            canvas->Pen()->SetColor(clWindowFrame);
            canvas->MoveTo(entry.Left, mid);
            canvas->LineTo(entry.Right, mid);
            continue;
        }
        bool lit = i == FHighlighted;
        canvas->Brush()->SetColor(lit ? clHighlight : clMenu);
        canvas->FillRect(entry);
        // Grey wins over the highlight: a disabled entry under the mouse gets the lit background
        // but keeps clGrayText.
        canvas->Font()->SetColor(!item->Enabled() ? clGrayText : lit ? clHighlightText : clMenuText);
        // The clear brush keeps the text from filling its own background; the style goes back to
        // solid once the entry is drawn.
        canvas->Brush()->SetStyle(bsClear);
        int textTop = entry.Top + (entry.Height() - canvas->TextHeight("0")) / 2;
        if (item->Checked()) {
            // A tick before the text, in the text's colour.
            int x = entry.Left + 5, y = (entry.Top + entry.Bottom) / 2;
            canvas->Pen()->SetColor(canvas->Font()->Color());
            // Two passes one pixel apart thicken the stroke. It starts 5 inside the entry and
            // spans 9, which fits in the margin left of the text.
            for (int d = 0; d < 2; ++d) {
                canvas->MoveTo(x, y - 1 + d);
                canvas->LineTo(x + 3, y + 2 + d);
                canvas->LineTo(x + 9, y - 4 + d);
            }
        }
        DrawAccelText(canvas, entry.Left + EntryMargin - 1, textTop, item->Caption());
        canvas->Brush()->SetStyle(bsSolid);
    }
}
