// The property grid: click cycles with every mouse button, Add through the Add Property
// dialog, Delete and the moves, with the title row's rules.
#include "tests/wizard/WizardFixture.h"

#include "elastic/KorElastic.h"
#include "wizard/Newprop.h"

namespace wizard_test {
namespace {

using PropertyGrid = Wizard;

// Lines that click the cell (col, row) of the property grid with the button.
std::string Click(int col, int row, const std::string& button)
{
    // Column and row count from 0, with the titles in row 0. The columns are name, type,
    // Published, Read, Write and Default, so column 3 of row 2 is Tag's Read cell.
    return "click-cell ListMsg " + std::to_string(col) + " " + std::to_string(row) + " " + button + "\n";
}

std::string Expect(int col, int row, const std::string& text)
{
    // The text goes in unescaped, so it must not contain a quote.
    return "expect ListMsg.Cells[" + std::to_string(col) + "," + std::to_string(row) + "] \"" + text + "\"\n";
}

TEST_F(PropertyGrid, EveryButtonCyclesTheChoices)
{
    // Rows of TControl: 1 Name, 2 Tag, 3 Left, 4 Top, 5 Width, 6 Height, 7 Cursor, 8 Hint.
    for (const char* button : {"left", "right", "middle"}) {
        SCOPED_TRACE(button);
        const std::string b = button;
        // Each rule below uses a row of its own, because one click on Read or Write also changes
        // Published and would blur the next check.
        std::string s = ToPage(4);
        // Read three times: Field, Proc/Func, No; Published turns Yes and stays Yes.
        s += Click(3, 2, b) + Expect(3, 2, "Field") + Expect(2, 2, "Yes");
        // Read starts at No, so three clicks bring it round once. Published was set by the first
        // and is not taken back when Read returns to No.
        s += Click(3, 2, b) + Expect(3, 2, "Proc/Func") + Click(3, 2, b) + Expect(3, 2, "No") + Expect(2, 2, "Yes");
        // Published alone toggles.
        s += Click(2, 3, b) + Expect(2, 3, "Yes") + Click(2, 3, b) + Expect(2, 3, "No");
        // Default with Read and Write both No: nothing at all, not even Published.
        s += Click(5, 4, b) + Expect(5, 4, "No") + Expect(2, 4, "No");
        // Write cycles alike; back to No it leaves Published as it is.
        s += Click(4, 5, b) + Expect(4, 5, "Field") + Expect(2, 5, "Yes") + Click(2, 5, b) + Click(4, 5, b) +
             Expect(2, 5, "Yes") + Click(2, 5, b) + Click(4, 5, b) + Expect(4, 5, "No") + Expect(2, 5, "No");
        // Default through its five choices once a field is there.
        s += Click(3, 6, b) + Click(2, 6, b) + Expect(2, 6, "No");
        // The row starts with Published switched off by hand, so the first choice shows that a
        // click on Default switches it on. Five clicks lead back to No, and Published is still Yes
        // then.
        for (const char* choice : {"Default", "Stored Func", "Stored True", "Stored False", "No"})
            s += Click(5, 6, b) + Expect(5, 6, choice) + Expect(2, 6, "Yes");
        // Name keeps <Disabled> and still turns Published on.
        s += Click(3, 1, b) + Click(2, 1, b) + Click(5, 1, b) + Expect(5, 1, "<Disabled>") + Expect(2, 1, "Yes");
        // Names, types and titles ignore clicks.
        s += Click(0, 7, b) + Click(1, 7, b) + Click(3, 0, b) + Click(2, 0, b);
        s += Expect(0, 7, "Cursor") + Expect(1, 7, "TCursor") + Expect(3, 0, "Read") + Expect(2, 0, "Published");
        // Row 7 was clicked only on its name and type, and that must not publish the property
        // either.
        s += Expect(2, 7, "No");
        Drive(s);
        // The next button needs untouched rows, so the wizard is released and walked through
        // again.
        Release();
    }
}

// From cell (1,1), Right and Down lead to (2,2), where Space publishes Tag. One cell further
// right, two presses go from No over Field to Proc/Func. Two steps left is the Type cell, where
// Space changes nothing.
TEST_F(PropertyGrid, SpaceCyclesTheCurrentCellAsALeftClickAndTheArrowsMoveBetweenCells)
{
    // The grid starts on the Type cell of its first row.
    Drive(ToPage(4) + "focus ListMsg\nkey Right\nkey Down\nkey Space\n" + Expect(2, 2, "Yes") +
          "key Right\nkey Space\nkey Space\n" + Expect(3, 2, "Proc/Func") + "key Left\nkey Left\nkey Space\n" +
          Expect(1, 2, "Longint") + "expect ListMsg.Row 2\n");
}

// The choices wrap from the last to the first, No. So "Maybe" is taken as Proc/Func and "Often" as
// Stored False, and one click turns either into No. Write is clicked in between because Default
// ignores clicks while Read and Write are both No.
TEST_F(PropertyGrid, ATextOfNoTableCountsAsItsLastChoice)
{
    Drive(ToPage(4) + "set ListMsg.Cells[3,2] \"Maybe\"\nset ListMsg.Cells[5,2] \"Often\"\n" + Click(3, 2, "left") +
          Expect(3, 2, "No") + Click(4, 2, "left") + Click(5, 2, "left") + Expect(5, 2, "No"));
}

// Column 3 spans 260 to 322 and row 2 spans 36 to 54, so (290, 45) hits Tag's Read cell: No,
// Field, Proc/Func. Likewise (228, 63) is Published in row 3, which goes to Yes and back to No.
TEST_F(PropertyGrid, ADoubleClickCyclesTwice)
{
    // Columns of the 498-pixel grid: 99, 99, 62, 62, 62, 124; rows of 18 pixels.
    Drive(ToPage(4) + "dblclick ListMsg 290 45\n" + Expect(3, 2, "Proc/Func") + "dblclick ListMsg 228 63\n" +
          Expect(2, 3, "No"));
}

// Presses Add and fills the Add Property dialog; button is how it is closed.
std::string Add(const std::string& name, const std::string& type, const std::string& close = "click Next")
{
    // Each field is clicked before typing so that the text lands in it. The Next clicked by
    // default is the dialog's OK button. The last line checks that control is back at the wizard.
    // Name and type are inserted unescaped.
    return "click BitBtn5\nexpect NewProperty.Caption \"Add Property\"\nclick Edit1\ntype \"" + name +
           "\"\nclick Edit2\ntype \"" + type + "\"\n" + close + "\nexpect TamrixDlg.Visible True\n";
}

TEST_F(PropertyGrid, AnAddedPropertyComesLastWithItsChoicesAndMovesUpSelected)
{
    // TControl's eight properties and the titles make nine rows, so the new one is row 9. Up, down
    // and up again leave it on row 8 and push Hint to row 9.
    Drive(ToPage(4) + Add("Interval", "Integer") + R"(
expect ListMsg.RowCount 10
click-cell ListMsg 0 9
click SpeedButton1
expect ListMsg.Row 8
click SpeedButton2
expect ListMsg.Row 9
click SpeedButton1
)");
    TTamrixDlg& d = Dialog();
    EXPECT_EQ(RowText(*d.ListMsg, 8), "Interval|Integer|Yes|Field|Field|No");
    EXPECT_EQ(RowText(*d.ListMsg, 9), "Hint|String|No|No|No|No");
    EXPECT_EQ(d.ListMsg->Row(), 8);
    EXPECT_EQ(d.NameColumnWidth, 32) << "added properties leave the width as it is";
}

TEST_F(PropertyGrid, ANameAlreadyThereInAnyCaseSelectsItsRowInstead)
{
    // Selecting row 2 in between makes the jump back to row 9 visible. The second Color adds no
    // row and does not replace the spelling COLOR; "hint" finds the ancestor's own Hint in row 8.
    Drive(ToPage(4) + Add("COLOR", "TColor") + "click-cell ListMsg 0 2\n" + Add("Color", "TColor") +
          "expect ListMsg.RowCount 10\nexpect ListMsg.Row 9\n" + Add("hint", "String") + "expect ListMsg.Row 8\n");
    EXPECT_EQ(RowText(*Dialog().ListMsg, 9), "COLOR|TColor|Yes|Field|Field|No");
}

TEST_F(PropertyGrid, CancelAndEmptyFieldsAddNothing)
{
    // Four attempts end without a row: by the Cancel button, by Esc, by Enter without a name and
    // by OK without a type. The last one, with both fields filled and closed by Enter, shows that
    // the same way does add when nothing is lacking.
    Drive(ToPage(4) + Add("Interval", "Integer", "click btnCancel") + Add("Interval", "Integer", "key Esc") +
          "click BitBtn5\nclick Edit2\ntype \"Integer\"\nkey Enter\n" +
          "click BitBtn5\nclick Edit1\ntype \"Interval\"\nclick Next\n" + "expect ListMsg.RowCount 9\n" +
          Add("Interval", "Integer", "key Enter") + "expect ListMsg.RowCount 10\n");
}

// text as a string of a script, its quotes escaped.
std::string ScriptText(std::string text)
{
    // After the insertion the quote stands one place further on, so the search resumes two places
    // on. With a smaller step it would find the same quote again and never end. Backslashes
    // already in the text are not escaped.
    for (size_t at = 0; (at = text.find('"', at)) != std::string::npos; at += 2)
        text.insert(at, "\\");
    return text;
}

TEST_F(PropertyGrid, ANameOrTypeThatCannotCompileIsRefusedWhereItIsTyped)
{
    // OK refuses with a message and keeps the dialog open with the focus on the field; the
    // grid gains the row once both fields can stand in the unit.
    const struct {
        const char* Name;
        const char* Type;
        const char* Message;
        // The edit that must have the focus after the message: Edit1 for a bad name, Edit2 for a
        // bad type.
        const char* Focused;
    } refused[] = {
        {"End", "Integer", "\"End\" is a reserved word of Object Pascal: it cannot be the property name.", "Edit1"},
        {"My Value", "Integer",
         "The property name \"My Value\" is no Object Pascal identifier (a letter or underscore, then letters A to "
         "Z, digits and underscores).",
         "Edit1"},
        {"ile", "Integer",
         "The property name \"ile\" would declare the field \"File\", a reserved word of Object Pascal.", "Edit1"},
        {"Data", "Array of Byte",
         "The type \"Array of Byte\" is no Object Pascal identifier (a letter or underscore, then letters A to Z, "
         "digits and underscores).",
         "Edit2"},
        {"Data", "Record", "\"Record\" is a reserved word of Object Pascal: it cannot be the type.", "Edit2"},
        {"Data", "Graphics.Type", "\"Type\" is a reserved word of Object Pascal: it cannot be the type.", "Edit2"},
    };
    // The name "ile" is an identifier itself but fails through the field made from it by putting
    // an F in front. For Graphics.Type the message names only the part after the dot, so the parts
    // are judged singly.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.Name + std::string(" : ") + c.Type);
        // The message has to be answered before the dialog takes input again. Cancel then closes
        // the dialog that stayed open, and nine rows show that the refused entry left nothing
        // behind.
        Drive(ToPage(4) + "click BitBtn5\nclick Edit1\ntype \"" + c.Name + "\"\nclick Edit2\ntype \"" + c.Type +
              "\"\nclick Next\nexpect-message \"" + ScriptText(c.Message) +
              "\"\nanswer OK\nexpect NewProperty.Visible True\n" + "expect " + c.Focused +
              ".Focused True\nclick btnCancel\nexpect ListMsg.RowCount 9\n");
        Release();
    }
    // Accepted: a type qualified by its unit, String, and a name once corrected.
    Drive(ToPage(4) + Add("Shade", "Graphics.TColor") + Add("Text", "string") +
          "click BitBtn5\nclick Edit1\ntype \"Begin\"\nclick Edit2\ntype \"Integer\"\nclick Next\nanswer OK\n"
          "set Edit1.Text \"Start\"\nclick Next\nexpect TamrixDlg.Visible True\nexpect ListMsg.RowCount 12\n");
    // Shade, Text and Start bring nine rows to twelve. For the last one only the name was
    // corrected after the refusal; the type Integer was still in its field.
    EXPECT_EQ(DataRows(*Dialog().ListMsg).back(), "Start|Integer|Yes|Field|Field|No");
}

TEST_F(PropertyGrid, DeletingMovesTheRowsBelowUp)
{
    // Cutting the grid to six rows leaves Name, Tag, Left, Top and Width. Row 3 is Left, so Top
    // and Width each move up by one.
    Drive(ToPage(4) + "set ListMsg.RowCount 6\nclick-cell ListMsg 0 3\nclick BitBtn6\nexpect ListMsg.RowCount 5\n");
    EXPECT_EQ(DataRows(*Dialog().ListMsg),
              (std::vector<std::string>{"Name|TComponentName|No|No|No|<Disabled>", "Tag|Longint|No|No|No|No",
                                        "Top|Integer|No|No|No|No", "Width|Integer|No|No|No|No"}));
}

TEST_F(PropertyGrid, TheTitleRowStaysWhenTheLastPropertyGoesAndIsFixedAgainByAdd)
{
    // A grid cannot have all its rows fixed, so with only the titles left FixedRows falls to 0 and
    // the title row becomes an ordinary one that can be clicked. Delete and the choice clicks must
    // still leave it alone. A cancelled Add keeps that state; only a row really added brings the
    // fixed title back.
    Drive(ToPage(4) + R"(
set ListMsg.RowCount 2
click-cell ListMsg 0 1
click BitBtn6
expect ListMsg.RowCount 1
expect ListMsg.FixedRows 0
expect ListMsg.Cells[0,0] "Property"
click BitBtn6
expect ListMsg.RowCount 1
click-cell ListMsg 2 0
click-cell ListMsg 3 0
expect ListMsg.Cells[2,0] "Published"
expect ListMsg.Cells[3,0] "Read"
click BitBtn5
click btnCancel
expect ListMsg.FixedRows 0
)" + Add("Interval", "Integer") +
          R"(
expect ListMsg.RowCount 2
expect ListMsg.FixedRows 1
expect ListMsg.Cells[0,0] "Property"
expect ListMsg.Cells[0,1] "Interval"
)");
}

TEST_F(PropertyGrid, ARebuiltGridWithoutFixedTitlesNeverDeletesOrMovesThem)
{
    // Deleting the last property unfixes the titles, and BitBtn7 brings the eight properties back
    // without fixing them again. Row 0 can therefore be selected, and Delete and both moves are
    // tried on it; none may change the row count or the first two rows.
    Drive(ToPage(4) + R"(
set ListMsg.RowCount 2
click-cell ListMsg 0 1
click BitBtn6
click BitBtn7
expect ListMsg.RowCount 9
expect ListMsg.FixedRows 0
click-cell ListMsg 0 0
expect ListMsg.Row 0
click BitBtn6
click SpeedButton2
click SpeedButton1
expect ListMsg.RowCount 9
expect ListMsg.Cells[0,0] "Property"
expect ListMsg.Cells[0,1] "Name"
)");
}

TEST_F(PropertyGrid, MovesStopAtTheFirstAndTheLastRow)
{
    // Up on row 1 would swap with the titles and down on row 8 would leave the grid, so both do
    // nothing. Down on row 2 swaps Tag with Left, and the selection goes along to row 3.
    Drive(ToPage(4) + R"(
click-cell ListMsg 0 1
click SpeedButton1
expect ListMsg.Cells[0,1] "Name"
click-cell ListMsg 0 8
click SpeedButton2
expect ListMsg.Cells[0,8] "Hint"
expect ListMsg.Row 8
click-cell ListMsg 0 2
click SpeedButton2
expect ListMsg.Cells[0,3] "Tag"
expect ListMsg.Cells[0,2] "Left"
expect ListMsg.Row 3
)");
}

TEST_F(PropertyGrid, TheButtonsOfTheHiddenPanelAddAsAddDoes)
{
    TTamrixDlg& d = Dialog();
    for (const char* name : {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn4"}) {
        auto* button = dynamic_cast<TBitBtn*>(d.FindComponent(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->Parent()->Visible());
        // Only BitBtn3 is pressed below; the other three are checked just for having a handler.
        ASSERT_TRUE(button->OnClick) << name;
    }
    EXPECT_EQ(dynamic_cast<TBitBtn*>(d.FindComponent("BitBtn1"))->Caption(), "Override Message");
    EXPECT_EQ(dynamic_cast<TBitBtn*>(d.FindComponent("BitBtn4"))->Caption(), "Edit Code");
    Drive(ToPage(4) + "click BitBtn5\nclick Edit1\ntype \"X\"\nclick Edit2\ntype \"T\"\nclick Next\n");
    // Panel1 is hidden by default, so the script makes it visible before it clicks the button on
    // it. The new property must again become the last row.
    d.SetupPage->SetPageIndex(7);
    Drive("set Panel1.Visible True\nclick BitBtn3\nclick Edit1\ntype \"Y\"\nclick Edit2\ntype \"T\"\nclick Next\n");
    EXPECT_EQ(d.ListMsg->Cells(0, d.ListMsg->RowCount() - 1), "Y");
}

TEST(AddPropertyDialog, IsTheLayoutOfItsTable)
{
    {
        // The dialog is a local variable in a block of its own, so it is destroyed at the end of
        // the block although Application is its owner.
        TNewProperty dialog(Application);
        dialog.Show();
        // Bounds are read only after the repaint, when the panels have arranged their buttons.
        dialog.Repaint();
        EXPECT_EQ(dialog.Caption(), "Add Property");
        EXPECT_EQ(dialog.ClientWidth(), 322);
        EXPECT_EQ(dialog.ClientHeight(), 100);
        EXPECT_EQ(dialog.BorderStyle(), bsDialog);
        EXPECT_EQ(dialog.BorderIcons(), TBorderIcons{});
        EXPECT_EQ(dialog.Position(), poScreenCenter);
        EXPECT_EQ(dialog.Font()->Name(), "MS Sans Serif");
        EXPECT_EQ(dialog.Font()->Height(), -11);
        EXPECT_EQ(dialog.Font()->Style(), TFontStyles{fsBold});
        EXPECT_EQ(dialog.Font()->Color(), clBlack);
        const struct {
            TControl* Control;
            // Left, top, width and height, relative to each control's own parent. In KorElastic14
            // the Cancel button spans 3 to 81, Help 83 to 160 and Next 162 to 239, which leaves
            // two pixels between neighbours.
            TRect Bounds;
        } places[] = {
            {dialog.Label1, Bounds(8, 8, 33, 13)},         {dialog.Label2, Bounds(181, 8, 29, 13)},
            {dialog.Edit1, Bounds(9, 27, 165, 20)},        {dialog.Edit2, Bounds(181, 27, 131, 20)},
            {dialog.KorElastic11, Bounds(0, 63, 322, 37)}, {dialog.KorElastic14, Bounds(79, 1, 242, 35)},
            {dialog.Next, Bounds(162, 3, 77, 29)},         {dialog.Help, Bounds(83, 3, 77, 29)},
            {dialog.btnCancel, Bounds(3, 3, 78, 29)},
        };
        for (const auto& p : places)
            EXPECT_EQ(p.Control->BoundsRect(), p.Bounds) << p.Control->Name();
        EXPECT_EQ(dialog.Label1->Caption(), "Name");
        EXPECT_EQ(dialog.Label2->Caption(), "Type");
        EXPECT_EQ(dialog.Edit1->TabOrder(), 0);
        EXPECT_EQ(dialog.Edit2->TabOrder(), 1);
        EXPECT_EQ(dialog.KorElastic11->Align(), alBottom);
        EXPECT_EQ(dialog.KorElastic14->Align(), alRight);
        for (TKorElastic* panel : {dialog.KorElastic11, dialog.KorElastic14}) {
            EXPECT_FALSE(panel->EnableSplitLine() || panel->AutoAlignChildren());
            EXPECT_EQ(panel->CaptionPos(), ctNone);
            EXPECT_EQ(panel->LabelType(), lbNone);
            EXPECT_EQ(panel->BevelInner(), bvNone);
        }
        EXPECT_EQ(dialog.KorElastic11->AlignChildren(), acNone);
        EXPECT_EQ(dialog.KorElastic14->AlignChildren(), alHorizontal);
        EXPECT_EQ(dialog.KorElastic14->OrderEntry(0), 2);
        EXPECT_EQ(dialog.KorElastic14->OrderEntry(1), 1);
        EXPECT_EQ(dialog.KorElastic14->OrderEntry(2), 0);
        EXPECT_EQ(dialog.Next->Kind(), bkOK);
        EXPECT_EQ(dialog.Next->Caption(), "OK");
        // The default button is the one that Enter presses, which the grid's scripts use to close
        // the dialog.
        EXPECT_TRUE(dialog.Next->Default());
        EXPECT_EQ(dialog.Next->ModalResult(), mrOk);
        EXPECT_EQ(dialog.Next->Spacing(), 8);
        EXPECT_EQ(dialog.Help->Caption(), "Help");
        EXPECT_EQ(dialog.Help->NumGlyphs(), 2);
        EXPECT_EQ(dialog.Help->HelpContext(), 10);
        // With mrNone a click on Help does not close the dialog, unlike the two buttons beside it.
        EXPECT_EQ(dialog.Help->ModalResult(), mrNone);
        EXPECT_EQ(dialog.btnCancel->Kind(), bkCancel);
        EXPECT_EQ(dialog.btnCancel->Caption(), "&Cancel");
        // This is what lets Esc press the button from either edit field.
        EXPECT_TRUE(dialog.btnCancel->Cancel());
    }
}

} // namespace
} // namespace wizard_test
