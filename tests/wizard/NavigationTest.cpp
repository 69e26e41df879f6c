// The form as created, its pages and the rules for Prev, Next and Create on each page.
#include "tests/wizard/WizardFixture.h"

#include "elastic/KorElastic.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Streams.h"

namespace wizard_test {
namespace {

using Navigation = Wizard;

TEST_F(Navigation, TheFormAsCreated)
{
    TTamrixDlg& d = Dialog();
    EXPECT_EQ(d.Name(), "TamrixDlg");
    EXPECT_EQ(d.Caption(), "Tamrix Toolkit");
    EXPECT_EQ(d.ClientWidth(), 520);
    EXPECT_EQ(d.ClientHeight(), 402);
    EXPECT_EQ(d.BorderStyle(), bsDialog);
    EXPECT_EQ(d.BorderIcons(), TBorderIcons{biSystemMenu});
    EXPECT_EQ(d.Position(), poScreenCenter);
    EXPECT_EQ(d.Font()->Name(), "Arial");
    // Windows takes a negative font height as the height of the characters, without the internal
    // leading of the cell.
    EXPECT_EQ(d.Font()->Height(), -13);
    EXPECT_EQ(d.Icon()->Width(), 32);

    EXPECT_EQ(d.SetupPage->PageIndex(), 0);
    EXPECT_FALSE(d.Prev->Enabled());
    EXPECT_TRUE(d.Next->Enabled() && d.Next->Visible() && d.Next->Default());
    EXPECT_FALSE(d.btnCreate->Visible());
    // Next and Create are both default buttons. This works because only one of them is visible on
    // a page, so Enter has one target.
    EXPECT_TRUE(d.btnCreate->Default());
    // The modal result is what closes the dialog with mrOk when Create goes through.
    EXPECT_EQ(d.btnCreate->ModalResult(), mrOk);
    EXPECT_EQ(d.btnCancel->Kind(), bkCancel);
    EXPECT_EQ(d.btnCancel->Caption(), "&Cancel");
    EXPECT_EQ(d.Help->HelpContext(), 10);
    // The ancestor page has not been entered yet, so the message grid still has to be filled.
    EXPECT_TRUE(d.FirstVisit);

    // The order matters as much as the names: the place of a page here is the PageIndex that the
    // scripts expect.
    const char* pages[] = {"Welcome",  "General",  "ParentObject", "Style",
                           "Property", "Messages", "Uses",         "CustomObject"};
    ASSERT_EQ(d.SetupPage->PageCount(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(d.SetupPage->Pages()->Strings(i), pages[i]);

    // The grids as the form creates them, their titles and widths from FormCreate.
    EXPECT_EQ(d.ListMsg->ColCount(), 6);
    EXPECT_EQ(d.ListMsg->RowCount(), 2);
    EXPECT_EQ(d.ListMsg->FixedRows(), 1);
    EXPECT_EQ(d.ListMsg->FixedCols(), 0);
    EXPECT_EQ(d.ListMsg->DefaultRowHeight(), 18);
    EXPECT_EQ(d.ListMsg->GridLineWidth(), 0);
    EXPECT_EQ(d.ListMsg->BorderStyle(), bsNone);
    EXPECT_EQ(d.ListMsg->Font()->Height(), -12);
    EXPECT_EQ(d.ListMsg->Options(), (TGridOptions{goFixedHorzLine, goVertLine, goHorzLine, goColSizing, goRowSelect}));
    EXPECT_EQ(RowText(*d.ListMsg, 0), "Property|Type|Published|Read|Write|Default");
    // The widths are whole-number shares of the grid's own width. A grid 400 wide would have
    // columns of 80, 80, 50, 50, 50 and 100. The casts are needed because braces do not allow
    // narrowing from int.
    const int16_t w = d.ListMsg->Width();
    const int16_t listWidths[] = {int16_t(w / 5), int16_t(w / 5), int16_t(w / 8),
                                  int16_t(w / 8), int16_t(w / 8), int16_t(w / 4)};
    for (int col = 0; col < 6; ++col)
        EXPECT_EQ(d.ListMsg->ColWidths(col), listWidths[col]) << col;

    EXPECT_EQ(d.MsgList->ColCount(), 3);
    // The title and one empty row; the 232 messages come with the first entry of the ancestor
    // page.
    EXPECT_EQ(d.MsgList->RowCount(), 2);
    EXPECT_EQ(d.MsgList->DefaultRowHeight(), 20);
    EXPECT_EQ(d.MsgList->Font()->Height(), -13);
    EXPECT_EQ(RowText(*d.MsgList, 0), "Message|Override|Description");
    // A third, a quarter and a half, each rounded down: 300 would give 100, 75 and 150, more than
    // the grid shows at once.
    const int16_t m = d.MsgList->Width();
    EXPECT_EQ(d.MsgList->ColWidths(0), m / 3);
    EXPECT_EQ(d.MsgList->ColWidths(1), m / 4);
    EXPECT_EQ(d.MsgList->ColWidths(2), m / 2);

    // The catalogue is the hidden memo's lines; the result memo starts with one empty line.
    EXPECT_FALSE(d.MemoMsg->Visible());
    EXPECT_EQ(d.MemoMsg->Lines()->Count(), 232);
    // Two slashes part the name from the description, and the blank at the end belongs to the
    // description.
    EXPECT_EQ(d.MemoMsg->Lines()->Strings(0), "BM_GETCHECK//Retrieves the check state of a button ");
    EXPECT_EQ(d.ObjMemo->Lines()->Count(), 1);
    EXPECT_EQ(d.ObjMemo->Lines()->Strings(0), "");
    EXPECT_TRUE(d.ObjMemo->ReadOnly());
    EXPECT_EQ(d.ObjMemo->ScrollBars(), ssVertical);

    EXPECT_TRUE(d.ClassOutLine->Sorted());
    EXPECT_EQ(d.ClassOutLine->ItemHeight(), 16);
    EXPECT_TRUE(d.UnitList->MultiSelect());
    EXPECT_EQ(d.CompFileName->MaxLength(), 8);
    for (TCheckBox* box : {d.ckConstr, d.ckPaint, d.ckDestr, d.ckLoaded})
        EXPECT_TRUE(box->Checked()) << box->Name();
    // One check for both boxes: either of them checked makes it fail.
    EXPECT_FALSE(d.EnableCom->Checked() || d.EnableInit->Checked());
}

TEST_F(Navigation, TheElasticContainersHoldTheNotebookAndTheButtonRow)
{
    TTamrixDlg& d = Dialog();
    // The script paints before anything is measured, so the sizes below are those of a drawn form.
    Drive("paint\n");
    EXPECT_EQ(d.KorElastic13->Align(), alClient);
    EXPECT_EQ(d.SetupPage->Parent(), d.KorElastic13);
    // Both sizes are 6 less than the room: 520 - 6 = 514 in width, and 402 - 37 for the button row
    // - 6 = 359 in height.
    EXPECT_EQ(d.SetupPage->Width(), 514);
    EXPECT_EQ(d.SetupPage->Height(), 359);
    EXPECT_EQ(d.KorElastic11->Align(), alBottom);
    EXPECT_EQ(d.KorElastic11->Height(), 37);
    EXPECT_EQ(d.KorElastic14->Align(), alRight);
    EXPECT_EQ(d.KorElastic14->Width(), 442);
    EXPECT_EQ(d.KorElastic14->Height(), 35);
    // Left to right: Cancel, Help, Prev, Next; Create takes Next's place on the last page.
    EXPECT_EQ(d.btnCancel->Width(), 109);
    EXPECT_LT(d.btnCancel->Left(), d.Help->Left());
    EXPECT_LT(d.Help->Left(), d.Prev->Left());
    EXPECT_LT(d.Prev->Left(), d.Next->Left());
    for (TBitBtn* b : {d.Help, d.Prev, d.Next})
        EXPECT_EQ(b->Width(), 107) << b->Name();
    // The position of Next is kept before the session moves on, because Next is hidden on the last
    // page where Create is compared with it.
    const int16_t nextLeft = d.Next->Left();
    Drive(ToPage(7) + "paint\n");
    EXPECT_EQ(d.btnCreate->Left(), nextLeft);
    EXPECT_EQ(d.btnCreate->Width(), 107);
}

TEST_F(Navigation, EnterMovesOnOnlyWhenThePageAllowsIt)
{
    // An Enter while Next is disabled must leave the page index as it was: once on page 1 without
    // names and once on page 2 without an ancestor. Pages 3 to 6 ask for nothing, so there each
    // Enter moves on by one.
    Drive(R"(
expect Next.Focused True
key Enter
expect SetupPage.PageIndex 1
expect Prev.Enabled True
expect Next.Enabled False
key Enter
expect SetupPage.PageIndex 1
click VCLName
type "TMyButton"
expect Next.Enabled False
click CompFileName
type "MYBTN"
expect Next.Enabled True
key Enter
expect SetupPage.PageIndex 2
expect Next.Enabled False
key Enter
expect SetupPage.PageIndex 2
click-item ClassOutLine "TPanel"
expect Next.Enabled True
key Enter
expect SetupPage.PageIndex 3
key Enter
expect SetupPage.PageIndex 4
key Enter
expect SetupPage.PageIndex 5
key Enter
expect SetupPage.PageIndex 6
expect btnCreate.Visible False
key Enter
expect SetupPage.PageIndex 7
expect Next.Visible False
expect btnCreate.Visible True
expect TamrixDlg.Visible True
)");
    // Enter on the last page presses Create (which asks for Classes, that no unit selected holds).
    EXPECT_EQ(Drive("key Enter\nanswer No\n"), mrOk);
}

TEST_F(Navigation, EnterOnTheLastPagePressesCreateHoweverThePageWasReached)
{
    // With a click on Next, which then hides under the focus; with Enter from the page, which
    // takes the focus on to the read-only summary.
    for (const char* last : {"click Next\n", "focus UnitList\nkey Enter\n"}) {
        // Both ways start on page 6 and differ only in what holds the focus when the last page
        // appears. The answer No settles the question about the units, so that the dialog can
        // close.
        EXPECT_EQ(Drive(ToPage(6) + last + "expect SetupPage.PageIndex 7\nkey Enter\nanswer No\n"), mrOk) << last;
        // The first dialog has closed with a result; the second way needs a new one.
        Release();
    }
}

TEST_F(Navigation, NextDisabledUnderTheFocusLeavesTheFocusToTheForm)
{
    // Next has the focus when it is clicked, and page 1 disables it at once because both names are
    // still empty.
    Drive("click Next\nexpect SetupPage.PageIndex 1\nexpect Next.Enabled False\nexpect Next.Focused False\n");
    EXPECT_EQ(Dialog().ActiveControl(), nullptr);
}

TEST_F(Navigation, PrevGoesBackOnEveryPageAndTheLastPageLeadsBackToTheSixth)
{
    // Leaving the last page must swap the two buttons back, and coming again must swap them once
    // more. Next is enabled on page 2 because the ancestor picked earlier is still selected; page
    // 0 has nothing before it, so Prev is disabled.
    Drive(ToPage(7) + R"(
click Prev
expect SetupPage.PageIndex 6
expect Next.Visible True
expect btnCreate.Visible False
click Next
expect SetupPage.PageIndex 7
expect btnCreate.Visible True
click Prev
click Prev
click Prev
click Prev
click Prev
expect SetupPage.PageIndex 2
expect Next.Enabled True
click Prev
click Prev
expect SetupPage.PageIndex 0
expect Prev.Enabled False
expect Next.Enabled True
)");
}

TEST_F(Navigation, HelpDoesNothingOnAnyPage)
{
    std::string script;
    for (int page = 0; page < 8; ++page) {
        script += "click Help\nexpect SetupPage.PageIndex " + std::to_string(page) + "\n";
        // Next stays disabled on page 1 without names and on page 2 without an ancestor, so the
        // script has to fill these in to reach the later pages. Help is also tried once with the
        // names entered.
        if (page == 1)
            script += "click VCLName\ntype \"TX\"\nclick CompFileName\ntype \"X\"\nclick Help\n";
        if (page == 2)
            script += "click-item ClassOutLine \"TLabel\"\n";
        // There is no Next on page 7, so the last round only presses Help.
        if (page < 7)
            script += "click Next\n";
    }
    Drive(script + "expect btnCreate.Visible True\nexpect TamrixDlg.Visible True\n");
}

TEST_F(Navigation, CreateClosesWithOkAndCancelEscAndCloseWithCancel)
{
    // Create asks about missing units first; No closes the dialog with mrOk all the same.
    EXPECT_EQ(Drive(ToPage(7) + "click btnCreate\nanswer No\n"), mrOk);
    Release();
    EXPECT_EQ(Drive("click btnCancel\n"), mrCancel);
    Release();
    EXPECT_EQ(Drive("click Next\nkey Esc\n"), mrCancel);
    Release();
    // The script's end closes the open dialog as the system menu's Close does.
    EXPECT_EQ(Drive("click Next\nexpect SetupPage.PageIndex 1\n"), mrCancel);
}

TEST_F(Navigation, TheButtonsAnswerToTheirAcceleratorsAndTheLastPageAsksWhichCIsMeant)
{
    // On the first page Prev is disabled, so its accelerator does nothing there; after one step it
    // leads back.
    Drive(R"(
key P alt
expect SetupPage.PageIndex 0
key N alt
expect SetupPage.PageIndex 1
key P alt
expect SetupPage.PageIndex 0
)");
    // Cancel and Create share their accelerator: on the last page it only moves the focus
    // between them, so that a slip of the finger cannot throw the whole session away.
    EXPECT_EQ(Drive(ToPage(7) + R"(
key C alt
expect btnCancel.Focused True
key C alt
expect btnCreate.Focused True
expect TamrixDlg.Visible True
key Space
answer No
)"),
              mrOk);
    Release();
    // Before it, Cancel is the only one and cancels.
    EXPECT_EQ(Drive("key N alt\nkey C alt\n"), mrCancel);
}

TEST_F(Navigation, PagesThreeToFiveKeepNextAsPageTwoLeftIt)
{
    // The pick on page 2 enabled Next. Going forward, back and forward again must not disable it,
    // since these pages have no rule of their own.
    Drive(ToPage(3) + R"(
expect Next.Enabled True
click Prev
expect Next.Enabled True
click Next
click Next
click Next
expect SetupPage.PageIndex 5
expect Next.Enabled True
)");
}

TEST_F(Navigation, AnIndexOutsideThePagesLeavesThePageShown)
{
    TTamrixDlg& d = Dialog();
    // The handler is called directly because no click could reach it: Prev is disabled on the
    // first page. The step to -1 must be dropped.
    d.PrevClick(nullptr);
    EXPECT_EQ(d.SetupPage->PageIndex(), 0);
    // Setting the index by code jumps to the last page without filling in the others. The step
    // from there to 8 must be dropped too.
    d.SetupPage->SetPageIndex(7);
    d.NextClick(nullptr);
    EXPECT_EQ(d.SetupPage->PageIndex(), 7);
}

TEST_F(Navigation, TwoDialogsInARowShareNothing)
{
    // The session leaves something behind on several pages: a checked option, an ancestor and a
    // style flag. None of it may show in the second dialog.
    Drive(ToPage(1) +
          "click EnableCom\nclick Next\nclick-item ClassOutLine \"TControl\"\nclick Next\nclick CheckBox1\n");
    ASSERT_TRUE(Dialog().EnableCom->Checked());
    Release();
    TTamrixDlg& second = Dialog();
    EXPECT_EQ(second.SetupPage->PageIndex(), 0);
    EXPECT_EQ(second.VCLName->Text(), "");
    // The list of ancestors is filled on entering page 2, so a new dialog has none, whatever the
    // one before it held.
    EXPECT_EQ(second.ClassOutLine->Items()->Count(), 0);
    EXPECT_TRUE(second.FirstVisit);
    EXPECT_FALSE(dynamic_cast<TCheckBox*>(second.FindComponent("CheckBox1"))->Checked());
    EXPECT_FALSE(second.EnableCom->Checked());
}

TEST_F(Navigation, BothDialogClassesAreRegisteredForStoredForms)
{
    // A stored form names its class as text, so the reader can create the dialog only if the name
    // leads to this same class.
    EXPECT_EQ(GetClass("TTamrixDlg"), TTamrixDlg::StaticClassType());
    EXPECT_EQ(GetClass("TNewProperty")->ClassName(), "TNewProperty");
    // Created by class, as a stream reader creates it, the form holds no stored form yet.
    std::unique_ptr<TObject> empty(TTamrixDlg::StaticClassType()->CreateInstance(Application));
    EXPECT_EQ(static_cast<TTamrixDlg*>(empty.get())->ComponentCount(), 0);
}

TEST_F(Navigation, AStoredFormWithoutOneOfTheControlsFailsAndWritesNoSettings)
{
    // Created by class alone, the dialog is still empty, so the test can feed it a stored form of
    // its own.
    std::unique_ptr<TObject> dialog(TTamrixDlg::StaticClassType()->CreateInstance(Application));
    // The form names both handlers but contains no controls, so the reading has to fail on the
    // first control that the dialog needs.
    const std::string binary =
        ObjectTextToBinary("object TamrixDlg: TTamrixDlg\n  OnCreate = FormCreate\n  OnDestroy = FormDestroy\nend\n");
    TMemoryStream stream;
    stream.Write(binary.data(), int32_t(binary.size()));
    // Writing leaves the position at the end; without going back to the start the reader would
    // find no data and fail for the wrong reason.
    stream.SetPosition(0);
    EXPECT_THROW(ReadComponent(stream, static_cast<TComponent*>(dialog.get())), EReadError);
    // The dialog must be destroyed before the file is read, because the include path is written at
    // destruction.
    dialog.reset();
    EXPECT_EQ(Settings.Read("Delphi.ini"), StandardSettings) << "no include path was read, none is written";
}

} // namespace
} // namespace wizard_test
