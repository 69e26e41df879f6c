// The class library's Menus unit: menu items, the main menu a form shows in its frame, and
// the list of a menu bar title dropped below it.
#pragma once

#include "platform/controls/Controls.h"
#include "platform/rtl/Export.h"
#include "platform/rtl/SysUtils.h"

#include <string>
#include <string_view>
#include <vector>

TAMRIX_EXCEPTION_CLASS(EMenuError, Exception);

class TMenu;

// An item of a menu: a title of the menu bar or an entry of a title's list. Its sub-items
// are its children in a stored form; destroying an item destroys them. A caption of "-"
// makes the item a separating line.
class TAMRIX_PLATFORM_EXPORT TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& value);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool value);
    bool Checked() const { return FChecked; }
    void SetChecked(bool value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool value);
    bool IsLine() const { return FCaption == "-"; }
    // The identifier that WM_COMMAND carries for the item: unique in the process, never 0.
    uint16_t Command() const { return FCommand; }

    int Count() const { return int(FItems.size()); }
    // EListError for an index out of range.
    TMenuItem* Items(int index) const;
    TMenuItem* Parent() const { return FParent; }
    void Add(TMenuItem* item) { Insert(Count(), item); }
    // EMenuError for an item that has a parent already or for this item itself.
    void Insert(int index, TMenuItem* item);
    void Remove(TMenuItem* item);
    int IndexOf(const TMenuItem* item) const;
    // The visible sub-item whose caption, without its "&" marker, is caption; nullptr when none.
    TMenuItem* Find(std::string_view caption) const;
    // This item or a sub-item, at any depth, that carries command; nullptr when none.
    TMenuItem* FindItem(uint16_t command);

    // What choosing the item does: its OnClick.
    virtual void Click();

    void GetChildren(const std::function<void(TComponent* child)>& proc) override;
    bool HasParent() const override { return true; }
    TComponent* GetParentComponent() const override;
    void SetParentComponent(TComponent* value) override;

    TNotifyEvent OnClick;

private:
    friend class TMenu;
    void Changed();
    TMenu* RootMenu() const;

    std::string FCaption;
    bool FEnabled = true, FChecked = false, FVisible = true;
    uint16_t FCommand;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    TMenu* FMenu = nullptr; // set on a menu's root item only
};

// A menu: the root item, unnamed and owned by the menu, holds the menu's items.
class TAMRIX_PLATFORM_EXPORT TMenu : public TComponent {
public:
    explicit TMenu(TComponent* AOwner);
    ~TMenu() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TMenuItem* Items() const { return FItems; }
    // Clicks the item of a WM_COMMAND's identifier; false when no item of this menu has it.
    bool DispatchCommand(uint16_t command);

    void GetChildren(const std::function<void(TComponent* child)>& proc) override;

protected:
    friend class TMenuItem;
    // An item of the menu changed, was added or went.
    virtual void MenuChanged() {}

private:
    TMenuItem* FItems;
};

class TCustomForm;

// The menu bar of a form (its Menu property).
class TAMRIX_PLATFORM_EXPORT TMainMenu : public TMenu {
public:
    explicit TMainMenu(TComponent* AOwner) : TMenu(AOwner) {}
    ~TMainMenu() override;
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // The form that shows the menu; nullptr while none does.
    TCustomForm* Form() const { return FForm; }

protected:
    void MenuChanged() override;

private:
    friend class TCustomForm;
    TCustomForm* FForm = nullptr;
};

inline constexpr TTypeInfo TMainMenuTypeInfo{
    tkClass, "TMainMenu", "Menus", otSLong, 0, 0, {}, nullptr, &TMainMenu::StaticClassType};

// The font menus are drawn in.
void AssignMenuFont(TFont* font);
// The titles of a menu bar laid out in bar, left to right: one rectangle per item of the
// menu, empty for an invisible one.
std::vector<TRect> MenuBarLayout(TCanvas* canvas, const TMenu* menu, const TRect& bar);

// The list of a menu bar title, dropped below it on the form while it is open. It holds the
// mouse: releasing the button on an enabled item chooses it (WM_COMMAND to the form), a press
// anywhere else closes the list (WM_CANCELMODE to the form). The form destroys it.
class TAMRIX_PLATFORM_EXPORT TMenuDropDown : public TCustomControl {
public:
    TMenuDropDown(TCustomForm* form, TMenuItem* title);
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    TMenuItem* Title() const { return FTitle; }
    // Where the title's sub-item of that index lies, in client coordinates; empty for an
    // invisible item.
    TRect ItemRect(int index) const;
    // The sub-item under the mouse (or reached with the arrow keys), -1 when none.
    int Highlighted() const { return FHighlighted; }
    // Highlights the next (step 1) or previous (-1) shown entry that is not a line, round
    // the list.
    void MoveHighlight(int step);
    // Chooses the highlighted entry, when it is enabled.
    void ChooseHighlighted();
    // Chooses the shown, enabled entry with that accelerator; false when none has it.
    bool ChooseAccel(char character);
    bool CanFocus() const override { return false; }

protected:
    void Dispatch(TMessage& message) override;
    void Paint() override;

private:
    int ItemAt(TPoint point) const;
    void Highlight(int index);
    void Choose(int index);

    TCustomForm* FForm;
    TMenuItem* FTitle;
    int FHighlighted = -1;
};
