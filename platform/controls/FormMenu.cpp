// A form's main menu: the bar in its frame, the lists that drop from its titles, and the
// keys that move through an open list.
#include "platform/controls/Forms.h"

#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"

#include <vector>

// The menu bar, in window coordinates: the frame's strip between the caption and the
// client area.
TRect TCustomForm::MenuBarRect() const
{
    if (!FMenu)
        return {};
    TRect frame = Frame();
    // Frame counts the bar in its top thickness, so the bar is the last strip above the client
    // area: with an edge of 4, a caption of 20 and a bar of 18, the top is 42 and the bar runs
    // from 24 to 42.
    return TRect{frame.Left, frame.Top - GetSystemMetrics(SM_CYMENU), Width() - frame.Right, frame.Top};
}

// The link is kept on both sides, FMenu here and FForm in the menu, and a menu belongs to one form
// at a time: one in use elsewhere is first taken off that form. A form being destroyed just lets
// go of its menu.
void TCustomForm::SetMenu(TMainMenu* value)
{
    if (value == FMenu)
        return;
    CloseMenu();
    if (FMenu)
        FMenu->FForm = nullptr;
    if (value && value->FForm)
        value->FForm->SetMenu(nullptr);
    if (ComponentState().Contains(csDestroying)) {
        FMenu = nullptr;
        return;
    }
    // Taken before FMenu changes, because Frame depends on it. The window then grows or shrinks
    // around an unchanged client area: adding a bar of 18 to a window 228 high makes it 246.
    TRect client = ClientRect();
    FMenu = value;
    if (FMenu)
        FMenu->FForm = this;
    UpdateWindowStyle();
    TRect frame = Frame();
    SetBounds(Left(), Top(), int16_t(client.Width() + frame.Left + frame.Right),
              int16_t(client.Height() + frame.Top + frame.Bottom));
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr);
}

void TCustomForm::MenuChanged()
{
    // An item that went may be the open list's.
    CloseMenu();
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr);
}

TRect TCustomForm::MenuTitleRect(int index)
{
    if (!FMenu || index < 0 || index >= FMenu->Items()->Count())
        return {};
    // A scratch bitmap supplies a canvas for measuring, so titles can be located without painting
    // the window. The layout is indexed like the menu's items.
    TBitmap measure;
    return MenuBarLayout(measure.Canvas(), FMenu, MenuBarRect())[size_t(index)];
}

void TCustomForm::OpenMenu(int index, bool highlightFirst)
{
    CloseMenu();
    TMenuItem* title = FMenu->Items()->Items(index);
    if (!title->Enabled())
        return;
    if (title->Count() == 0) {
        // A title without entries acts as a command. It is posted, so its handler runs after the
        // current message is done with.
        PostMessage(Handle(), WM_COMMAND, title->Command(), 0);
        return;
    }
    // A title's OnClick runs as its list opens, so that its entries can be brought up to date.
    title->Click();
    // The OnClick handler may have removed the menu, moved this title or emptied it, so all three
    // are checked again before a list is built.
    if (!FMenu || FMenu->Items()->IndexOf(title) != index || title->Count() == 0)
        return;
    TRect at = MenuTitleRect(index);
    auto* list = new TMenuDropDown(this, title);
    FMenuDropDown = list;
    TRect frame = Frame();
    // Title rectangles are in window coordinates and a child's position is in client coordinates,
    // hence the subtraction; top 0 puts the list right under the bar.
    list->SetLeft(int16_t(at.Left - frame.Left));
    list->SetTop(0);
    list->SetParent(this);
    BringWindowToTop(list->Handle());
    // With the capture, mouse messages reach the list even when the pointer is outside it.
    SetCapture(list->Handle());
    if (highlightFirst)
        list->MoveHighlight(1);
    InvalidateRect(Handle(), nullptr);
}

// Answers true once a title matches, even if OpenMenu posts a command instead of opening a list.
bool TCustomForm::OpenMenuWithAccel(char character)
{
    if (!FMenu)
        return false;
    for (int i = 0; i < FMenu->Items()->Count(); ++i) {
        TMenuItem* title = FMenu->Items()->Items(i);
        if (title->Visible() && title->Enabled() && IsAccel(character, title->Caption())) {
            OpenMenu(i, true);
            return true;
        }
    }
    return false;
}

bool TCustomForm::MenuListKey(uint16_t key)
{
    TMenuDropDown* list = FMenuDropDown;
    if (!list)
        return false;
    int titles = FMenu ? FMenu->Items()->Count() : 0;
    // An index of -1, for a title no longer in the menu, keeps the Left and Right loop from
    // running.
    int title = FMenu ? FMenu->Items()->IndexOf(list->Title()) : -1;
    switch (key) {
    case VK_ESCAPE: CloseMenu(); return true;
    case VK_UP:
    case VK_DOWN: list->MoveHighlight(key == VK_DOWN ? 1 : -1); return true;
    case VK_RETURN: list->ChooseHighlighted(); return true;
    case VK_LEFT:
    case VK_RIGHT: {
        // The neighbouring title that is shown and enabled, round the bar.
        int step = key == VK_RIGHT ? 1 : -1;
        for (int n = 1; title >= 0 && n < titles; ++n) {
            // The remainder of a negative number is negative in C++, so titles is added and the
            // remainder taken again: from title 0 of 4, Left gives -1, then 3.
            int i = ((title + step * n) % titles + titles) % titles;
            TMenuItem* other = FMenu->Items()->Items(i);
            if (other->Visible() && other->Enabled()) {
                // OpenMenu deletes the current list, so list must not be used after this call.
                OpenMenu(i, true);
                break;
            }
        }
        return true;
    }
    default: return false;
    }
}

void TCustomForm::MenuListChar(char character, bool alt)
{
    TMenuDropDown* list = FMenuDropDown;
    if (!list)
        return;
    // The open list has first claim on the letter; the bar's titles are tried only with Alt.
    if (list->ChooseAccel(character))
        return;
    if (alt)
        OpenMenuWithAccel(character);
}

void TCustomForm::CloseMenu()
{
    TMenuDropDown* list = FMenuDropDown;
    if (!list)
        return;
    // Cleared before the delete, so code that runs during the destruction finds no open list.
    FMenuDropDown = nullptr;
    delete list;
    if (HandleAllocated())
        InvalidateRect(Handle(), nullptr);
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    TWinControl::Notification(component, operation);
    // Covers a list that is destroyed by some way other than CloseMenu, which would leave a
    // dangling pointer.
    if (operation == opRemove && component == FMenuDropDown)
        FMenuDropDown = nullptr;
}

void TCustomForm::WMNCHitTest(TWMNCHitTest& message)
{
    TWinControl::WMNCHitTest(message);
    intptr_t hit = message.Result();
    if (!FMenu || (hit != HTBORDER && hit != HTCAPTION && hit != HTSYSMENU))
        return;
    // With a bar below it the caption is no longer at the frame's lower edge.
    TRect window = GetWindowRect(Handle());
    // Hit positions arrive in screen coordinates, while MenuBarRect counts from the window's
    // corner.
    int x = message.XPos() - window.Left, y = message.YPos() - window.Top;
    TRect bar = MenuBarRect();
    int captionTop = bar.Top - GetSystemMetrics(SM_CYCAPTION);
    if (bar.Contains(x, y))
        message.SetResult(HTMENU);
    else if (FBorderStyle != bsNone && y >= captionTop && y < bar.Top && x >= bar.Left && x < bar.Right)
        message.SetResult(
            FBorderIcons.Contains(biSystemMenu) && x < bar.Left + GetSystemMetrics(SM_CXSIZE) ? HTSYSMENU : HTCAPTION);
    else
        message.SetResult(HTBORDER);
}

void TCustomForm::PaintMenuBar(TCanvas& canvas)
{
    TRect bar = MenuBarRect();
    canvas.SetClipRect(bar);
    canvas.Brush()->SetColor(clMenu);
    canvas.FillRect(bar);
    // The line between the bar and the client area.
    canvas.Pen()->SetColor(clWindowFrame);
    canvas.MoveTo(bar.Left, bar.Bottom - 1);
    canvas.LineTo(bar.Right, bar.Bottom - 1);
    // The layout gets one row less than the bar, so an open title's highlight does not cover the
    // line drawn at the bottom.
    std::vector<TRect> titles = MenuBarLayout(&canvas, FMenu, TRect{bar.Left, bar.Top, bar.Right, bar.Bottom - 1});
    for (size_t i = 0; i < titles.size(); ++i) {
        if (titles[i].IsEmpty())
            continue;
        TMenuItem* item = FMenu->Items()->Items(int(i));
        bool open = FMenuDropDown && FMenuDropDown->Title() == item;
        if (open) {
            canvas.Brush()->SetColor(clHighlight);
            canvas.FillRect(titles[i]);
        }
        canvas.Font()->SetColor(!item->Enabled() ? clGrayText : open ? clHighlightText : clMenuText);
        // A clear brush lets the text stand on the highlight or menu colour already there; the
        // solid style is put back for the next title's fill.
        canvas.Brush()->SetStyle(bsClear);
        int top = titles[i].Top + (titles[i].Height() - canvas.TextHeight("0")) / 2;
        DrawAccelText(&canvas, titles[i].Left + 8, top, item->Caption());
        canvas.Brush()->SetStyle(bsSolid);
    }
}
