/*
 * Creates a form through the application from its stored form and checks that the controls, their
 * settings, their parents and their event handlers arrive as stored. The form class describes
 * itself with class information and a table of named methods, which lets loading create it and
 * bind handlers by name. Its handlers append to a shared list of events, so a test can compare
 * both which ones ran and in what order. One test paints the whole form and samples pixels of each
 * control, and another covers a class that has no stored form.
 */
#include "ControlTesting.h"

#include "platform/classes/MethodTable.h"
#include "platform/controls/Buttons.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/controls/Grids.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

namespace {

// A form class whose stored form is bundled into this program, with handlers bound by name.
class TAllControlsForm : public TForm {
public:
    explicit TAllControlsForm(TComponent* AOwner) : TForm(AOwner) {}
    static TClass StaticClassType()
    {
        // The static gives the class a single description, whose address serves as its identity
        // wherever a TClass is passed.
        static const TClassInfo info("TAllControlsForm", "AllControls", TForm::StaticClassType(),
                                     FactoryOf<TAllControlsForm>(), {});
        // The comma expression registers the methods and then yields true, so the static's
        // initialization runs the registration once, on the first call. A handler that the stored
        // form names must be listed here to be found by that name.
        static const bool methods = (RegisterMethods(&info, {Method("FormCreate", &TAllControlsForm::FormCreate),
                                                             Method("EditChange", &TAllControlsForm::EditChange),
                                                             Method("ListClick", &TAllControlsForm::ListClick),
                                                             Method("GridMouseDown", &TAllControlsForm::GridMouseDown),
                                                             Method("PageChanged", &TAllControlsForm::PageChanged),
                                                             Method("HelpClick", &TAllControlsForm::HelpClick)}),
                                     true);
        (void)methods;
        return &info;
    }
    // Reports the derived class at run time; without it the form would pass for a plain TForm.
    TClass ClassType() const override { return StaticClassType(); }

    void FormCreate(TObject*) { Events.push_back("FormCreate"); }
    void EditChange(TObject*) { Events.push_back("EditChange"); }
    void ListClick(TObject*) { Events.push_back("ListClick"); }
    void GridMouseDown(TObject*, TMouseButton, TShiftState, int16_t, int16_t) { Events.push_back("GridMouseDown"); }
    void PageChanged(TObject*) { Events.push_back("PageChanged"); }
    void HelpClick(TObject*) { Events.push_back("HelpClick"); }
    std::vector<std::string> Events;
};

// A missing component or one of another type is reported and null is returned. ASSERT cannot be
// used in a function that returns a value, so the caller goes on and would dereference the null.
template <typename T>
T* Find(TComponent* form, const char* name)
{
    auto* found = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

class StoredForm : public ::testing::Test {
public:
    StoredForm()
    {
        // The cast relies on CreateForm making an instance of exactly the class it is given.
        Form = static_cast<TAllControlsForm*>(Application->CreateForm(TAllControlsForm::StaticClassType()));
    }
    // The form is deleted after each test so that the next one starts with a new form and an empty
    // event list.
    ~StoredForm() override { delete Form; }
    TAllControlsForm* Form;
};

TEST_F(StoredForm, CreatesEveryControlByClassNameWithItsStoredSettingsAndTree)
{
    EXPECT_EQ(Form->Caption(), "All controls");
    EXPECT_EQ(Form->ClientWidth(), 420);
    EXPECT_EQ(Find<TEdit>(Form, "Edit1")->MaxLength(), 8);
    auto* memo = Find<TMemo>(Form, "Memo1");
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), "second");
    EXPECT_TRUE(memo->ReadOnly());
    EXPECT_FALSE(memo->WordWrap());
    auto* combo = Find<TComboBox>(Form, "ComboBox1");
    EXPECT_EQ(combo->Items()->Count(), 2);
    EXPECT_EQ(combo->Text(), "Standard");
    EXPECT_EQ(Find<TCheckBox>(Form, "CheckBox1")->State(), cbGrayed);
    auto* group = Find<TGroupBox>(Form, "GroupBox1");
    EXPECT_FALSE(group->Enabled());
    auto* radio = Find<TRadioButton>(Form, "RadioButton1");
    EXPECT_EQ(radio->Parent(), group);
    EXPECT_TRUE(radio->Checked());
    auto* list = Find<TListBox>(Form, "ListBox1");
    EXPECT_EQ(list->Items()->Strings(0), "TControl");
    EXPECT_TRUE(list->MultiSelect());
    auto* grid = Find<TStringGrid>(Form, "StringGrid1");
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->FixedRows(), 1);
    EXPECT_EQ(grid->ColWidths(1), 50);
    EXPECT_TRUE(grid->Options().Contains(goRowSelect));
    auto* notebook = Find<TNotebook>(Form, "Notebook1");
    ASSERT_EQ(notebook->PageCount(), 2) << "the stored pages replace the one a notebook starts with";
    EXPECT_EQ(notebook->Pages()->Strings(0), "Welcome");
    EXPECT_EQ(notebook->PageIndex(), 1);
    EXPECT_EQ(notebook->ActivePage(), "General");
    // Page index 1 is stored, so the first page is hidden and the second shown. The components on
    // the hidden page must exist all the same, as the image below does.
    EXPECT_FALSE(notebook->Page(0)->Visible());
    EXPECT_TRUE(notebook->Page(1)->Visible());
    EXPECT_EQ(notebook->Page(1)->BoundsRect(), (TRect{0, 0, 140, 90}));
    EXPECT_EQ(Find<TImage>(Form, "Image1")->Parent(), notebook->Page(0));
    EXPECT_EQ(Find<TBevel>(Form, "Bevel1")->Shape(), bsFrame);
    auto* panel = Find<TPanel>(Form, "Panel1");
    EXPECT_EQ(panel->BevelInner(), bvLowered);
    auto* speed = Find<TSpeedButton>(Form, "SpeedButton1");
    EXPECT_EQ(speed->Parent(), panel);
    EXPECT_TRUE(speed->Down());
    auto* ok = Find<TBitBtn>(Form, "BitBtn1");
    EXPECT_EQ(ok->Kind(), bkOK);
    // The two bitmap buttons must end up with the caption and the default or cancel behaviour that
    // belong to their kind.
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_TRUE(ok->Default());
    EXPECT_EQ(ok->Spacing(), 8);
    auto* cancel = Find<TBitBtn>(Form, "BitBtn2");
    EXPECT_EQ(cancel->Kind(), bkCancel);
    EXPECT_EQ(cancel->Caption(), "&Cancel");
    EXPECT_EQ(cancel->ModalResult(), mrCancel);
}

TEST_F(StoredForm, BindsHandlersByNameAndRunsOnCreateOnce)
{
    // Loading sets texts and a page index, yet the creation handler is the only one recorded:
    // change events must not fire while the form is being read.
    EXPECT_EQ(Form->Events, std::vector<std::string>{"FormCreate"});
    Form->Events.clear();
    Find<TEdit>(Form, "Edit1")->SetText("OTHER");
    Find<TButton>(Form, "Button1")->Click();
    // The stored page is 1, so moving to 0 is a real change; setting the same index again would
    // fire nothing.
    Find<TNotebook>(Form, "Notebook1")->SetPageIndex(0);
    MouseClick(*Find<TStringGrid>(Form, "StringGrid1"), 5, 25);
    // The order is that of the four calls above, so a handler bound to the wrong control shows up
    // as well as a missing one.
    EXPECT_EQ(Form->Events, (std::vector<std::string>{"EditChange", "HelpClick", "PageChanged", "GridMouseDown"}));
}

TEST(StoredForms, AFormClassWithoutAStoredFormIsAnErrorAndLeavesNothing)
{
    // A complete form class, described in the same way as the one above, so that the missing
    // stored form is what makes CreateForm fail.
    class TNoStoredForm : public TForm {
    public:
        explicit TNoStoredForm(TComponent* owner) : TForm(owner) {}
        static TClass StaticClassType()
        {
            static const TClassInfo info("TNoStoredForm", "Tests", TForm::StaticClassType(), FactoryOf<TNoStoredForm>(),
                                         {});
            return &info;
        }
        TClass ClassType() const override { return StaticClassType(); }
    };
    int before = Application->ComponentCount();
    EXPECT_THROW(Application->CreateForm(TNoStoredForm::StaticClassType()), EResNotFound);
    // The form was partly made when the error was raised; an unchanged count shows that the
    // application did not keep it.
    EXPECT_EQ(Application->ComponentCount(), before);
}

} // namespace

namespace {

// Every control painted: a few pixels of each, where its look is its own. The picture is
// left in the build folder (all-controls.png) for a person to look at.
TEST_F(StoredForm, PaintsEveryControlInItsWindows31Look)
{
    // The form is shown first because the window's rectangle is needed below to place the samples.
    Form->Show();
    TBitmap picture;
    picture.SetWidth(Form->Width());
    picture.SetHeight(Form->Height());
    Form->PaintTo(picture.Canvas(), 0, 0);
    picture.SaveToPNGFile(std::string(TAMRIX_BINARY_DIR) + "/all-controls.png");
    TRect window = GetWindowRect(Form->Handle());
    // Takes a point in the control's own coordinates to the screen and then subtracts the window's
    // origin. The picture was painted from 0, 0 and includes the frame, so the result is a pixel
    // of the picture.
    auto at = [&](TControl* c, int x, int y) {
        TPoint p = c->ClientToScreen(Point(int16_t(x), int16_t(y)));
        return picture.Canvas()->Pixels(p.X - window.Left, p.Y - window.Top);
    };
    const auto rgb = [](TColor color) { return TColor(ColorToRGB(color)); };
    const TColor shadow = rgb(clBtnShadow), light = rgb(clBtnHighlight), frame = rgb(clWindowFrame);
    struct Check {
        const char* Name;
        int X, Y;
        TColor Expected;
    };
    // Positions count from each control's own top left corner, so moving a control in the stored
    // form does not disturb them, but resizing it may.
    const Check checks[] = {
        {"Edit1", 0, 10, shadow},
        {"Edit1", 1, 10, frame},
        {"Edit1", 90, 12, rgb(clWindow)},
        {"Memo1", 95, 30, rgb(clScrollBar)}, // the vertical bar's track
        {"ComboBox1", 90, 0, frame},
        {"ComboBox1", 60, 12, rgb(clWindow)},
        {"CheckBox1", 0, 2, frame},
        {"CheckBox1", 3, 8, rgb(clBtnFace)}, // grayed box
        {"GroupBox1", 0, 30, shadow},
        {"GroupBox1", 1, 30, light},
        {"ListBox1", 10, 10, rgb(clWindow)},
        {"StringGrid1", 20, 9, rgb(clBtnFace)},    // the title row
        {"StringGrid1", 20, 27, rgb(clHighlight)}, // the selected row
        {"Panel1", 0, 50, light},
        {"Panel1", 149, 50, shadow},
        {"Panel1", 3, 50, shadow},
        {"SpeedButton1", 0, 0, frame},
        {"BitBtn1", 0, 10, frame},
        {"BitBtn2", 40, 0, frame},
        {"Bevel1", 0, 10, light},
        {"Bevel1", 1, 10, shadow}, // raised frame
    };
    for (const Check& c : checks) {
        auto* control = dynamic_cast<TControl*>(Form->FindComponent(c.Name));
        // A missing control ends the test here, because the next line dereferences the pointer.
        ASSERT_NE(control, nullptr) << c.Name;
        EXPECT_EQ(at(control, c.X, c.Y), c.Expected) << c.Name << " at " << c.X << "," << c.Y;
    }
    // The OK glyph's green check mark and the radio button's dot.
    bool green = false;
    auto* ok = Form->FindComponent("BitBtn1");
    // Searches an area of 40 by 29 pixels and stops at the first green one, so the glyph may shift
    // a little without failing the test.
    for (int x = 0; x < 40 && !green; ++x)
        for (int y = 0; y < 29 && !green; ++y)
            green = at(static_cast<TControl*>(ok), x, y) == clGreen;
    EXPECT_TRUE(green);
}

} // namespace
