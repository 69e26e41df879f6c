// The editor: a page for each open module, chosen by its tab, its text in the memo below.
// What a page holds is saved byte for byte: the text as it came, or the edited lines joined
// by CR LF.
#pragma once

#include "host/ModuleTabs.h"
#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct TEditorModule {
    std::string Name;
    std::filesystem::path File; // where the module is saved; empty while it has no file
    bool Saved = false;         // File holds what this IDE wrote there
    bool AddToProject = false;  // the first save puts the module into the project's uses clause
    bool Modified = false;
    std::string Text;               // the bytes as opened or last saved
    std::string HandedOver;         // what an expert handed over, remembered once saved in the project folder
    std::vector<std::string> Lines; // the page's lines while another page is shown
};

class TEditorWindow : public TForm {
public:
    explicit TEditorWindow(TComponent* AOwner) : TForm(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Whether the window may close (every modified module asked about), set by its owner;
    // true when unset.
    std::function<bool()> OnCanClose;

    int ModuleCount() const { return int(FModules.size()); }
    // EListError beyond the pages.
    TEditorModule& Module(int index);
    // The page of that name, -1 when none.
    int IndexOf(const std::string& name) const;
    // The page shown, -1 when there is none.
    int ActiveIndex() const { return FShown; }
    void SetActiveIndex(int index);

    // A new page for module, shown with the window when show is set.
    void AddModule(TEditorModule module, bool show);
    void RemoveModule(int index);
    // What saving the page writes.
    std::string ModuleText(int index);
    bool Modified(int index);
    // The page's text is now in file.
    void ModuleSaved(int index, const std::filesystem::path& file, const std::string& text);

    TModuleTabs* Tabs() const { return FTabs; }
    TMemo* Source() const { return FSource; }

    void TabsChange(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    // Keeps the memo's lines and their change in the page shown.
    void StoreActive();
    void ShowActive();

    TModuleTabs* FTabs = nullptr;
    TMemo* FSource = nullptr;
    std::vector<TEditorModule> FModules;
    int FShown = -1;
};
