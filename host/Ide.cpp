#include "host/Ide.h"

#include "host/DelphiIni.h"
#include "host/ModuleMemory.h"
#include "host/ModuleName.h"
#include "host/SaveModuleDlg.h"
#include "platform/classes/ComponentStream.h"
#include "platform/controls/Dialogs.h"
#include "platform/module/Module.h"
#include "platform/rtl/FileUtils.h"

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
    T*& FSlot;
};

} // namespace

TIde::TIde(TOptions options)
    : FOptions(std::move(options)),
      FProject(FOptions.ProjectFile ? TProject::Open(*FOptions.ProjectFile) : TProject()),
      FServices(*this)
{
    Application->SetTitle(Title);
    try {
        FMainWindow = Application->CreateForm<TMainWindow>();
        FMainWindow->SetIde(this);
        FMainWindow->ShowProject(FProject);
        // The window that owns every other window of the IDE and of its experts.
        Application->SetHandle(FMainWindow->Handle());
        FEditor = Application->CreateForm<TEditorWindow>();
        FEditor->SetIde(this);
    } catch (...) {
        delete FEditor;
        delete FMainWindow;
        Application->SetHandle(0);
        throw;
    }
    FLibraries = std::make_unique<TExpertLibraries>(&FServices, [this](const std::string& text) { Report(text); });
}

TIde::~TIde()
{
    // The experts and their libraries go first: windows of theirs are owned by the IDE's.
    FLibraries.reset();
    delete FEditor;
    delete FMainWindow;
    Application->SetHandle(0);
}

void TIde::Report(const std::string& text)
{
    if (FOptions.Headless && FOptions.Errors)
        *FOptions.Errors << "tamrix-ide: " << text << std::endl;
    if (FPendingReports) {
        FPendingReports->push_back(text);
        return;
    }
    MessageDlg(Application, text, Title, mtError, TMsgDlgButtons{mbOK});
}

void TIde::Start()
{
    try {
        EnsureDelphiIni(FOptions.BundledLibrary);
    } catch (const Exception& e) {
        Report("The settings file cannot be written: " + e.Message());
    }
    for (const TExpertSetting& setting : ExpertSettings()) {
        if (setting.Library.empty())
            Report("The expert entry " + setting.Key + " of the settings names no library.");
        else
            FLibraries->Load(setting.Library);
    }
    AddHelpItems();
    FMainWindow->Show();
    std::vector<std::string> reports = std::move(*FPendingReports);
    FPendingReports.reset();
    for (const std::string& text : reports)
        MessageDlg(Application, text, Title, mtError, TMsgDlgButtons{mbOK});
}

void TIde::Run()
{
    while (FMainWindow->Visible())
        Application->HandleMessage();
}

HWND TIde::MainWindowHandle() { return FMainWindow->Handle(); }

namespace {

std::string Named(const std::string& name) { return "The expert \"" + name + "\""; }

} // namespace

void TIde::AddHelpItems()
{
    TReport report = [this](const std::string& text) { Report(text); };
    TMenuItem* help = FMainWindow->HelpMenu();
    for (const TExpertLibraries::TEntry& entry : FLibraries->Experts()) {
        TIExpert* expert = entry.Expert;
        std::string name = "an expert of " + entry.Library.string(), text;
        uint8_t style = 0, state = 0;
        // An expert that fails to describe itself is left out.
        if (!CallExpert("An expert of " + entry.Library.string(), report, [&] {
                name = expert->ExpertName();
                style = expert->ExpertStyle();
            }))
            continue;
        if (style != esStandard)
            continue;
        if (!CallExpert(Named(name), report, [&] {
                text = expert->ExpertMenuText();
                state = expert->ExpertState();
            }))
            continue;
        if (FHelpItems.empty()) {
            auto* line = new TMenuItem(FMainWindow);
            line->SetCaption("-");
            help->Add(line);
        }
        auto* item = new TMenuItem(FMainWindow);
        item->SetCaption(text);
        item->SetEnabled(state & esEnabled);
        item->OnClick = [this, expert, name](TObject*) { RunExpert(expert, name); };
        help->Add(item);
        FHelpItems.push_back({item, expert});
    }
}

void TIde::UpdateExpertStates()
{
    TReport report = [this](const std::string& text) { Report(text); };
    for (auto& [item, expert] : FHelpItems) {
        uint8_t state = 0;
        CallExpert(Named(StripAccelChars(item->Caption())), report, [&] { state = expert->ExpertState(); });
        item->SetEnabled(state & esEnabled);
    }
}

void TIde::UpdateFileMenu()
{
    // Saving and closing need a module.
    FMainWindow->EnableModuleCommands(FEditor->ModuleCount() > 0);
}

void TIde::RunExpert(TIExpert* expert, const std::string& name)
{
    CallExpert(Named(name), [this](const std::string& text) { Report(text); }, [&] { expert->Execute(); });
}

void TIde::NewItem()
{
    TReport report = [this](const std::string& text) { Report(text); };
    auto gallery = MakeForm<TGalleryDlg>();
    std::vector<std::pair<TIExpert*, std::string>> offered;
    for (const TExpertLibraries::TEntry& entry : FLibraries->Experts()) {
        TIExpert* expert = entry.Expert;
        TGalleryEntry item;
        uint8_t style = 0, state = 0;
        HBITMAP glyph = 0;
        if (!CallExpert("An expert of " + entry.Library.string(), report, [&] {
                item.Name = expert->ExpertName();
                style = expert->ExpertStyle();
            }))
            continue;
        if (style != esForm)
            continue;
        if (!CallExpert(Named(item.Name), report, [&] {
                item.Comment = expert->ExpertComment();
                state = expert->ExpertState();
                glyph = expert->ExpertGlyph();
            }))
            continue;
        if (glyph) {
            // The handle is the IDE's to free; the bitmap takes its picture and frees it.
            item.Glyph = std::make_unique<TBitmap>();
            try {
                item.Glyph->SetHandle(glyph);
            } catch (const EInvalidGraphic&) {
                item.Glyph.reset();
                DeleteObject(glyph);
            }
        }
        item.Enabled = state & esEnabled;
        offered.push_back({expert, item.Name});
        gallery->Experts()->Add(std::move(item));
    }
    TModalResult result;
    {
        TShowing<TGalleryDlg> showing(FGallery, gallery.get());
        result = gallery->ShowModal();
    }
    const int chosen = gallery->Experts()->ItemIndex();
    gallery.reset();
    if (result == mrOk && chosen >= 0)
        RunExpert(offered[size_t(chosen)].first, offered[size_t(chosen)].second);
}

bool TIde::OpenNewModule(const std::string& moduleName, TIStream* source, TIStream*, uint8_t flags)
{
    // The name becomes a file in the project folder: it must lead nowhere else.
    if (std::string problem = ModuleNameProblem(moduleName); !problem.empty()) {
        Report("The module name \"" + ShownModuleName(moduleName) + "\" is refused: " + problem + ".");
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
    // designer, so a form stream is not read.
    std::string text;
    bool read = CallExpert("The source stream of " + moduleName, [this](const std::string& t) { Report(t); }, [&] {
        char buffer[65536];
        for (;;) {
            const int32_t n = source->Read(buffer, int32_t(sizeof buffer));
            if (n <= 0)
                break;
            text.append(buffer, std::min<size_t>(size_t(n), sizeof buffer));
        }
    });
    if (!read)
        return false;
    TEditorModule module;
    module.Name = moduleName;
    if (!(flags & cmUnNamed))
        module.File = FProject.Folder() / moduleName;
    module.Modified = flags & cmMarkModified;
    module.AddToProject = flags & cmAddToProject;
    module.HandedOver = text;
    module.Text = std::move(text);
    std::optional<TModuleMerge> merged;
    switch (OfferMerge(module, merged)) {
    case mrCancel:
        return false;
    case mrYes:
        module.Text = std::move(merged->Text);
        break;
    }
    FEditor->AddModule(std::move(module), flags & cmShowSource || merged);
    if (merged && !merged->ConflictLines.empty())
        ReportConflicts(moduleName, merged->ConflictLines);
    return true;
}

TModalResult TIde::OfferMerge(TEditorModule& module, std::optional<TModuleMerge>& merged)
{
    const fs::path file = FProject.Folder() / module.Name;
    const std::optional<TChangedFile> changed = ChangedSinceHandedOver(TModuleMemory(FProject.Folder()), file, module.Name);
    if (!changed)
        return mrNo;
    const TModalResult answer =
        MessageDlg(Application,
                   module.Name + " in the project folder was changed since it was last handed over. Merge the new " +
                       module.Name + " into it, keeping those changes?",
                   "Confirm", mtConfirmation, TMsgDlgButtons{mbYes, mbNo, mbCancel});
    if (answer != mrYes)
        return answer == mrNo ? mrNo : mrCancel;
    merged = MergeHandedOver(*changed, module.Text, module.Name);
    // The page is the file's, changed: saving writes it there without asking again.
    module.File = file;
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
        *FOptions.Errors << "tamrix-ide: " << text << std::endl;
    MessageDlg(Application, text, Title, mtWarning, TMsgDlgButtons{mbOK});
}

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

bool TIde::SaveModule(int index, bool askWhere)
{
    fs::path target = FEditor->Module(index).File;
    if (askWhere || target.empty()) {
        std::optional<fs::path> where = AskWhere(FEditor->Module(index));
        if (!where)
            return false;
        target = *where;
    }
    const TEditorModule& module = FEditor->Module(index);
    std::error_code error;
    const bool own = module.Saved && target == module.File;
    if (!own && fs::exists(target, error) &&
        MessageDlg(Application, "\"" + target.string() + "\" already exists. Replace it?", "Confirm", mtConfirmation,
                   TMsgDlgButtons{mbYes, mbNo}) != mrYes)
        return false;
    const std::string text = FEditor->ModuleText(index);
    try {
        WriteFileAtomically(target, text);
    } catch (const Exception& e) {
        Report(e.Message());
        return false;
    }
    FEditor->ModuleSaved(index, target, text);
    TEditorModule& saved = FEditor->Module(index);
    // What the expert handed over is the base of the next hand-over's merge into this file.
    if (!saved.HandedOver.empty() && target == FProject.Folder() / saved.Name) {
        try {
            TModuleMemory(FProject.Folder()).Remember(saved.Name, saved.HandedOver);
            saved.HandedOver.clear();
        } catch (const Exception& e) {
            Report("What was handed over as " + saved.Name + " cannot be remembered: " + e.Message());
        }
    }
    if (saved.AddToProject) {
        saved.AddToProject = false;
        const fs::path relative = target.lexically_relative(FProject.Folder());
        const bool inside = !relative.empty() && *relative.begin() != "..";
        try {
            FProject.AddUnit(fs::path(saved.Name).stem().string(), (inside ? relative : target).string());
            FMainWindow->ShowProject(FProject);
        } catch (const Exception& e) {
            Report("The module " + saved.Name + " cannot be added to the project: " + e.Message());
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
        if (answer != mrYes && answer != mrNo)
            return false;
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
