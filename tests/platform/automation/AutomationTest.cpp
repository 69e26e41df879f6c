#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Grids.h"
#include "platform/controls/StdCtrls.h"
#include "platform/module/Module.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

std::string Fixture(const std::string& name)
{
    return std::string(TAMRIX_SOURCE_DIR) + "/tests/platform/automation/scripts/" + name;
}

// A dialog with two edits, a check box, a sorted list, a button that asks a question,
// and OK (default) and Cancel (cancel) buttons.
class ScriptedDialog : public ::testing::Test {
public:
    ScriptedDialog()
    {
        Form = std::make_unique<TForm>(Application);
        Form->SetName("Dlg");
        Form->SetCaption("Details");
        Form->SetBorderStyle(bsDialog);
        Form->SetClientWidth(320);
        Form->SetClientHeight(200);
        NameEdit = Make<TEdit>("NameEdit", 8, 8, 120, 24);
        NameEdit->SetText("");
        UnitEdit = Make<TEdit>("UnitEdit", 8, 40, 120, 24);
        UnitEdit->SetText("");
        UnitEdit->SetMaxLength(8);
        Make<TCheckBox>("Agree", 140, 8, 100, 17);
        auto* names = Make<TListBox>("Names", 8, 72, 120, 60);
        names->SetSorted(true);
        names->Items()->Add("Gamma");
        names->Items()->Add("Alpha");
        names->Items()->Add("Beta");
        Make<TEdit>("Hidden", 8, 140, 50, 24)->SetVisible(false);
        Answer = Make<TLabel>("Answer", 140, 40, 100, 16);
        auto* ask = Make<TButton>("Ask", 140, 100, 70, 25);
        ask->OnClick = [this](TObject*) {
            TModalResult r = MessageDlg(Application, "Really delete?", "Confirm", mtConfirmation, {mbYes, mbNo});
            Answer->SetCaption(r == mrYes ? "Yes" : "No");
        };
        auto* ok = Make<TButton>("OK", 160, 168, 70, 25);
        ok->SetDefault(true);
        ok->SetModalResult(mrOk);
        auto* cancel = Make<TButton>("Cancel", 240, 168, 70, 25);
        cancel->SetCancel(true);
        cancel->SetModalResult(mrCancel);
    }
    ~ScriptedDialog() override { Form.reset(); }
    // Runs the lines of a script (named "t") on the shown forms.
    static void Run(const std::string& text)
    {
        std::ostringstream out;
        TScriptRunner(TScript::Parse(text, "t"), out).Run();
    }
    // What the script failed with; "no error" when it ran to its end.
    static std::string FailureOf(const std::string& text)
    {
        try {
            Run(text);
        } catch (const EScriptError& e) {
            return e.Message();
        }
        return "no error";
    }
    template <typename T>
    T* Make(const char* name, int16_t x, int16_t y, int16_t w, int16_t h)
    {
        auto* c = new T(Form.get());
        c->SetName(name);
        c->SetBounds(x, y, w, h);
        c->SetParent(Form.get());
        return c;
    }

    // Shows the form modally, driven by runner: the failure the script ended with, which the
    // runner keeps and the loop does not carry; "" when it ran through.
    std::string FailureOfModalRun(TScriptRunner& runner)
    {
        try {
            Form->ShowModal();
        } catch (const EInputExhausted&) {
        }
        return runner.Failure() ? runner.Failure()->Message() : "";
    }

    std::unique_ptr<TForm> Form;
    TEdit *NameEdit, *UnitEdit;
    TLabel* Answer;
};

TEST_F(ScriptedDialog, AScriptDrivesTheModalFormToItsResult)
{
    std::ostringstream out;
    TScriptRunner runner(TScript::Load(Fixture("dialog.script")), out);
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(UnitEdit->Text(), "abcdefgh");
}

TEST_F(ScriptedDialog, TheFirstFailureStopsTheScriptAtItsLine)
{
    std::ostringstream out;
    TScriptRunner runner(TScript::Load(Fixture("failing.script")), out);
    EXPECT_EQ(FailureOfModalRun(runner),
              Fixture("failing.script") + ":4: expect: NameEdit.Text: expected \"y\", found \"x\"");
    EXPECT_FALSE(Form->Visible()) << "the modal loop ended";
    EXPECT_EQ(NameEdit->Text(), "x") << "nothing after the failure ran";
    EXPECT_THROW(runner.Step(), EScriptError) << "the failure stays";
    EXPECT_EQ(runner.PumpInput(), TInputState::isExhausted) << "and no input comes after it";
}

// The failure travels as the end of input, not as an exception: a handler that catches
// every exception cannot take it away, and one that raises the runner's error class is a
// command that raised, not the script's failure.
TEST_F(ScriptedDialog, NoHandlerCanSwallowOrForgeTheScriptsFailure)
{
    Make<TButton>("Swallow", 8, 168, 70, 25)->OnClick = [this](TObject*) {
        try {
            MessageDlg(Application, "Go on?", "Confirm", mtConfirmation, {mbYes, mbNo});
        } catch (...) {
            Answer->SetCaption("swallowed");
        }
    };
    Make<TButton>("Forge", 80, 168, 70, 25)->OnClick = [](TObject*) {
        throw EScriptError("forged.script", 99, "a failure of nobody's script");
    };
    std::ostringstream out;
    TScriptRunner swallowed(
        TScript::Parse("click Swallow\nexpect-message \"Stop?\"\nset NameEdit.Text \"after\"\n", "t"), out);
    EXPECT_EQ(FailureOfModalRun(swallowed), "t:2: expect-message: expected \"Stop?\", found \"Go on?\"");
    EXPECT_EQ(Answer->Caption(), "swallowed");
    EXPECT_EQ(NameEdit->Text(), "") << "nothing after the failure ran";

    TScriptRunner forged(TScript::Parse("click Forge\n", "t"), out);
    EXPECT_EQ(FailureOfModalRun(forged), "t:1: click: raised \"forged.script:99: a failure of nobody's script\"");
}

TEST_F(ScriptedDialog, MessageBoxesErrorsPrintAndDump)
{
    std::ostringstream out;
    TScriptRunner runner(TScript::Load(Fixture("messages.script")), out);
    // The script ends with the form open: it is closed as with the system menu.
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    EXPECT_EQ(out.str(), "UnitEdit.MaxLength = 8\n"
                         "TListBox Names 8 72 120 60 \"Names\"\n");
}

TEST_F(ScriptedDialog, TheSpaceBarTypesABlankThatAKeyDownHandlerCanSwallow)
{
    Form->Show();
    Run("focus NameEdit\ntype \"a\"\nkey Space\ntype \"b\"\nexpect NameEdit.Text \"a b\"\n");
    NameEdit->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_SPACE)
            key = 0;
    };
    Run("key Space\ntype \"c\"\nexpect NameEdit.Text \"a bc\"\n");
}

TEST_F(ScriptedDialog, UnknownControlsAndPropertiesAreErrors)
{
    struct Case {
        const char* line;
        const char* message;
    } cases[] = {
        {"click Nobody", "t:1: click: No control Nobody on Dlg"},
        {"expect NameEdit.Colour clRed", "t:1: expect: TEdit has no property Colour"},
        {"expect Names.Items[7] \"x\"", "t:1: expect: Items[7] is out of range (count 3)"},
        {"expect NameEdit.Text 5", "t:1: expect: NameEdit.Text: TCaption needs a string, not 5"},
        {"set NameEdit.Focused True", "t:1: set: NameEdit.Focused cannot be set"},
        {"expect-message \"x\"",
         "t:1: expect-message: expected the message \"x\": No message box is open (the active form is Dlg)"},
        {"expect-error \"x\"", "t:1: expect-error: expected the error \"x\", but nothing was raised"},
        {"click-item Names \"Zeta\"", "t:1: click-item: raised \"Names has no item \"Zeta\"\""},
        {"click-item NameEdit 0", "t:1: click-item: raised \"NameEdit is not a list\""},
        {"click-cell Names 0 0", "t:1: click-cell: raised \"Names is not a grid\""},
        {"expect Names.Selected True", "t:1: expect: TListBox has no property Selected"},
        {"expect Names.Selected[0,1] True", "t:1: expect: Selected[0,1] takes 1 index"},
        {"expect-bounds OK 1 2 3 4", "t:1: expect-bounds: OK: expected 1 2 3 4, found 160 168 70 25"},
        {"expect-hittest Dlg 5 5 HTCAPTION", "t:1: expect-hittest: Dlg: expected HTCAPTION, found HTCLIENT"},
    };
    Form->Show();
    for (const auto& c : cases)
        EXPECT_EQ(FailureOf(c.line), c.message);
}

} // namespace

// A string grid taller than its window, a notebook and a combo box, driven by a script.
TEST_F(ScriptedDialog, CellsPagesAndDropDownLists)
{
    auto* grid = Make<TStringGrid>("Grid", 140, 8, 170, 84);
    grid->SetColCount(3);
    grid->SetRowCount(30);
    grid->SetFixedCols(0);
    grid->SetDefaultRowHeight(20);
    for (int row = 1; row < 30; ++row)
        grid->SetCells(1, row, "r" + std::to_string(row));
    auto* clicked = Make<TLabel>("Clicked", 140, 96, 100, 16);
    grid->OnMouseDown = [=](TObject*, TMouseButton button, TShiftState, int16_t x, int16_t y) {
        int32_t col, row;
        grid->MouseToCell(x, y, col, row);
        clicked->SetCaption(std::to_string(col) + "," + std::to_string(row) + (button == mbRight ? " right" : " left"));
    };
    auto* pages = Make<TNotebook>("Pages", 8, 140, 60, 20);
    pages->Pages()->Clear();
    pages->Pages()->Add("First");
    pages->Pages()->Add("Second");
    auto* changes = Make<TLabel>("PageChanges", 70, 140, 40, 16);
    changes->SetCaption("0");
    pages->OnPageChanged = [=](TObject*) { changes->SetCaption(std::to_string(std::stoi(changes->Caption()) + 1)); };
    auto* choice = Make<TComboBox>("Choice", 240, 100, 70, 24);
    choice->SetStyle(csDropDownList);
    for (const char* item : {"One", "Two", "Three"})
        choice->Items()->Add(item);

    std::ostringstream out;
    TScriptRunner runner(TScript::Load(Fixture("cells.script")), out);
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_TRUE(runner.Finished());
    EXPECT_EQ(grid->TopRow(), 0) << "one row left, and it is not fixed";
}

// A click on a cell or item that shows only in part scrolls it wholly into view first, as a
// person would; one that cannot reach its target fails and says what lies there instead.
TEST_F(ScriptedDialog, ClicksReachWhatTheyNameOrFail)
{
    // Three columns of 64 and thirty rows of 20 in 170 x 84: both scroll bars show, and the
    // bottom row shows its top lines above the horizontal bar.
    auto* grid = Make<TStringGrid>("Grid", 140, 8, 170, 84);
    grid->SetColCount(3);
    grid->SetRowCount(30);
    grid->SetFixedCols(0);
    grid->SetDefaultRowHeight(20);
    std::string clicked;
    grid->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int16_t x, int16_t y) {
        int32_t col, row;
        grid->MouseToCell(x, y, col, row);
        clicked = std::to_string(col) + "," + std::to_string(row);
    };
    auto* low = Make<TStringGrid>("Low", 8, 140, 100, 30); // room for the titles and the bar only
    low->SetColCount(3);
    auto* cover = Make<TPanel>("Cover", 8, 72, 120, 18); // over the list's first item
    Form->Show();
    Run("click-cell Grid 1 3\nexpect Grid.Row 3\nexpect Grid.TopRow 2\n");
    EXPECT_EQ(clicked, "1,3");
    Run("click-cell Grid 2 3\n");
    EXPECT_EQ(clicked, "2,3");
    EXPECT_EQ(grid->LeftCol(), 1) << "the column scrolled wholly into view";

    struct Case {
        const char* Line;
        const char* Message;
    } cases[] = {
        {"click-item Names \"Alpha\"", "t:1: click-item: raised \"Names cannot be reached at 4,10: Cover lies there\""},
        {"click-cell Low 1 1", "t:1: click-cell: raised \"Low cannot show cell 1,1\""},
        {"click NameEdit 10 -4", "t:1: click: raised \"NameEdit cannot be reached at 10,-4: Dlg lies there\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FailureOf(c.Line), c.Message);
    EXPECT_EQ(static_cast<TListBox*>(Form->FindComponent("Names"))->ItemIndex(), -1);
    // Below the cover the list takes the click.
    cover->SetHeight(10);
    Run("click-item Names \"Alpha\"\nexpect Names.ItemIndex 0\n");
}

namespace {

// "ask [ANSWER]": a program's own command that presses Ask and, in the question it opens,
// the button named by its argument (Yes by default).
std::vector<TScriptExtension> AskCommand()
{
    TScriptExtension ask{"ask", "ask [ANSWER]", 0, 1, nullptr};
    ask.Run = [](TScriptRunner& runner, const std::vector<std::string>& arguments) {
        const std::string answer = arguments.empty() ? "Yes" : arguments[0];
        runner.Then([&runner, answer] { runner.Automation().Answer(answer); });
        // The step left for the question goes with the command that fails.
        if (answer == "Never")
            throw EAutomationError("Never is no answer");
        runner.Automation().Click(runner.Automation().FindControl("Ask"));
    };
    return {ask};
}

} // namespace

TEST_F(ScriptedDialog, AProgramsOwnCommandsRunWithStepsForTheFormsTheyOpen)
{
    std::ostringstream out;
    TScriptRunner runner(TScript::Parse("ask\n"
                                        "expect Answer.Caption \"Yes\"\n"
                                        "ask \"No\"\n"
                                        "expect Answer.Caption \"No\"\n"
                                        "ask Never\n"
                                        "expect-error \"Never is no answer\"\n"
                                        "click OK\n",
                                        "t", AskCommand()),
                         out);
    EXPECT_EQ(Form->ShowModal(), mrOk);
    EXPECT_TRUE(runner.Finished());
}

TEST_F(ScriptedDialog, AProgramsOwnCommandsFailAtTheirLine)
{
    struct Case {
        const char* script;
        const char* message;
    } cases[] = {
        {"ask Yes No", "t:1: unexpected \"No\" (usage: ask [ANSWER])"},
        {"set NameEdit.Text \"x\"\nask Never", "t:2: ask: raised \"Never is no answer\""},
        // The step fails inside the question, and the failure is the command's.
        {"ask Maybe", "t:1: ask: raised \"The message box has no button Maybe\""},
        {"tell", "t:1: unknown command \"tell\""},
    };
    for (const Case& c : cases) {
        try {
            std::ostringstream out;
            TScriptRunner runner(TScript::Parse(c.script, "t", AskCommand()), out);
            EXPECT_EQ(FailureOfModalRun(runner), c.message);
        } catch (const EScriptError& e) {
            // A script that does not read fails before it runs.
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    TScriptExtension own{"click", "click", 0, 0, nullptr};
    EXPECT_THROW(TScript::Parse("", "t", {own}), EScriptError) << "the language's commands stay its own";
    EXPECT_THROW(TScript::Parse("ask", "t", {TScriptExtension{"ask", "ask X", 1, 1, nullptr}}), EScriptError);
}

TEST_F(ScriptedDialog, AScriptMayBeToldThatAnOpenModalFormAtItsEndIsAFailure)
{
    std::ostringstream out;
    TScriptRunner runner(TScript::Parse("set NameEdit.Text \"x\"\n\n", "t"), out);
    runner.SetFailAtOpenModalForm(true);
    EXPECT_EQ(FailureOfModalRun(runner), "t:1: the script ended while Dlg was still open");
}
