/*
 * Runs a desktop IDE that hosts expert libraries: it builds the main and editor windows, offers
 * the loaded experts in the Help menu and the gallery, takes in the modules they hand over and
 * saves them. Start fills the menu and shows the window, Run handles messages until that window is
 * hidden, and Close unloads the libraries. Choosing an expert leads to RunExpert; a module it
 * hands over enters through OpenNewModule, becomes an editor page, and reaches the disk in
 * SaveModule, which also updates the module memory and the project. Report takes the problems met
 * on the way, and two optional lists decide whether it shows or collects them.
 */
#include "host/Ide.h"

#include "host/DelphiIni.h"
#include "host/ModuleMemory.h"
#include "host/ModuleName.h"
#include "host/SaveModuleDlg.h"
#include "platform/classes/ComponentStream.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/StdCtrls.h"
#include "platform/module/Module.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <iostream>

namespace fs = std::filesystem;

namespace {

constexpr const char* Title = "Tamrix IDE";

// A form of the application's, from its stored form, freed with the pointer.
template <typename T>
std::unique_ptr<T> MakeForm()
{
    return std::unique_ptr<T>(Application->CreateForm<T>());
}

// Keeps a pointer set for as long as a form is shown, whatever way its showing ends.
template <typename T>
class TShowing {
public:
    TShowing(T*& slot, T* form) : FSlot(slot) { FSlot = form; }
    ~TShowing() { FSlot = nullptr; }

private:
    // A reference to the caller's own pointer, so that pointer must outlive this object.
    T*& FSlot;
};

} // namespace

TIde::TIde(TOptions options)
    : FOptions(std::move(options)), FProject(FOptions.ProjectFile ? TProject::Open(*FOptions.ProjectFile) : TProject()),
      FServices(*this)
{
    Application->SetTitle(Title);
    try {
        FMainWindow = Application->CreateForm<TMainWindow>();
        FMainWindow->OnNewItem = [this] { NewItem(); };
        FMainWindow->OnSave = [this] { SaveActiveModule(false); };
        FMainWindow->OnSaveAs = [this] { SaveActiveModule(true); };
        FMainWindow->OnCloseModule = [this] { CloseActiveModule(); };
        FMainWindow->OnAbout = [this] { About(); };
        FMainWindow->OnFileMenuOpen = [this] { UpdateFileMenu(); };
        FMainWindow->OnHelpMenuOpen = [this] { UpdateExpertStates(); };
        FMainWindow->OnCanClose = [this] { return CloseAllModules(); };
        FMainWindow->ShowProject(FProject);
        // The window that owns every other window of the IDE and of its experts.
        Application->SetHandle(FMainWindow->Handle());
        FEditor = Application->CreateForm<TEditorWindow>();
        // Both windows ask the same question before they close, so unsaved pages are offered for
        // saving whichever of the two goes first.
        FEditor->OnCanClose = [this] { return CloseAllModules(); };
    } catch (...) {
        // A constructor that throws gets no destructor call, so the windows made so far are freed
        // here. FEditor is still null when the main window was the one that failed, and deleting
        // null does nothing.
        delete FEditor;
        delete FMainWindow;
        Application->SetHandle(0);
        throw;
    }
    FLibraries = std::make_unique<TExpertLibraries>(&FServices, [this](const std::string& text) { Report(text); });
}

TIde::~TIde()
{
    // The experts and their libraries go first: windows of theirs are owned by the IDE's. A
    // destructor opens no window: what fails goes to standard error.
    if (!FClosingReports)
        FClosingReports.emplace();
    FLibraries.reset();
    delete FEditor;
    delete FMainWindow;
    Application->SetHandle(0);
}

namespace {

// A message box shows a short string; standard error has the whole text.
std::string ShownLine(const std::string& text) { return text.size() <= 255 ? text : text.substr(0, 252) + "..."; }

} // namespace

// Works in one of three states. While FPendingReports is set (from construction to the end of
// Start) or FClosingReports is set (from Close or the destructor on), the text is written to
// Errors and kept in that list, and no box opens. With neither set, a box opens at once, and
// Errors gets the text only when headless.
void TIde::Report(const std::string& text)
{
    const bool waiting = FPendingReports || FClosingReports;
    if ((FOptions.Headless || waiting) && FOptions.Errors)
        *FOptions.Errors << "tamrix-ide: " << EscapeForTerminal(text) << std::endl;
    if (FPendingReports) {
        FPendingReports->push_back(text);
        return;
    }
    if (FClosingReports) {
        FClosingReports->push_back(text);
        return;
    }
    MessageDlg(Application, ShownLine(text), Title, mtError, TMsgDlgButtons{mbOK});
}

void TIde::ShowReports(const std::vector<std::string>& reports)
{
    // No reports show nothing, and a single one gets a plain box of its own. This calls MessageDlg
    // rather than Report, because during Close a Report would only land in the list again.
    if (reports.size() <= 1) {
        for (const std::string& text : reports)
            MessageDlg(Application, ShownLine(text), Title, mtError, TMsgDlgButtons{mbOK});
        return;
    }
    // Several: one box that says how many, with a list of them below its text.
    std::unique_ptr<TForm> box(CreateMessageDialog(
        Application, "The IDE met " + std::to_string(reports.size()) + " problems, each written to standard error:",
        Title, mtError, TMsgDlgButtons{mbOK}));
    auto* problems = new TListBox(box.get());
    problems->SetName("Problems");
    auto* text = static_cast<TControl*>(box->FindComponent("Message"));
    auto* ok = static_cast<TControl*>(box->FindComponent("OK"));
    constexpr int Width = 560, Rows = 10;
    // The list goes 12 below the message: with the text at top 16 and 30 high, it starts at 16 +
    // 30 + 12 = 58. The button and the client height are then worked out from the same value.
    const int top = text->Top() + text->Height() + 12;
    const int height = Rows * problems->ItemHeight() + 4;
    problems->SetBounds(int16_t(text->Left()), int16_t(top), int16_t(Width), int16_t(height));
    problems->SetParent(box.get());
    problems->Items()->BeginUpdate();
    for (const std::string& report : reports)
        problems->Items()->Add(ShownLine(report));
    problems->Items()->EndUpdate();
    // The box only ever grows: with the text at left 50 it needs 50 + 560 + 16 = 626, and a wider
    // box keeps its width. This comes before the button is placed, since the button is centred on
    // the final width.
    box->SetClientWidth(int16_t(std::max<int>(box->ClientWidth(), text->Left() + Width + 16)));
    ok->SetBounds(int16_t((box->ClientWidth() - ok->Width()) / 2), int16_t(top + height + 12), ok->Width(),
                  ok->Height());
    box->SetClientHeight(int16_t(ok->Top() + ok->Height() + 12));
    box->ShowModal();
}

void TIde::Start()
{
    try {
        // A settings file that cannot be written is reported and does not stop the start; the
        // settings are read all the same.
        EnsureDelphiIni(FOptions.BundledLibrary);
    } catch (const Exception& e) {
        Report("The settings file cannot be written: " + e.Message());
    }
    const TExpertSettings settings = ExpertSettings();
    for (const std::string& problem : settings.Problems)
        Report(problem);
    bool loaded = false;
    // Load stands left of the || so that it runs for every entry. The other way round, the first
    // library that loads would keep the later ones from being tried.
    for (const TExpertSetting& setting : settings.Entries) {
        if (setting.Library.empty())
            Report("The expert entry " + setting.Key + " of the settings names no library.");
        else
            loaded = FLibraries->Load(setting.Library) || loaded;
    }
    // Said once, whatever each entry's own report said: without it the menus just lack experts.
    if (!loaded)
        Report("No expert library was loaded: the [Experts] section of " + DelphiIniPath().string() +
               " names none that loads, so the IDE offers no experts. Remove the section, and the IDE writes its "
               "default one again.");
    AddHelpItems();
    FMainWindow->Show();
    // The list is moved out and the optional emptied before the box opens, so that a Report made
    // while the box is up shows its own box instead of joining a list nobody reads again. Start
    // can therefore run only once: a second call would find no list to take.
    std::vector<std::string> reports = std::move(*FPendingReports);
    FPendingReports.reset();
    // One box for everything the start met, not a box for each.
    ShowReports(reports);
}

void TIde::Run()
{
    // Visibility is the loop's only end condition, so Start must have shown the window first;
    // otherwise this returns at once.
    while (FMainWindow->Visible())
        Application->HandleMessage();
}

void TIde::Close()
{
    // A second call does nothing, because FClosingReports stays set after the first.
    if (!FLibraries || FClosingReports)
        return;
    FClosingReports.emplace();
    FLibraries->Unload();
    // A copy, not a move or a reset: the optional must stay set so that whatever is reported
    // later, up to the destructor, still opens no box.
    const std::vector<std::string> reports = *FClosingReports;
    if (FOptions.Headless)
        return;
    try {
        ShowReports(reports);
    } catch (const EInputExhausted&) {
        // Nobody is left to read it; standard error has it.
    }
}

HWND TIde::MainWindowHandle() { return FMainWindow->Handle(); }

namespace {

std::string Named(const std::string& name) { return "The expert \"" + name + "\""; }

// What of an expert is called, for the line its crash leaves.
std::string Operation(const char* operation, const std::string& name)
{
    return std::string(operation) + " of the expert \"" + name + "\"";
}

// Texts of the expert interface are short strings: a longer answer is cut there.
std::string ShortString(std::string text)
{
    if (text.size() > 255)
        text.resize(255);
    return text;
}

} // namespace

// Runs one piece of expert code under CallExpert, tagged with its library and operation, with
// Report as the place for failures. False means the call failed, and the variables the lambda
// fills may then be unset or only partly set.
bool TIde::Call(const TExpertLibraries::TEntry& entry, const std::string& operation, const std::string& who,
                const std::function<void()>& call)
{
    return CallExpert(
        {entry.Library.string(), operation}, who, [this](const std::string& text) { Report(text); }, call);
}

// Makes two guarded calls for each expert: one for its name and style, and, only if the style
// matches, one through describe. The callers' describe leaves its answers in local variables that
// offer reads right afterwards, so the two must run in pairs, as they do here.
void TIde::ForEachExpert(uint8_t style, const char* operation, const std::function<void(TIExpert*)>& describe,
                         const std::function<void(const TExpertLibraries::TEntry&, const std::string&)>& offer)
{
    for (const TExpertLibraries::TEntry& entry : FLibraries->Experts()) {
        TIExpert* expert = entry.Expert;
        std::string name;
        uint8_t expertStyle = 0;
        // An expert that fails to describe itself is left out.
        if (!Call(entry, "ExpertName of an expert", "An expert of " + entry.Library.string(), [&] {
                name = ShortString(expert->ExpertName());
                expertStyle = expert->ExpertStyle();
            }))
            continue;
        if (expertStyle != style)
            continue;
        if (!Call(entry, Operation(operation, name), Named(name), [&] { describe(expert); }))
            continue;
        offer(entry, name);
    }
}

void TIde::AddHelpItems()
{
    TMenuItem* help = FMainWindow->HelpMenu();
    std::string text;
    uint8_t state = 0;
    const auto describe = [&](TIExpert* expert) {
        text = ShortString(expert->ExpertMenuText());
        state = expert->ExpertState();
    };
    ForEachExpert(esStandard, "ExpertMenuText", describe,
                  [&](const TExpertLibraries::TEntry& entry, const std::string& name) {
                      // The separator is added with the first expert offered, so a Help menu
                      // without experts gets no stray line at its end.
                      if (FHelpItems.empty()) {
                          auto* line = new TMenuItem(FMainWindow);
                          line->SetCaption("-");
                          help->Add(line);
                      }
                      auto* item = new TMenuItem(FMainWindow);
                      item->SetCaption(text);
                      item->SetEnabled(state & esEnabled);
                      // Entry and name are captured by value: they arrive as references that are
                      // good only during the loop in ForEachExpert, while the click comes much
                      // later.
                      item->OnClick = [this, entry, name](TObject*) { RunExpert(entry, name); };
                      help->Add(item);
                      FHelpItems.push_back({item, entry, name});
                  });
}

void TIde::UpdateExpertStates()
{
    for (const THelpItem& help : FHelpItems) {
        // Starts at 0 for each expert, so one whose ExpertState call fails ends up disabled
        // instead of taking the state of the one before it.
        uint8_t state = 0;
        Call(help.Expert, Operation("ExpertState", help.Name), Named(help.Name),
             [&] { state = help.Expert.Expert->ExpertState(); });
        help.Item->SetEnabled(state & esEnabled);
    }
}

void TIde::UpdateFileMenu()
{
    // Saving and closing need a module.
    FMainWindow->EnableModuleCommands(FEditor->ModuleCount() > 0);
}

void TIde::RunExpert(const TExpertLibraries::TEntry& entry, const std::string& name)
{
    // Runs can nest, as when an expert starts another from a window of its own. If library A runs
    // and B is started inside it, the name goes from A to B and back to A, so a module that A
    // hands over afterwards is still put down to A.
    const std::string outer = FRunningLibrary;
    FRunningLibrary = entry.Library.string();
    Call(entry, Operation("Execute", name), Named(name), [&] { entry.Expert->Execute(); });
    FRunningLibrary = outer;
}

void TIde::NewItem()
{
    auto gallery = MakeForm<TGalleryDlg>();
    // Runs parallel to the gallery's list: both get one element per offered expert, in the same
    // order, so the chosen index finds the expert here.
    std::vector<std::pair<TExpertLibraries::TEntry, std::string>> offered;
    TGalleryEntry item;
    uint8_t state = 0;
    HBITMAP glyph = 0;
    const auto describe = [&](TIExpert* expert) {
        // Starts from an empty entry, because the last one was moved into the gallery or was left
        // half filled by an expert that failed.
        item = TGalleryEntry();
        item.Comment = ShortString(expert->ExpertComment());
        state = expert->ExpertState();
        glyph = expert->ExpertGlyph();
    };
    ForEachExpert(esForm, "ExpertComment", describe,
                  [&](const TExpertLibraries::TEntry& entry, const std::string& name) {
                      item.Name = name;
                      if (glyph) {
                          // The handle is the IDE's to free; the bitmap takes its picture and frees it.
                          item.Glyph = std::make_unique<TBitmap>();
                          try {
                              item.Glyph->SetHandle(glyph);
                          } catch (const EInvalidGraphic&) {
                              // The bitmap did not take the handle, so it is freed here, and the
                              // expert is offered without a picture.
                              item.Glyph.reset();
                              DeleteObject(glyph);
                          }
                      }
                      item.Enabled = state & esEnabled;
                      // Must come before the next line, which moves the item and its name away.
                      offered.push_back({entry, item.Name});
                      gallery->Experts()->Add(std::move(item));
                  });
    TModalResult result;
    {
        TShowing<TGalleryDlg> showing(FGallery, gallery.get());
        result = gallery->ShowModal();
    }
    // The index is read before the gallery is freed, and the gallery is freed before the expert
    // runs, so the expert's own windows open without it. A result of OK with nothing selected
    // gives a negative index and runs nothing.
    const int chosen = gallery->Experts()->ItemIndex();
    gallery.reset();
    if (result == mrOk && chosen >= 0)
        RunExpert(offered[size_t(chosen)].first, offered[size_t(chosen)].second);
}

// Refuses with a report and false on a bad name, a name already open, a missing or failing stream,
// or too large a source; Cancel in the merge question gives false without a report. The editor is
// touched only after all of these have passed.
bool TIde::OpenNewModule(const std::string& moduleName, TIStream* source, TIStream*, uint8_t flags)
{
    // The name becomes a file in the project folder: it must lead nowhere else.
    if (std::string problem = ModuleNameProblem(moduleName); !problem.empty()) {
        Report("The module name \"" + EscapeForTerminal(ShownLine(moduleName)) + "\" is refused: " + problem + ".");
        return false;
    }
    if (FEditor->IndexOf(moduleName) >= 0) {
        Report("A module named " + moduleName + " is open already.");
        return false;
    }
    if (!source) {
        Report("The module " + moduleName + " came without its source.");
        return false;
    }
    // The whole text now: the stream goes when this call returns. The IDE has no form
    // designer, so a form stream is not read. No unit comes near the limit; a stream that
    // goes beyond it (or never ends) is refused before it fills the memory.
    std::string text;
    bool tooLarge = false;
    // The stream's code belongs to the library that is running, so a failure in it is put down to
    // FRunningLibrary; outside RunExpert that is empty and a general phrase takes its place.
    const TExpertCall where{FRunningLibrary.empty() ? "that handed it over" : FRunningLibrary,
                            "reading the source stream of " + moduleName};
    bool read = CallExpert(
        where, "The source stream of " + moduleName, [this](const std::string& t) { Report(t); },
        [&] {
            char buffer[65536];
            while (!tooLarge) {
                const int32_t n = source->Read(buffer, int32_t(sizeof buffer));
                if (n <= 0)
                    break;
                // The stream reports its own count, which may exceed what was asked for; the cap
                // keeps the append within the buffer.
                const size_t count = std::min<size_t>(size_t(n), sizeof buffer);
                // Compares with the room left instead of adding up, which cannot wrap since the
                // text never exceeds the limit. The limit of 64 MiB equals 1024 full buffers:
                // those pass, and a single byte more sets tooLarge and ends the loop.
                tooLarge = count > ModuleSourceLimit - text.size();
                if (!tooLarge)
                    text.append(buffer, count);
            }
        });
    if (!read)
        return false;
    if (tooLarge) {
        Report("The module " + moduleName + " is refused: its source is larger than " + ShownSize(ModuleSourceLimit) +
               ".");
        return false;
    }
    TEditorModule module;
    module.Name = moduleName;
    // Without a file the page counts as unnamed, and its first save asks where to put it.
    if (!(flags & cmUnNamed))
        module.File = FProject.Folder() / moduleName;
    module.Modified = flags & cmMarkModified;
    module.AddToProject = flags & cmAddToProject;
    // Copied before the text moves on. This stays what the expert delivered, even when the page
    // later holds a merge or edits.
    module.HandedOver = text;
    module.Text = std::move(text);
    std::optional<TModuleMerge> merged;
    // For mrNo nothing happens here: the module goes on as it came.
    switch (OfferMerge(module, merged)) {
    case mrCancel: return false;
    case mrYes: module.Text = std::move(merged->Text); break;
    }
    // A merge passes true even without cmShowSource, since the person has just agreed to it and
    // may have conflicts to settle.
    FEditor->AddModule(std::move(module), flags & cmShowSource || merged);
    if (merged && !merged->ConflictLines.empty())
        ReportConflicts(moduleName, merged->ConflictLines);
    return true;
}

// Fills merged only when it returns mrYes, which the caller relies on when it takes the text out.
// An unchanged file gives mrNo without a question.
TModalResult TIde::OfferMerge(TEditorModule& module, std::optional<TModuleMerge>& merged)
{
    const fs::path file = FProject.Folder() / module.Name;
    const std::optional<TChangedFile> changed =
        ChangedSinceHandedOver(TModuleMemory(FProject.Folder()), file, module.Name);
    if (!changed)
        return mrNo;
    const TModalResult answer =
        MessageDlg(Application,
                   module.Name + " in the project folder was changed since it was last handed over. Merge the new " +
                       module.Name + " into it, keeping those changes?",
                   "Confirm", mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel});
    // Any answer but Yes and No counts as Cancel, so dismissing the box never adds the module by
    // accident.
    if (answer != mrYes)
        return answer == mrNo ? mrNo : mrCancel;
    merged = MergeHandedOver(*changed, module.Text, module.Name);
    // The page is the file's, changed: saving writes it there without asking again.
    module.File = file;
    // Together with File this makes the page count as the file's own in SaveModule, which then
    // skips the replace question.
    module.Saved = true;
    module.Modified = true;
    return mrYes;
}

void TIde::ReportConflicts(const std::string& moduleName, const std::vector<size_t>& lines)
{
    std::string where;
    for (size_t i = 0; i < lines.size(); ++i)
        where += (i == 0 ? "" : i + 1 == lines.size() ? " and " : ", ") + std::to_string(lines[i]);
    const bool one = lines.size() == 1;
    const std::string text = "The merge of " + moduleName + " has " + std::to_string(lines.size()) +
                             (one ? " conflict, at line " : " conflicts, at lines ") + where +
                             ": between <<<<<<< and >>>>>>> stands what was handed over, then what the file has. "
                             "Nothing is written until the module is saved.";
    if (FOptions.Headless && FOptions.Errors)
        *FOptions.Errors << "tamrix-ide: " << EscapeForTerminal(text) << std::endl;
    MessageDlg(Application, text, Title, mtWarning, TMsgDlgButtons{mbOK});
}

// Gives no path when the dialog is cancelled or the name is left empty. A relative entry is
// completed with the project folder, and an existing folder with the module's name: "sub" in
// project /p becomes /p/sub, and, if that is a folder, /p/sub/Unit1.pas for a module Unit1.pas.
std::optional<fs::path> TIde::AskWhere(const TEditorModule& module)
{
    auto dialog = MakeForm<TSaveModuleDlg>();
    dialog->SetCaption("Save " + module.Name + " As");
    const fs::path proposal = module.File.empty() ? FProject.Folder() / module.Name : module.File;
    // An edit holds a short string: a longer path is proposed by the name alone, which the
    // project folder completes.
    const std::string shown = proposal.string();
    dialog->FileName()->SetText(shown.size() <= 255 ? shown : module.Name);
    if (dialog->ShowModal() != mrOk)
        return std::nullopt;
    const std::string typed = dialog->FileName()->Text();
    dialog.reset();
    if (typed.empty())
        return std::nullopt;
    fs::path file = typed;
    if (file.is_relative())
        file = FProject.Folder() / file;
    std::error_code error;
    if (fs::is_directory(file, error))
        file /= module.Name;
    return file;
}

std::string TIde::ReplaceQuestion(const fs::path& target) const
{
    // A link (or a folder on the way) that leads out of the project folder replaces a file
    // there: the question names that file.
    std::error_code realError, folderError;
    // Resolves links in the part of the path that exists. With the folder /p and /p/a.pas linking
    // to /q/a.pas, real is /q/a.pas and relative is ../q/a.pas, whose first part marks it as
    // outside.
    const fs::path real = fs::weakly_canonical(target, realError);
    const fs::path folder = fs::weakly_canonical(FProject.Folder(), folderError);
    const fs::path relative = real.lexically_relative(folder);
    const bool outside = relative.empty() || *relative.begin() == "..";
    // The last test tells a link from a path plainly typed outside the folder. The latter already
    // names its real file, so the shorter question is enough. A path that cannot be resolved gets
    // the shorter question too.
    if (!realError && !folderError && outside && real != fs::absolute(target).lexically_normal())
        return "\"" + target.string() + "\" leads to \"" + real.string() +
               "\", outside the project folder. Replace that file?";
    return "\"" + target.string() + "\" already exists. Replace it?";
}

bool TIde::SaveAsksWhere(int index, bool askWhere) { return askWhere || FEditor->Module(index).File.empty(); }

bool TIde::SaveModule(int index, bool askWhere)
{
    fs::path target = FEditor->Module(index).File;
    if (SaveAsksWhere(index, askWhere)) {
        std::optional<fs::path> where = AskWhere(FEditor->Module(index));
        if (!where)
            return false;
        target = *where;
    }
    const TEditorModule& module = FEditor->Module(index);
    std::error_code error;
    // Only a page saved before, going to that same file, overwrites without a question. Save As to
    // another existing file asks, and so does the first save of a new module whose file is already
    // there.
    const bool own = module.Saved && target == module.File;
    if (!own && fs::exists(target, error) &&
        MessageDlg(Application, ReplaceQuestion(target), "Confirm", mtConfirmation, TMsgDlgButtons{mbYes, mbNo}) !=
            mrYes)
        return false;
    // Taken once, so that what is written and what ModuleSaved is told are the same text.
    const std::string text = FEditor->ModuleText(index);
    try {
        WriteFileAtomically(target, text);
    } catch (const Exception& e) {
        // Kept for FailedSaves as well as reported. The page is left as it was, since ModuleSaved
        // has not been called yet.
        FFailedSaves.push_back(e.Message());
        Report(e.Message());
        return false;
    }
    FEditor->ModuleSaved(index, target, text);
    TEditorModule& saved = FEditor->Module(index);
    // What the expert handed over is the base of the next hand-over's merge into this file.
    if (!saved.HandedOver.empty() && target == FProject.Folder() / saved.Name) {
        try {
            TModuleMemory(FProject.Folder()).Remember(saved.Name, saved.HandedOver);
            // Cleared only after Remember succeeds, so a failure leaves the text for the next save
            // to try again. The save itself still counts as done.
            saved.HandedOver.clear();
        } catch (const Exception& e) {
            Report("What was handed over as " + saved.Name + " cannot be remembered: " + e.Message());
        }
    }
    if (saved.AddToProject) {
        // Cleared before the attempt, so the module is offered to the project once, even if adding
        // it fails.
        saved.AddToProject = false;
        const fs::path relative = target.lexically_relative(FProject.Folder());
        // In project /p, the file /p/sub/Unit2.pas is entered as sub/Unit2.pas, while /q/Unit2.pas
        // keeps its full path. The unit is named after the module without its extension, here
        // Unit2.
        const bool inside = !relative.empty() && *relative.begin() != "..";
        try {
            FProject.AddUnit(fs::path(saved.Name).stem().string(), (inside ? relative : target).string());
            FMainWindow->ShowProject(FProject);
        } catch (const Exception& e) {
            FFailedSaves.push_back("The module " + saved.Name + " cannot be added to the project: " + e.Message());
            Report(FFailedSaves.back());
        }
    }
    return true;
}

bool TIde::SaveActiveModule(bool askWhere)
{
    const int active = FEditor->ActiveIndex();
    return active >= 0 && SaveModule(active, askWhere);
}

bool TIde::CloseModule(int index)
{
    if (FEditor->Modified(index)) {
        const TModalResult answer = MessageDlg(Application, "Save changes to " + FEditor->Module(index).Name + "?",
                                               "Confirm", mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel});
        // Dismissing the box counts as Cancel, so only a clear No drops the changes.
        if (answer != mrYes && answer != mrNo)
            return false;
        // A save that fails or is cancelled keeps the page open, so the text is not lost.
        if (answer == mrYes && !SaveModule(index, false))
            return false;
    }
    FEditor->RemoveModule(index);
    return true;
}

bool TIde::CloseActiveModule()
{
    const int active = FEditor->ActiveIndex();
    return active >= 0 && CloseModule(active);
}

// Closes from the front, where index 0 is the next page after each removal, and brings each page
// forward before asking about it. The first refusal stops the loop: pages closed before it stay
// closed, the rest stay open.
bool TIde::CloseAllModules()
{
    while (FEditor->ModuleCount() > 0) {
        FEditor->SetActiveIndex(0);
        if (!CloseModule(0))
            return false;
    }
    return true;
}

void TIde::About()
{
    MessageDlg(Application, "Tamrix IDE: the host of expert libraries, version 1.0.", "About", mtInformation,
               TMsgDlgButtons{mbOK});
}
