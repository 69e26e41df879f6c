/*
 * Builds the script commands that drive the IDE through its menus and dialogs as a user would. A
 * command whose menu item opens a dialog first hands the dialog's steps to Then and only
 * afterwards chooses the item. A step that does not find what it needs raises EAutomationError
 * with a message naming it.
 */
#include "host/HostScript.h"

#include "host/Ide.h"
#include "host/SaveModuleDlg.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/win/CodePage.h"

namespace {

// What the active modal form must be for a step of a command.
template <typename T>
T* Expected(T* form, const std::string& what)
{
    // Being the active form is required too, so a step does not act on a dialog that lies under
    // another one.
    if (!form || Screen->ActiveForm() != form)
        throw EAutomationError(what + " did not open");
    return form;
}

} // namespace

// The commands hold ide by reference, so it must outlive them.
std::vector<TScriptExtension> HostScriptCommands(TIde& ide)
{
    TScriptExtension menu{"menu", "menu MENU ITEM", 2, 2, nullptr};
    menu.Run = [&ide](TScriptRunner& runner, const std::vector<std::string>& a) {
        runner.Automation().ChooseMenu(ide.MainWindow(), a[0], a[1]);
    };

    TScriptExtension gallery{"gallery", "gallery \"NAME\"", 1, 1, nullptr};
    gallery.Run = [&ide](TScriptRunner& runner, const std::vector<std::string>& a) {
        const std::string name = a[0];
        // Queued before the menu is chosen, since these steps work inside the dialog that the
        // choice opens. The name is captured as a copy because the step runs later than this call.
        runner.Then([&ide, &runner, name] {
            TGalleryDlg* dialog = Expected(ide.Gallery(), "The gallery");
            TExpertGallery* experts = dialog->Experts();
            const int index = experts->IndexOf(name);
            if (index < 0)
                throw EAutomationError("The gallery has no expert " + name);
            // A click on a disabled tile would clear the selection and leave OK disabled, so the
            // script gets a plain reason here instead.
            if (!experts->Entry(index).Enabled)
                throw EAutomationError("The expert " + name + " is disabled");
            // The click selects the tile, and the dialog's change handler then enables OK for the
            // next click.
            runner.Automation().ClickItem(experts, index);
            runner.Automation().Click(dialog->OK());
        });
        runner.Automation().ChooseMenu(ide.MainWindow(), "File", "New...");
    };

    TScriptExtension save{"save", "save [\"FILE\"]", 0, 1, nullptr};
    save.Run = [&ide](TScriptRunner& runner, const std::vector<std::string>& a) {
        TEditorWindow* editor = ide.Editor();
        const int active = editor->ActiveIndex();
        if (active < 0)
            throw EAutomationError("No module is open in the editor");
        // A module that has its file, saved under it, needs no question where.
        if (a.empty() && !ide.SaveAsksWhere(active, false)) {
            runner.Automation().ChooseMenu(ide.MainWindow(), "File", "Save");
            return;
        }
        // Empty when the script gave no file; the dialog then keeps the name it already shows.
        const std::optional<std::string> file = a.empty() ? std::nullopt : std::optional<std::string>(a[0]);
        runner.Then([&runner, file] {
            auto* dialog = dynamic_cast<TSaveModuleDlg*>(Screen->ActiveForm());
            if (!dialog)
                throw EAutomationError("The Save As dialog did not open");
            // A name without a folder is the project folder's.
            if (file)
                dialog->FileName()->SetText(*file);
            runner.Automation().Click(dialog->OK());
        });
        // A given file goes through Save As, even for a module that has its file, so that the
        // dialog opens to take the name.
        runner.Automation().ChooseMenu(ide.MainWindow(), "File", a.empty() ? "Save" : "Save As...");
    };

    TScriptExtension expectModule{"expect-module", "expect-module \"NAME\"", 1, 1, nullptr};
    expectModule.Run = [&ide](TScriptRunner&, const std::vector<std::string>& a) {
        TEditorWindow* editor = ide.Editor();
        if (editor->IndexOf(a[0]) >= 0)
            return;
        // Lists the open pages for the message, as in "A, B"; with no page open the list is left
        // out.
        std::string open;
        for (int i = 0; i < editor->ModuleCount(); ++i)
            open += (open.empty() ? "" : ", ") + editor->Module(i).Name;
        throw EAutomationError("No editor page " + a[0] + " is open" + (open.empty() ? "" : " (open: " + open + ")"));
    };

    return {menu, gallery, save, expectModule};
}
