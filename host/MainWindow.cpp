/*
 * Connects the main window's stored form to the rest of the IDE. StaticClassType registers the
 * handlers and fields by name, the click handlers pass each choice on to a callback the owner has
 * set, and ShowProject and EnableModuleCommands bring state back into the labels and menu items.
 * The window itself decides nothing about modules or experts.
 */
#include "host/MainWindow.h"

#include "host/Project.h"
#include "platform/classes/FieldTable.h"
#include "platform/classes/MethodTable.h"
#include "platform/controls/StdCtrls.h"

#include <cstdlib>
#include <filesystem>

// The static locals are set up once, on the first call, and info comes first because both
// registrations take its address. The comma with true turns each registration into a value that a
// static can hold, which is what makes it run only once. The strings are the names looked up at
// run time, so renaming a handler or field in C++ leaves them to be kept in step by hand.
TClass TMainWindow::StaticClassType()
{
    static const TClassInfo info("TMainWindow", "MainWindow", TForm::StaticClassType(), FactoryOf<TMainWindow>(), {});
    static const bool methods = (RegisterMethods(&info, {Method("FileMenuClick", &TMainWindow::FileMenuClick),
                                                         Method("FileNewClick", &TMainWindow::FileNewClick),
                                                         Method("FileSaveClick", &TMainWindow::FileSaveClick),
                                                         Method("FileSaveAsClick", &TMainWindow::FileSaveAsClick),
                                                         Method("FileCloseClick", &TMainWindow::FileCloseClick),
                                                         Method("FileExitClick", &TMainWindow::FileExitClick),
                                                         Method("HelpMenuClick", &TMainWindow::HelpMenuClick),
                                                         Method("HelpAboutClick", &TMainWindow::HelpAboutClick),
                                                         Method("FormCloseQuery", &TMainWindow::FormCloseQuery)}),
                                 true);
    static const bool fields =
        (RegisterFields(
             &info, {Field("ProjectLabel", &TMainWindow::FProjectLabel), Field("UnitsLabel", &TMainWindow::FUnitsLabel),
                     Field("HelpMenu", &TMainWindow::FHelpMenu), Field("FileSaveItem", &TMainWindow::FFileSaveItem),
                     Field("FileSaveAsItem", &TMainWindow::FFileSaveAsItem),
                     Field("FileCloseItem", &TMainWindow::FFileCloseItem)}),
         true);
    (void)methods;
    (void)fields;
    return &info;
}

namespace {

// A path in the home folder as ~/..., as a person's shell shows it.
std::string Shown(const std::filesystem::path& path)
{
    const char* home = std::getenv("HOME");
    if (!home || !*home)
        return path.string();
    // Works on the text of the paths alone, without looking at the disk. With the home folder
    // /home/a, /home/a/p/x becomes ~/p/x, while /home/b gives ../b and is shown in full.
    const std::filesystem::path relative = path.lexically_relative(home);
    if (relative.empty() || *relative.begin() == "..")
        return path.string();
    // The home folder itself compares as a single dot, which would otherwise show as "~/.".
    return relative == "." ? "~" : "~/" + relative.string();
}

} // namespace

void TMainWindow::ShowProject(const TProject& project)
{
    FProjectLabel->SetCaption(project.Exists() ? "Project: " + Shown(project.File())
                                               : "No project; new modules go to " + Shown(project.Folder()));
    std::string units;
    // Units A and B give "Units: A, B"; without units the caption is empty, which also clears an
    // earlier list.
    for (const std::string& unit : project.Units())
        units += (units.empty() ? "Units: " : ", ") + unit;
    FUnitsLabel->SetCaption(units);
}

void TMainWindow::EnableModuleCommands(bool enabled)
{
    for (TMenuItem* item : {FFileSaveItem, FFileSaveAsItem, FFileCloseItem})
        item->SetEnabled(enabled);
}

namespace {

void Fire(const std::function<void()>& event)
{
    // Calling an empty std::function throws, so a callback nobody has set makes the click do
    // nothing.
    if (event)
        event();
}

} // namespace

void TMainWindow::FileMenuClick(TObject*) { Fire(OnFileMenuOpen); }

void TMainWindow::FileNewClick(TObject*) { Fire(OnNewItem); }

void TMainWindow::FileSaveClick(TObject*) { Fire(OnSave); }

void TMainWindow::FileSaveAsClick(TObject*) { Fire(OnSaveAs); }

void TMainWindow::FileCloseClick(TObject*) { Fire(OnCloseModule); }

void TMainWindow::FileExitClick(TObject*) { Close(); }

void TMainWindow::HelpMenuClick(TObject*) { Fire(OnHelpMenuOpen); }

void TMainWindow::HelpAboutClick(TObject*) { Fire(OnAbout); }

// Without a callback the window may close; otherwise the callback's answer decides.
void TMainWindow::FormCloseQuery(TObject*, bool& CanClose) { CanClose = !OnCanClose || OnCanClose(); }
