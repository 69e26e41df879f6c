// The wizard form: its class and handler table, its creation and destruction, and the
// navigation between its pages.
#include "wizard/TamrixDlg.h"

#include "elastic/KorElastic.h"
#include "generator/MessageCatalogue.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/FieldTable.h"
#include "platform/classes/MethodTable.h"
#include "platform/module/Module.h"
#include "wizard/Newprop.h"
#include "wizard/StoredForm.h"

namespace {

// The pages by index.
enum : int16_t {
    WelcomePage = 0,
    GeneralPage = 1,
    ParentObjectPage = 2,
    // Pages 3 to 5 have no name here because the page-changed handler does nothing on entering
    // them.
    UsesPage = 6,
    CustomObjectPage = 7,
};

// The pictures bundled with the wizard: the buttons' two-state glyphs and the form's icon.
constexpr const char* TamrixBitmap = "TamrixBMP";
constexpr const char* IconBitmap = "TamrixIcon";

} // namespace

// The read has to run in this body. By then the member initialisers have set the control pointers
// to null, so they cannot wipe what the reader binds, and ClassType() already answers with this
// class, whose name selects the resource.
TTamrixDlg::TTamrixDlg(TComponent* AOwner) : TForm(AOwner) { ReadStoredForm(this); }

TTamrixDlg::TTamrixDlg(TComponent* AOwner, TNoStoredForm) : TForm(AOwner) {}

// Members are destroyed after this body, so a handler that writes SavedRCIncludePath back still
// finds the string intact.
TTamrixDlg::~TTamrixDlg() { RunOnDestroy(this); }

TClass TTamrixDlg::StaticClassType()
{
    // The factory uses the empty constructor because the reader that asks for the instance fills
    // it itself; the public constructor would read the stored form a second time.
    static const TClassInfo info("TTamrixDlg", "TamrixDlg", TForm::StaticClassType(),
                                 [](TComponent* owner) -> TObject* { return new TTamrixDlg(owner, TNoStoredForm{}); },
                                 {});
    // The comma expression makes the registration the initialiser of a static, so it runs on the
    // first call and not again. The stored form finds handlers by these strings: a handler that is
    // renamed or added must be changed here as well.
    static const bool methods =
        (RegisterMethods(
             &info,
             {Method("FormCreate", &TTamrixDlg::FormCreate), Method("FormDestroy", &TTamrixDlg::FormDestroy),
              Method("NextClick", &TTamrixDlg::NextClick), Method("PrevClick", &TTamrixDlg::PrevClick),
              Method("HelpClick", &TTamrixDlg::HelpClick),
              Method("SetupPagePageChanged", &TTamrixDlg::SetupPagePageChanged),
              Method("VCLNameChange", &TTamrixDlg::VCLNameChange), Method("VCLNameExit", &TTamrixDlg::VCLNameExit),
              Method("CompFileNameKeyDown", &TTamrixDlg::CompFileNameKeyDown),
              Method("ClassOutLineClick", &TTamrixDlg::ClassOutLineClick),
              Method("ListMsgMouseDown", &TTamrixDlg::ListMsgMouseDown),
              Method("BitBtn5Click", &TTamrixDlg::BitBtn5Click), Method("BitBtn6Click", &TTamrixDlg::BitBtn6Click),
              Method("SpeedButton1Click", &TTamrixDlg::SpeedButton1Click),
              Method("SpeedButton2Click", &TTamrixDlg::SpeedButton2Click),
              Method("MsgListMouseDown", &TTamrixDlg::MsgListMouseDown),
              Method("btnCreateClick", &TTamrixDlg::btnCreateClick)}),
         true);
    // A control left out of this table keeps its null pointer, and Loaded and FormCreate use many
    // of them without a test.
    static const bool fields =
        (RegisterFields(&info, {TAMRIX_FIELD(TTamrixDlg, SetupPage),    TAMRIX_FIELD(TTamrixDlg, KorElastic13),
                                TAMRIX_FIELD(TTamrixDlg, KorElastic11), TAMRIX_FIELD(TTamrixDlg, KorElastic14),
                                TAMRIX_FIELD(TTamrixDlg, btnCancel),    TAMRIX_FIELD(TTamrixDlg, Help),
                                TAMRIX_FIELD(TTamrixDlg, Prev),         TAMRIX_FIELD(TTamrixDlg, Next),
                                TAMRIX_FIELD(TTamrixDlg, btnCreate),    TAMRIX_FIELD(TTamrixDlg, Image1),
                                TAMRIX_FIELD(TTamrixDlg, VCLName),      TAMRIX_FIELD(TTamrixDlg, CompFileName),
                                TAMRIX_FIELD(TTamrixDlg, ComPalete),    TAMRIX_FIELD(TTamrixDlg, EnableCom),
                                TAMRIX_FIELD(TTamrixDlg, EnableInit),   TAMRIX_FIELD(TTamrixDlg, ClassOutLine),
                                TAMRIX_FIELD(TTamrixDlg, ckConstr),     TAMRIX_FIELD(TTamrixDlg, ckPaint),
                                TAMRIX_FIELD(TTamrixDlg, ckDestr),      TAMRIX_FIELD(TTamrixDlg, ckLoaded),
                                TAMRIX_FIELD(TTamrixDlg, ListMsg),      TAMRIX_FIELD(TTamrixDlg, SpeedButton1),
                                TAMRIX_FIELD(TTamrixDlg, SpeedButton2), TAMRIX_FIELD(TTamrixDlg, MsgList),
                                TAMRIX_FIELD(TTamrixDlg, MemoMsg),      TAMRIX_FIELD(TTamrixDlg, UnitList),
                                TAMRIX_FIELD(TTamrixDlg, ObjMemo)}),
         true);
    (void)methods;
    (void)fields;
    return &info;
}

void TTamrixDlg::Loaded()
{
    // The catalogue travels with the dialog as the lines of its hidden memo.
    MemoMsg->Lines()->BeginUpdate();
    // Lines that came with the stored form would otherwise stand before the catalogue.
    MemoMsg->Lines()->Clear();
    for (const std::string& line : MessageCatalogueLines())
        MemoMsg->Lines()->Add(line);
    MemoMsg->Lines()->EndUpdate();
    // Pictures and catalogue come before the inherited call, since that one runs OnCreate and the
    // handler should meet a finished dialog.
    LoadPictures();
    TForm::Loaded();
}

void TTamrixDlg::LoadPictures()
{
    LoadGlyph(Next, "GlyphNext");
    LoadGlyph(Prev, "GlyphPrev");
    LoadGlyph(Help, "GlyphHelp");
    LoadGlyph(btnCreate, "GlyphCreate");
    LoadGlyph(SpeedButton1, "GlyphUp");
    LoadGlyph(SpeedButton2, "GlyphDown");
    TBitmap icon;
    icon.LoadFromResourceName(HInstance, IconBitmap);
    Icon()->SetBitmap(&icon);
}

void TTamrixDlg::FormCreate(TObject* Sender)
{
    FirstVisit = true;
    Image1->Picture()->Bitmap()->LoadFromResourceName(HInstance, TamrixBitmap);

    // A notebook that shows page 0 already, or is still being loaded, reports no change;
    // page 0 is prepared all the same.
    const bool reported = SetupPage->PageIndex() != WelcomePage && !SetupPage->ComponentState().Contains(csLoading);
    // The test above must precede this call, which moves the index to 0. With a stored index of 3
    // and loading over, the notebook reports the change itself; with a stored index of 0 it stays
    // silent and the handler is called directly below. Either way page 0 is prepared once.
    SetupPage->SetPageIndex(WelcomePage);
    if (!reported)
        SetupPagePageChanged(SetupPage);

    ReadIncludePath();

    // Integer shares of the grid's width: 400 gives 80, 80, 50, 50, 50 and 100.
    const int16_t w = ListMsg->Width();
    const int16_t listWidths[] = {int16_t(w / 5), int16_t(w / 5), int16_t(w / 8),
                                  int16_t(w / 8), int16_t(w / 8), int16_t(w / 4)};
    const char* listTitles[] = {"Property", "Type", "Published", "Read", "Write", "Default"};
    // The column order is a contract with the click handler, the Add button and the summary, which
    // address these columns by number: 2 is Published, 3 Read, 4 Write. Row 0 takes the titles, so
    // properties start at row 1.
    for (int32_t col = 0; col < 6; ++col) {
        ListMsg->SetColWidths(col, listWidths[col]);
        ListMsg->SetCells(col, 0, listTitles[col]);
    }

    const int16_t m = MsgList->Width();
    const int16_t messageWidths[] = {int16_t(m / 3), int16_t(m / 4), int16_t(m / 2)};
    const char* messageTitles[] = {"Message", "Override", "Description"};
    // Only the titles are set here; the message rows wait for the first visit of the ancestor
    // page.
    for (int32_t col = 0; col < 3; ++col) {
        MsgList->SetColWidths(col, messageWidths[col]);
        MsgList->SetCells(col, 0, messageTitles[col]);
    }

    FillPalette();
}

void TTamrixDlg::FormDestroy(TObject* Sender) { WriteIncludePath(); }

// No upper bound is tested: page 7 hides Next, so the last step this button offers is from 6 to 7.
// The buttons and page contents follow from the notebook's change report, not from this handler.
void TTamrixDlg::NextClick(TObject* Sender) { SetupPage->SetPageIndex(int16_t(SetupPage->PageIndex() + 1)); }

// The lower bound is kept the same way, by page 0 disabling Prev.
void TTamrixDlg::PrevClick(TObject* Sender) { SetupPage->SetPageIndex(int16_t(SetupPage->PageIndex() - 1)); }

void TTamrixDlg::HelpClick(TObject* Sender) {}

// Sets up the page just entered, whichever direction it was reached from. Pages without a case
// inherit the button states of the page before, so a page that changes a button relies on its
// neighbours to change it back.
void TTamrixDlg::SetupPagePageChanged(TObject* Sender)
{
    switch (SetupPage->PageIndex()) {
    case WelcomePage:
        Prev->SetEnabled(false);
        Next->SetEnabled(true);
        break;
    case GeneralPage:
        Prev->SetEnabled(true);
        // Checked again on each entry, so coming back to this page with unacceptable names blocks
        // Next.
        Next->SetEnabled(NamesAcceptable());
        break;
    case ParentObjectPage:
        Prev->SetEnabled(true);
        // Read before the list is filled: on the first visit nothing is picked yet and Next starts
        // disabled, while on a return an earlier pick, say item 4, leaves it enabled.
        Next->SetEnabled(ClassOutLine->ItemIndex() >= 0);
        PrepareAncestorPage();
        break;
    case UsesPage:
        // Reverses the button swap of page 7 when the user steps back from there.
        Next->Show();
        btnCreate->Hide();
        PrepareSummary();
        break;
    case CustomObjectPage:
        Next->Hide();
        btnCreate->Show();
        break;
    default: break;
    }
}

void RegisterWizardClasses()
{
    // The dialogs' stored forms contain the elastic panels, and the reader looks classes up by
    // name, so these must be registered along with the dialogs.
    RegisterElasticClasses();
    RegisterModuleClasses(
        {{"TTamrixDlg", &TTamrixDlg::StaticClassType}, {"TNewProperty", &TNewProperty::StaticClassType}});
}

namespace {

// A module without a main block of its own (a program) has the classes from its start.
const bool RegisteredAtLoad = (RegisterWizardClasses(), true);

} // namespace
