// The IDE: its project, its windows (the main window with its menu, the gallery, the editor),
// the expert libraries it loaded from its settings and the services it gives them.
#pragma once

#include "host/EditorWindow.h"
#include "host/ExpertLibraries.h"
#include "host/GalleryDlg.h"
#include "host/MainWindow.h"
#include "host/ModuleMemory.h"
#include "host/Project.h"
#include "host/ToolServices.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class TIde {
public:
    struct TOptions {
        std::optional<std::filesystem::path> ProjectFile;
        // Nobody sees the windows: what is reported goes to Errors as well.
        bool Headless = false;
        std::ostream* Errors = nullptr;
        // What the default settings file names in [Experts].
        std::filesystem::path BundledLibrary;
    };

    // Opens the project (EFOpenError, EParserError) and makes the IDE's windows.
    explicit TIde(TOptions options);
    // Releases the experts and unloads their libraries, then frees the windows.
    ~TIde();
    TIde(const TIde&) = delete;
    TIde& operator=(const TIde&) = delete;

    // Writes the default settings file when there is none, loads the expert libraries it
    // names, puts their experts into the menu and shows the main window; what failed is
    // reported once the window is up.
    void Start();
    // The message loop, until the main window closes (EInputExhausted when no input can
    // come any more).
    void Run();

    // The menu's choices.
    void NewItem();
    // Save (Save As... when askWhere): false when nothing was saved.
    bool SaveActiveModule(bool askWhere);
    bool SaveModule(int index, bool askWhere);
    // Asks before a modified module goes: Yes saves it, No drops it, Cancel keeps it.
    bool CloseModule(int index);
    bool CloseActiveModule();
    bool CloseAllModules();
    // As the Help and File menus open: the experts' states, and what needs a module.
    void UpdateExpertStates();
    void UpdateFileMenu();
    void About();

    // What the services answer.
    HWND MainWindowHandle();
    const TProject& Project() const { return FProject; }
    bool OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags);

    // A message box over the IDE's windows, and a line on standard error when headless.
    void Report(const std::string& text);

    TMainWindow* MainWindow() const { return FMainWindow; }
    TEditorWindow* Editor() const { return FEditor; }
    // The gallery while File > New... shows it; nullptr otherwise.
    TGalleryDlg* Gallery() const { return FGallery; }
    const TExpertLibraries& Libraries() const { return *FLibraries; }

private:
    void AddHelpItems();
    std::optional<std::filesystem::path> AskWhere(const TEditorModule& module);
    void RunExpert(TIExpert* expert, const std::string& name);
    // When the module's file was changed since it was last handed over, asks whether to merge:
    // Yes gives the merged text (the module then belongs to that file), No the module as it
    // came, Cancel nothing.
    TModalResult OfferMerge(TEditorModule& module, std::optional<TModuleMerge>& merged);
    void ReportConflicts(const std::string& moduleName, const std::vector<size_t>& lines);

    TOptions FOptions;
    TProject FProject;
    TToolServices FServices;
    TMainWindow* FMainWindow = nullptr;
    TEditorWindow* FEditor = nullptr;
    TGalleryDlg* FGallery = nullptr;
    // Reports made before the main window shows wait for it.
    std::optional<std::vector<std::string>> FPendingReports{std::vector<std::string>()};
    // The Help menu's entry of each expert of style 0, with the expert.
    std::vector<std::pair<TMenuItem*, TIExpert*>> FHelpItems;
    // Declared last: the libraries go first, while the windows they may own are there.
    std::unique_ptr<TExpertLibraries> FLibraries;
};
