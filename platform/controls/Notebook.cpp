/*
 * Implements a stack of pages of which one is shown at a time, plus a string-list view of the page
 * captions. A page joins or leaves through its own SetParent, which calls AddPage or RemovePage;
 * inserting and deleting through the string list goes the same way. FPageList holds the order and
 * FPageIndex the current page, so code that shifts the list must move the index along. While the
 * notebook is loading, the index is merely kept, and Loaded then checks it and shows the page.
 */
#include "platform/controls/ExtCtrls.h"

#include "platform/controls/Forms.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>

// TPage -----------------------------------------------------------------------------------

TPage::TPage(TComponent* AOwner) : TCustomControl(AOwner)
{
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetVisible(false);
    SetAlign(alClient);
}

// Called here because in the base destructors a virtual call no longer reaches TPage::SetParent,
// and the notebook would keep a pointer to the dead page.
TPage::~TPage() { SetParent(nullptr); }

TClass TPage::StaticClassType()
{
    static const TClassInfo info(
        "TPage", "ExtCtrls", TCustomControl::StaticClassType(), FactoryOf<TPage>(),
        TPublishedList()
            .Inherited({"Caption"})
            .Add(Property("Height", IntegerTypeInfo, &TPage::Height, &TPage::SetHeight, NeverStored))
            .Add(Property("TabOrder", TTabOrderTypeInfo, &TPage::TabOrder, &TPage::SetTabOrder, NeverStored))
            .Add(Property("Visible", BooleanTypeInfo, &TPage::Visible, &TPage::SetVisible, NeverStored))
            .Add(Property("Width", IntegerTypeInfo, &TPage::Width, &TPage::SetWidth, NeverStored))
            .List());
    return &info;
}

void TPage::SetParent(TWinControl* parent)
{
    if (parent == Parent())
        return;
    // The old notebook drops the page before the parent changes, and the new one takes it only
    // afterwards, so AddPage gets a page that is already its child.
    if (auto* notebook = dynamic_cast<TNotebook*>(Parent()))
        notebook->RemovePage(this);
    TCustomControl::SetParent(parent);
    if (auto* notebook = dynamic_cast<TNotebook*>(parent))
        notebook->AddPage(this);
}

void TPage::Paint()
{
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
}

// The page names as a string list -----------------------------------------------------------

class TNotebook::TPageAccess : public TStrings {
public:
    explicit TPageAccess(TNotebook* notebook) : FNotebook(notebook) {}
    int Count() const override { return FNotebook->PageCount(); }
    std::string Strings(int index) const override { return Page(index)->Caption(); }
    void SetStrings(int index, const std::string& s) override { Page(index)->SetCaption(s); }
    TObject* Objects(int index) const override { return Page(index); }
    // Page is called for its range check alone. An entry's object is the page itself, and the one
    // passed in is ignored.
    void SetObjects(int index, TObject*) override { Page(index); }
    void Insert(int index, const std::string& s) override
    {
        if (index < 0 || index > Count())
            IndexError(index);
        auto* page = new TPage(FNotebook);
        page->SetCaption(s);
        page->SetParent(FNotebook);
        auto& list = FNotebook->FPageList;
        // SetParent has put the page at the end through AddPage, and the rotation brings it to its
        // place. Inserting X at 1 turns A, B, C, X into A, X, B, C; a current index of 1 then
        // becomes 2, so B stays current.
        std::rotate(list.begin() + index, list.end() - 1, list.end());
        if (FNotebook->FPageIndex >= index && FNotebook->PageCount() > 1)
            ++FNotebook->FPageIndex;
        else if (FNotebook->FPageIndex < 0)
            FNotebook->SetPageIndex(0);
    }
    // The page's destructor takes it out of FPageList, so nothing is erased here; Clear relies on
    // this to end its loop.
    void Delete(int index) override { delete Page(index); }
    void Clear() override
    {
        while (Count() > 0)
            Delete(Count() - 1);
    }
    void Exchange(int index1, int index2) override
    {
        // Both indexes are checked before anything is swapped. The current index then follows its
        // page, so the shown page stays the same and OnPageChanged is not called.
        Page(index1);
        Page(index2);
        auto& list = FNotebook->FPageList;
        std::swap(list[size_t(index1)], list[size_t(index2)]);
        int16_t& current = FNotebook->FPageIndex;
        if (current == index1)
            current = int16_t(index2);
        else if (current == index2)
            current = int16_t(index1);
    }

private:
    TPage* Page(int index) const
    {
        if (index < 0 || index >= Count())
            IndexError(index);
        return FNotebook->FPageList[size_t(index)];
    }
    TNotebook* FNotebook;
};

// TNotebook -----------------------------------------------------------------------------------

TNotebook::TNotebook(TComponent* AOwner) : TCustomControl(AOwner), FAccess(std::make_unique<TPageAccess>(this))
{
    SetControlStyle({csClickEvents, csDoubleClicks});
    SetBounds(0, 0, 150, 150);
    FAccess->Add("Default");
    FDefaultPage = FPageList.front();
}

TNotebook::~TNotebook()
{
    // Pages of a stored form belong to the form; they stop being pages of this notebook.
    while (!FPageList.empty())
        FPageList.back()->SetParent(nullptr);
}

TClass TNotebook::StaticClassType()
{
    static const TClassInfo info(
        "TNotebook", "ExtCtrls", TCustomControl::StaticClassType(), FactoryOf<TNotebook>(),
        TPublishedList()
            .Add(Property("ActivePage", StringTypeInfo, &TNotebook::ActivePage, &TNotebook::SetActivePage, NeverStored))
            .Inherited({"Align", "Color", "Ctl3D", "DragCursor", "DragMode", "Font", "Enabled"})
            .Add(Property("PageIndex", IntegerTypeInfo, &TNotebook::PageIndex, &TNotebook::SetPageIndex,
                          DefaultValue(0)))
            .Add(Property("Pages", TStringsTypeInfo, &TNotebook::Pages, &TNotebook::SetPages, NeverStored))
            .Inherited({"ParentColor", "ParentCtl3D", "ParentFont", "ParentShowHint", "PopupMenu", "ShowHint",
                        "TabOrder", "TabStop", "Visible", "OnClick", "OnDblClick", "OnDragDrop", "OnDragOver",
                        "OnEndDrag", "OnEnter", "OnExit", "OnMouseDown", "OnMouseMove", "OnMouseUp"})
            .Add(EventProperty("OnPageChanged", TNotifyEventTypeInfo, &TNotebook::OnPageChanged))
            .List());
    return &info;
}

TStrings* TNotebook::Pages() const { return FAccess.get(); }

TPage* TNotebook::Page(int index) const
{
    if (index < 0 || index >= PageCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FPageList[size_t(index)];
}

void TNotebook::AddPage(TPage* page)
{
    // The first page a stored form brings replaces the page every notebook starts with.
    if (ComponentState().Contains(csReading) && FDefaultPage && FDefaultPage != page) {
        TPage* standard = FDefaultPage;
        // Cleared before the delete, which comes back to this notebook through RemovePage.
        FDefaultPage = nullptr;
        delete standard;
    }
    FPageList.push_back(page);
    page->SetVisible(false);
}

void TNotebook::RemovePage(TPage* page)
{
    auto at = std::find(FPageList.begin(), FPageList.end(), page);
    if (at == FPageList.end())
        return;
    int index = int(at - FPageList.begin());
    FPageList.erase(at);
    if (page == FDefaultPage)
        FDefaultPage = nullptr;
    if (ComponentState().Contains(csLoading))
        return; // the stored page index counts the stored pages
    if (index == FPageIndex) {
        // Set to -1 first because SetPageIndex ignores an index equal to the current one. With B
        // current in A, B, C, removing B selects index 1 again, now C; removing a current C gives
        // min(2, 1) = 1, which is B.
        FPageIndex = -1;
        if (!FPageList.empty() && !ComponentState().Contains(csDestroying))
            SetPageIndex(int16_t(std::min<int>(index, PageCount() - 1)));
    } else if (index < FPageIndex) {
        --FPageIndex;
    }
}

// Needs a valid index, as none is checked here, and leaves FPageIndex to the caller.
void TNotebook::ShowPage(int index)
{
    TPage* page = FPageList[size_t(index)];
    page->SetAlign(alClient);
    page->SetVisible(true);
    for (TPage* other : FPageList)
        if (other != page)
            other->SetVisible(false);
}

void TNotebook::SetPageIndex(int16_t value)
{
    // The pages may not have arrived yet, so the index is taken unchecked and without showing
    // anything.
    if (ComponentState().Contains(csLoading)) {
        FPageIndex = value;
        return;
    }
    if (value == FPageIndex || value < 0 || value >= PageCount())
        return;
    // The focus must not stay on a page that goes out of sight.
    TCustomForm* form = GetParentForm();
    bool focusInside = false;
    if (form && form->ActiveControl())
        for (TControl* c = form->ActiveControl(); c; c = c->Parent())
            if (c == this)
                focusInside = true;
    // The page is shown before the focus moves, since a control on a hidden page cannot take it.
    // If the page offers no control for the focus, the form's active control is cleared.
    ShowPage(value);
    FPageIndex = value;
    if (focusInside) {
        TPage* page = FPageList[size_t(value)];
        if (TWinControl* first = page->FindNextControl(nullptr, true, true); first && first->CanFocus())
            first->SetFocus();
        else
            form->SetActiveControl(nullptr);
    }
    if (OnPageChanged)
        OnPageChanged(this);
}

std::string TNotebook::ActivePage() const
{
    // The upper bound matters during loading, when FPageIndex may run ahead of the pages read so
    // far.
    if (FPageIndex < 0 || FPageIndex >= PageCount())
        return {};
    return FPageList[size_t(FPageIndex)]->Caption();
}

void TNotebook::SetActivePage(const std::string& value)
{
    int index = FAccess->IndexOf(value);
    if (index >= 0)
        SetPageIndex(int16_t(index));
}

void TNotebook::GetChildren(const std::function<void(TComponent* child)>& proc)
{
    for (TPage* page : FPageList)
        proc(page);
}

void TNotebook::Loaded()
{
    TCustomControl::Loaded();
    // The stored index is tested against the pages that came, with page 0 as the fallback and -1
    // left when there are none. ShowPage is called directly, so this step does not raise
    // OnPageChanged.
    int16_t wanted = FPageIndex;
    FPageIndex = -1;
    if (wanted >= 0 && wanted < PageCount()) {
        ShowPage(wanted);
        FPageIndex = wanted;
    } else if (PageCount() > 0) {
        ShowPage(0);
        FPageIndex = 0;
    }
}
