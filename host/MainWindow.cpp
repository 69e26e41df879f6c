#include "host/MainWindow.h"

#include "host/Ide.h"
#include "host/Project.h"
#include "platform/classes/FieldTable.h"
#include "platform/classes/MethodTable.h"
#include "platform/controls/StdCtrls.h"

TClass TMainWindow::StaticClassType()
{
    static const TClassInfo info("TMainWindow", "MainWindow", TForm::StaticClassType(), FactoryOf<TMainWindow>(), {});
    static const bool methods =
        (RegisterMethods(&info, {Method("FileMenuClick", &TMainWindow::FileMenuClick),
                                 Method("FileNewClick", &TMainWindow::FileNewClick),
                                 Method("FileSaveClick", &TMainWindow::FileSaveClick),
                                 Method("FileSaveAsClick", &TMainWindow::FileSaveAsClick),
                                 Method("FileCloseClick", &TMainWindow::FileCloseClick),
                                 Method("FileExitClick", &TMainWindow::FileExitClick),
                                 Method("HelpMenuClick", &TMainWindow::HelpMenuClick),
                                 Method("HelpAboutClick", &TMainWindow::HelpAboutClick),
                                 Method("FormCloseQuery", &TMainWindow::FormCloseQuery)}),
         true);
    static const bool fields = (RegisterFields(&info, {Field("ProjectLabel", &TMainWindow::FProjectLabel),
                                                       Field("UnitsLabel", &TMainWindow::FUnitsLabel),
                                                       Field("HelpMenu", &TMainWindow::FHelpMenu),
                                                       Field("FileSaveItem", &TMainWindow::FFileSaveItem),
                                                       Field("FileSaveAsItem", &TMainWindow::FFileSaveAsItem),
                                                       Field("FileCloseItem", &TMainWindow::FFileCloseItem)}),
                                true);
    (void)methods;
    (void)fields;
    return &info;
}

void TMainWindow::ShowProject(const TProject& project)
{
    FProjectLabel->SetCaption(project.Exists() ? "Project: " + project.File().string()
                                               : "No project; new modules go to " + project.Folder().string());
    std::string units;
    for (const std::string& unit : project.Units())
        units += (units.empty() ? "Units: " : ", ") + unit;
    FUnitsLabel->SetCaption(units);
}

void TMainWindow::EnableModuleCommands(bool enabled)
{
    for (TMenuItem* item : {FFileSaveItem, FFileSaveAsItem, FFileCloseItem})
        item->SetEnabled(enabled);
}

void TMainWindow::FileMenuClick(TObject*) { FIde->UpdateFileMenu(); }

void TMainWindow::FileNewClick(TObject*) { FIde->NewItem(); }

void TMainWindow::FileSaveClick(TObject*) { FIde->SaveActiveModule(false); }

void TMainWindow::FileSaveAsClick(TObject*) { FIde->SaveActiveModule(true); }

void TMainWindow::FileCloseClick(TObject*) { FIde->CloseActiveModule(); }

void TMainWindow::FileExitClick(TObject*) { Close(); }

void TMainWindow::HelpMenuClick(TObject*) { FIde->UpdateExpertStates(); }

void TMainWindow::HelpAboutClick(TObject*) { FIde->About(); }

void TMainWindow::FormCloseQuery(TObject*, bool& CanClose) { CanClose = FIde->CloseAllModules(); }
