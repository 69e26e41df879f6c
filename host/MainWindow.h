// The IDE's main window: its menu (File with New..., Save, Save As..., Close and Exit; Help
// with About... and the experts' own entries) and a line on the open project.
#pragma once

#include "platform/controls/Forms.h"
#include "platform/controls/Menus.h"
#include "platform/controls/StdCtrls.h"

#include <functional>

class TProject;

class TMainWindow : public TForm {
public:
    explicit TMainWindow(TComponent* AOwner) : TForm(AOwner) {}
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // What the menu's choices do, set by the window's owner: the window only says what was chosen.
    std::function<void()> OnNewItem, OnSave, OnSaveAs, OnCloseModule, OnAbout;
    // As the File and Help menus open, to bring their entries up to date.
    std::function<void()> OnFileMenuOpen, OnHelpMenuOpen;
    // Whether the window may close (every modified module asked about); true when unset.
    std::function<bool()> OnCanClose;

    void ShowProject(const TProject& project);
    TMenuItem* HelpMenu() const { return FHelpMenu; }
    // Save, Save As... and Close, which need a module to work on.
    void EnableModuleCommands(bool enabled);

    void FileMenuClick(TObject* Sender);
    void FileNewClick(TObject* Sender);
    void FileSaveClick(TObject* Sender);
    void FileSaveAsClick(TObject* Sender);
    void FileCloseClick(TObject* Sender);
    void FileExitClick(TObject* Sender);
    void HelpMenuClick(TObject* Sender);
    void HelpAboutClick(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);

private:
    TLabel* FProjectLabel = nullptr;
    TLabel* FUnitsLabel = nullptr;
    TMenuItem* FHelpMenu = nullptr;
    TMenuItem* FFileSaveItem = nullptr;
    TMenuItem* FFileSaveAsItem = nullptr;
    TMenuItem* FFileCloseItem = nullptr;
};
