/*
 * Edits several modules in one memo, with a tab for each. FModules and the tabs run in the same
 * order, and FShown is the index of the page in the memo, -1 for none. While a page is shown the
 * memo holds its current lines, so StoreActive copies them back before the page changes and
 * ShowActive then fills the memo anew. A module's Text keeps the bytes last loaded or saved, which
 * ModuleText compares with the lines.
 */
#include "host/EditorWindow.h"

#include "platform/classes/FieldTable.h"
#include "platform/classes/MethodTable.h"

namespace {

std::vector<std::string> LinesOf(const TStrings& strings)
{
    std::vector<std::string> lines;
    for (int i = 0; i < strings.Count(); ++i)
        lines.push_back(strings.Strings(i));
    return lines;
}

std::vector<std::string> LinesOf(const std::string& text)
{
    TStringList list;
    list.SetText(text);
    return LinesOf(list);
}

bool EndsWithLineBreak(const std::string& text)
{
    return !text.empty() && (text.back() == '\n' || text.back() == '\r');
}

} // namespace

TClass TEditorWindow::StaticClassType()
{
    static const TClassInfo info("TEditorWindow", "EditorWindow", TForm::StaticClassType(), FactoryOf<TEditorWindow>(),
                                 {});
    // The comma expression makes the registration part of initialising a local static, so it runs
    // once, on the first call.
    static const bool methods = (RegisterMethods(&info, {Method("TabsChange", &TEditorWindow::TabsChange),
                                                         Method("FormCloseQuery", &TEditorWindow::FormCloseQuery)}),
                                 true);
    static const bool fields =
        (RegisterFields(&info, {Field("Tabs", &TEditorWindow::FTabs), Field("Source", &TEditorWindow::FSource)}), true);
    (void)methods;
    (void)fields;
    return &info;
}

TEditorModule& TEditorWindow::Module(int index)
{
    if (index < 0 || index >= ModuleCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FModules[size_t(index)];
}

int TEditorWindow::IndexOf(const std::string& name) const
{
    for (int i = 0; i < ModuleCount(); ++i)
        if (FModules[size_t(i)].Name == name)
            return i;
    return -1;
}

void TEditorWindow::StoreActive()
{
    const int active = ActiveIndex();
    if (active < 0)
        return;
    TEditorModule& module = FModules[size_t(active)];
    module.Lines = LinesOf(*Source()->Lines());
    // Joined with the old flag, so a page edited earlier stays modified after a later visit
    // without edits.
    module.Modified = module.Modified || Source()->Modified();
    Source()->SetModified(false);
}

void TEditorWindow::ShowActive()
{
    const int active = ActiveIndex();
    TMemo* source = Source();
    source->Lines()->BeginUpdate();
    source->Lines()->Clear();
    if (active >= 0)
        for (const std::string& line : FModules[size_t(active)].Lines)
            source->Lines()->Add(line);
    source->Lines()->EndUpdate();
    source->SetCaret(0, 0);
    source->SetTopRow(0);
    source->SetModified(false);
    SetCaption(active >= 0 ? "Editor - " + FModules[size_t(active)].Name : "Editor");
}

void TEditorWindow::SetActiveIndex(int index)
{
    if (index < -1 || index >= ModuleCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    if (index == FShown)
        return;
    // The old page must be stored before FShown moves, or its lines would land in the new module.
    // FShown is set before the tabs, so a TabsChange that brings the same index back ends at the
    // test above.
    StoreActive();
    FShown = index;
    Tabs()->SetTabIndex(int16_t(index));
    ShowActive();
}

void TEditorWindow::AddModule(TEditorModule module, bool show)
{
    module.Lines = LinesOf(module.Text);
    FModules.push_back(std::move(module));
    Tabs()->Tabs()->Add(FModules.back().Name);
    // The first module goes into the memo even without show, but the window is then not brought
    // up.
    if (show || ActiveIndex() < 0)
        SetActiveIndex(ModuleCount() - 1);
    if (show) {
        Show();
        BringWindowToTop(Handle());
        SetActiveWindow(Handle());
    }
}

void TEditorWindow::RemoveModule(int index)
{
    // Called for its range check alone, so a bad index throws before anything changes.
    Module(index);
    StoreActive();
    FModules.erase(FModules.begin() + index);
    Tabs()->Tabs()->Delete(index);
    // The page that was shown stays shown, or its neighbour takes its place.
    if (FShown > index || FShown >= ModuleCount())
        --FShown;
    // With the last of three pages shown (2), removing page 0 has moved FShown to 1, still the
    // same module; removing page 2 also gives 1, its neighbour. Removing a shown page 1 keeps 1,
    // where the next module has moved in, and removing the only page gives -1.
    Tabs()->SetTabIndex(int16_t(FShown));
    ShowActive();
    if (ModuleCount() == 0)
        Hide();
}

bool TEditorWindow::Modified(int index)
{
    // Edits to the shown page are flagged only in the memo until StoreActive passes the flag to
    // the module.
    return Module(index).Modified || (index == ActiveIndex() && Source()->Modified());
}

std::string TEditorWindow::ModuleText(int index)
{
    TEditorModule& module = Module(index);
    const std::vector<std::string> lines = index == ActiveIndex() ? LinesOf(*Source()->Lines()) : module.Lines;
    // Unchanged lines keep the bytes they came with, line breaks and all.
    if (lines == LinesOf(module.Text))
        return module.Text;
    // Edited text is joined with CR LF throughout, even if it came with LF alone.
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\r\n" : "") + lines[i];
    if (EndsWithLineBreak(module.Text) && !lines.empty())
        text += "\r\n";
    return text;
}

void TEditorWindow::ModuleSaved(int index, const std::filesystem::path& file, const std::string& text)
{
    TEditorModule& module = Module(index);
    module.File = file;
    module.Saved = true;
    // This must be the text as it was saved, since ModuleText takes it as the unchanged state from
    // now on.
    module.Text = text;
    module.Modified = false;
    if (index == ActiveIndex())
        Source()->SetModified(false);
}

// A press moved the tabs to another page; the memo follows.
void TEditorWindow::TabsChange(TObject*) { SetActiveIndex(Tabs()->TabIndex()); }

// Without an OnCanClose handler the window may close.
void TEditorWindow::FormCloseQuery(TObject*, bool& CanClose) { CanClose = !OnCanClose || OnCanClose(); }
