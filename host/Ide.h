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
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The most source text a module handed over may hold.
inline constexpr size_t ModuleSourceLimit = size_t(64) << 20;

class TIde : public TServicesHost {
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
    // Releases the experts and unloads their libraries (as Close, but never opening a
    // window), then frees the windows.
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
    // Releases every expert and unloads the libraries. What fails meanwhile is written to
    // standard error and, when a person sees the windows, shown once in a message box
    // before they close.
    void Close();

    // The menu's choices.
    void NewItem();
    // Save (Save As... when askWhere): false when nothing was saved.
    bool SaveActiveModule(bool askWhere);
    bool SaveModule(int index, bool askWhere);
    // Whether saving the page asks where first (Save As..., or a module without a file yet).
    bool SaveAsksWhere(int index, bool askWhere);
    // Asks before a modified module goes: Yes saves it, No drops it, Cancel keeps it.
    bool CloseModule(int index);
    bool CloseActiveModule();
    bool CloseAllModules();
    // As the Help and File menus open: the experts' states, and what needs a module.
    void UpdateExpertStates();
    void UpdateFileMenu();
    void About();

    // What the services answer.
    HWND MainWindowHandle() override;
    const std::vector<std::string>& HostUnits() const override { return FProject.Units(); }
    bool OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags) override;
    const TProject& Project() const { return FProject; }

    // A message box over the IDE's windows, and a line on standard error when headless.
    // While the IDE starts, the reports wait for one box that lists them all, and each goes
    // to standard error at once; while it closes, they go to standard error only.
    void Report(const std::string& text);
    // The reports of saves that failed (of a module or of the project file), in order.
    const std::vector<std::string>& FailedSaves() const { return FFailedSaves; }

    TMainWindow* MainWindow() const { return FMainWindow; }
    TEditorWindow* Editor() const { return FEditor; }
    // The gallery while File > New... shows it; nullptr otherwise.
    TGalleryDlg* Gallery() const { return FGallery; }
    const TExpertLibraries& Libraries() const { return *FLibraries; }

private:
    // Each loaded expert of that style that tells its name and then, through describe (the
    // operation of that name), the rest of what is offered of it; an expert that fails either
    // is left out. offer gets the expert and its name.
    void ForEachExpert(uint8_t style, const char* operation, const std::function<void(TIExpert*)>& describe,
                       const std::function<void(const TExpertLibraries::TEntry&, const std::string&)>& offer);
    void AddHelpItems();
    std::optional<std::filesystem::path> AskWhere(const TEditorModule& module);
    // The question before a save replaces a file that exists.
    std::string ReplaceQuestion(const std::filesystem::path& target) const;
    void RunExpert(const TExpertLibraries::TEntry& entry, const std::string& name);
    bool Call(const TExpertLibraries::TEntry& entry, const std::string& operation, const std::string& who,
              const std::function<void()>& call);
    void ShowReports(const std::vector<std::string>& reports);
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
    // Reports made before the main window shows wait for it; those made while closing are
    // kept for the one box Close shows.
    std::optional<std::vector<std::string>> FPendingReports{std::vector<std::string>()};
    std::optional<std::vector<std::string>> FClosingReports;
    std::vector<std::string> FFailedSaves;
    // The library whose expert is running: the one a source stream handed over belongs to.
    std::string FRunningLibrary;
    // The Help menu's entry of each expert of style 0, with the expert.
    struct THelpItem {
        TMenuItem* Item;
        TExpertLibraries::TEntry Expert;
        std::string Name;
    };
    std::vector<THelpItem> FHelpItems;
    // Declared last: the libraries go first, while the windows they may own are there.
    std::unique_ptr<TExpertLibraries> FLibraries;
};
