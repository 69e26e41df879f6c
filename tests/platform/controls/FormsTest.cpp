/*
 * Drives forms as a user would: keys, clicks and commands are posted, a modal loop takes them up,
 * and the checks read results, focus, bounds or pixels. Code that has to run while ShowModal or
 * MessageBox blocks is queued beforehand as steps, and a loop whose input runs out ends with an
 * exception instead of waiting for ever. The later tests count paints: a form that nobody watches
 * puts off drawing until its window image is asked for, while a watched one draws as its messages
 * are delivered.
 */
#include "platform/controls/Forms.h"
#include "platform/controls/Dialogs.h"
#include "platform/controls/ExtCtrls.h"
#include "platform/controls/StdCtrls.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/VirtualKeys.h"

#include "tests/support/InputSteps.h"
#include "tests/support/WindowWatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Posts the key without naming a control, so the focus at the time of processing decides who gets
// it. Shift goes down before the key and up after it, so that it counts as held for the key, as
// Shift+Tab needs.
void Key(uint16_t vk, bool shift = false)
{
    if (shift)
        PostKeyInput(WM_KEYDOWN, VK_SHIFT);
    PostKeyInput(WM_KEYDOWN, vk);
    PostKeyInput(WM_KEYUP, vk);
    if (shift)
        PostKeyInput(WM_KEYUP, VK_SHIFT);
}

// Posts characters without key down messages, so a key press handler sees them and a key down
// handler does not. The cast keeps a character above 127 from turning into a negative number.
void Type(const std::string& text)
{
    for (char c : text)
        PostKeyInput(WM_CHAR, uint8_t(c));
}

// A small dialog: two edits, a check box, OK (default) and Cancel (cancel) buttons.
class Dialog : public ::testing::Test {
public:
    Dialog()
    {
        Form = std::make_unique<TForm>(Application);
        Form->SetBorderStyle(bsDialog);
        Form->SetPosition(poScreenCenter);
        Form->SetClientWidth(300);
        Form->SetClientHeight(120);
        Name = Make<TEdit>(8, 8, 120, 24);
        Unit = Make<TEdit>(8, 40, 120, 24);
        Check = Make<TCheckBox>(140, 8, 100, 17);
        Ok = Make<TButton>(140, 80, 70, 25);
        // Default decides which button Enter presses; the modal result decides what ShowModal then
        // returns.
        Ok->SetDefault(true);
        Ok->SetModalResult(mrOk);
        Cancel = Make<TButton>(220, 80, 70, 25);
        Cancel->SetCancel(true);
        Cancel->SetModalResult(mrCancel);
    }
    // Frees the form and the controls it owns while the other members still exist. Left to the
    // order of the members, Steps would be destroyed before the form.
    ~Dialog() override { Form.reset(); }
    // The order of the calls gives the tab order, here Name, Unit, Check, Ok, Cancel, because a
    // control joins the form as it gets its parent.
    template <typename T>
    T* Make(int16_t x, int16_t y, int16_t w, int16_t h)
    {
        auto* c = new T(Form.get());
        c->SetBounds(x, y, w, h);
        c->SetParent(Form.get());
        return c;
    }

    std::unique_ptr<TForm> Form;
    TEdit *Name, *Unit;
    TCheckBox* Check;
    TButton *Ok, *Cancel;
    TSteps Steps;
};

} // namespace

TEST_F(Dialog, KeysAndButtonsEndTheModalLoopWithTheirResults)
{
    struct Case {
        const char* Name;
        // The dialog comes in as an argument, so the lambdas in the table need to capture nothing.
        std::function<void(Dialog&)> Input;
        TModalResult Result;
    } cases[] = {
        {"Enter presses the default button", [](Dialog&) { Key(VK_RETURN); }, mrOk},
        {"Esc presses the cancel button", [](Dialog&) { Key(VK_ESCAPE); }, mrCancel},
        {"a click on a button with a result", [](Dialog& d) { ClickAt(d.Cancel); }, mrCancel},
        {"the system menu's Close", [](Dialog& d) { PostMessage(d.Form->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); },
         mrCancel},
        {"Alt+F4", [](Dialog&) { PostKeyInput(WM_SYSKEYDOWN, VK_F4); }, mrCancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Queued before ShowModal, which does not return until the form has a result; a step added
        // after the call would come too late.
        Steps.Then([&] { c.Input(*this); });
        EXPECT_EQ(Form->ShowModal(), c.Result);
        // The form is hidden and not freed, so the next case can show the same one again.
        EXPECT_FALSE(Form->Visible());
    }
}

TEST_F(Dialog, EnterDoesNothingWhileTheDefaultButtonIsDisabledAndTheLoopEndsWhenInputRunsOut)
{
    Ok->SetEnabled(false);
    Steps.Then([] { Key(VK_RETURN); });
    // Enter finds no button to press and no step is left, so the loop gives up with an exception.
    // The two checks below show that the form is hidden and no longer modal on that way out too.
    EXPECT_THROW(Form->ShowModal(), EInputExhausted);
    EXPECT_FALSE(Form->Visible());
    EXPECT_FALSE(Form->Modal());
}

TEST_F(Dialog, TabMovesTheFocusInTabOrderWithEnterAndExitEvents)
{
    std::string events;
    // Just Name's exit and Unit's entry are logged, so the first Tab, from Unit to Name, leaves
    // nothing in the string.
    Name->OnExit = [&](TObject*) { events += "exit Name;"; };
    Unit->OnEnter = [&](TObject*) { events += "enter Unit;"; };
    Unit->SetTabOrder(0); // Unit first, then Name
    // A key posted in a step takes effect after the step has returned to the loop, so the focus it
    // leads to is checked at the start of the next step.
    Steps.Then([&] {
        EXPECT_TRUE(Unit->Focused());
        Key(VK_TAB);
    });
    Steps.Then([&] {
        EXPECT_TRUE(Name->Focused());
        Key(VK_TAB, true);
    });
    Steps.Then([&] {
        EXPECT_TRUE(Unit->Focused());
        Check->SetEnabled(false); // skipped
        // Two Tabs from Unit: the first goes to Name, the second passes the disabled check box and
        // reaches OK.
        Key(VK_TAB);
        Key(VK_TAB);
    });
    Steps.Then([&] {
        EXPECT_EQ(Form->ActiveControl(), Ok);
        Key(VK_ESCAPE);
    });
    Form->ShowModal();
    // The focus starts on Unit, goes to Name and back, then past the disabled check box to OK.
    EXPECT_EQ(events, "enter Unit;exit Name;enter Unit;exit Name;");
}

TEST_F(Dialog, AFocusedControlThatGoesOutOfSightOrIsDisabledLeavesTheFocusToItsForm)
{
    // In the place of OK, as a wizard's last page shows its own default button.
    auto* create = Make<TButton>(140, 80, 70, 25);
    create->SetDefault(true);
    create->SetModalResult(mrYes);
    // Hidden at first, so that OK alone answers Enter until a case shows this button.
    create->Hide();
    auto* panel = Make<TPanel>(8, 70, 120, 40);
    // Not made with Make, which would put it on the form itself: with the panel as parent, hiding
    // the panel takes the edit out of sight while its own visibility stays as it is.
    auto* inPanel = new TEdit(Form.get());
    inPanel->SetParent(panel);
    struct Case {
        const char* Name;
        TWinControl* Focused;
        std::function<void()> Change;
        TModalResult EnterPresses; // mrNone: Enter presses nothing
    } cases[] = {
        {"the focused button hidden, another default button shown", Ok,
         [&] {
             Ok->Hide();
             create->Show();
         },
         mrYes},
        {"the focused button disabled", Ok, [&] { Ok->SetEnabled(false); }, mrNone},
        {"the panel holding the focused edit hidden", inPanel, [&] { panel->Hide(); }, mrOk},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::string exits;
        c.Focused->OnExit = [&](TObject*) { exits += "exit;"; };
        Steps.Then([&] {
            c.Focused->SetFocus();
            c.Change();
            // No other control gets the focus in place of the lost one. The form's own window
            // takes the keyboard, and the Enter posted below then goes to whichever default button
            // is shown and enabled.
            EXPECT_EQ(Form->ActiveControl(), nullptr);
            EXPECT_EQ(GetFocus(), Form->Handle()) << "the form keeps the keyboard";
            EXPECT_FALSE(c.Focused->Focused());
            EXPECT_EQ(exits, "exit;");
            Key(VK_RETURN);
        });
        // Here Enter leaves the form open, so one more step has to close it, and Esc gives
        // mrCancel. In the other cases the form is closed by then, and the extra step would not be
        // wanted.
        if (c.EnterPresses == mrNone)
            Steps.Then([] { Key(VK_ESCAPE); });
        EXPECT_EQ(Form->ShowModal(), c.EnterPresses == mrNone ? mrCancel : c.EnterPresses);
        // The handler refers to exits, which ends with this pass of the loop, so it has to be
        // taken off before anything can call it again.
        c.Focused->OnExit = nullptr;
        // Puts back what the cases changed, so that each starts from the same dialog. The element
        // type is spelled out because Ok and panel are pointers to different classes.
        for (TControl* shown : std::initializer_list<TControl*>{Ok, panel})
            shown->Show();
        Ok->SetEnabled(true);
        create->Hide();
    }
}

TEST_F(Dialog, EnterInAReadOnlyMemoPressesTheDefaultButtonAndInAnEditableOneStartsALine)
{
    auto* memo = Make<TMemo>(8, 70, 120, 40);
    memo->SetReadOnly(true);
    Steps.Then([&] {
        memo->SetFocus();
        Key(VK_RETURN);
    });
    EXPECT_EQ(Form->ShowModal(), mrOk);
    memo->SetReadOnly(false);
    Steps.Then([&] {
        memo->SetFocus();
        Key(VK_RETURN);
    });
    // In the editable memo Enter does not close the form, so Esc has to.
    Steps.Then([] { Key(VK_ESCAPE); });
    EXPECT_EQ(Form->ShowModal(), mrCancel);
    // One Enter splits the empty text into two lines.
    EXPECT_EQ(memo->Lines()->Count(), 2);
}

TEST_F(Dialog, TheDefaultButtonLooksSoWhileTheFocusIsOnNoOtherButton)
{
    // Left of OK, so that what the focus repaints of its own accord leaves OK out.
    auto* other = Make<TButton>(8, 80, 60, 25);
    Form->Show();
    // The inner line of OK's outline, black while Enter would press it.
    auto thick = [&] {
        Application->ProcessMessages();
        const TRect window = GetWindowRect(Form->Handle());
        // A point one pixel in from OK's left edge, halfway down. It goes through screen
        // coordinates because the window image starts at the corner of the window and not at that
        // of its client area.
        const TPoint at = Ok->ClientToScreen(TPoint{1, int16_t(Ok->Height() / 2)});
        return COLORREF(Form->WindowImage()->Canvas()->Pixels(at.X - window.Left, at.Y - window.Top)) ==
               ColorToRGB(clWindowFrame);
    };
    Name->SetFocus();
    EXPECT_TRUE(thick());
    other->SetFocus();
    EXPECT_FALSE(thick()) << "Enter presses the other button now";
    Name->SetFocus();
    EXPECT_TRUE(thick());
    Form->Hide();
}

TEST_F(Dialog, AWindowedControlThatIsFreedLeavesTheTabOrder)
{
    delete Unit;
    // The form has dropped the control by itself; the fixture's own pointer is cleared so that it
    // does not dangle.
    Unit = nullptr;
    EXPECT_EQ(Form->TabList(), (std::vector<TWinControl*>{Name, Check, Ok, Cancel}));
    Steps.Then([&] {
        EXPECT_EQ(Form->ActiveControl(), Name) << "the focus goes to the first control left";
        Key(VK_ESCAPE);
    });
    Form->ShowModal();
}

TEST_F(Dialog, EditKeepsItsMaxLengthFiresOnChangeAndLetsAKeyDownHandlerSwallowKeys)
{
    int changes = 0;
    Unit->OnChange = [&](TObject*) { ++changes; };
    Unit->SetMaxLength(8);
    // A handler swallows a key by setting it to 0. This one sees key codes; the one below sees
    // characters.
    Unit->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
        if (key == VK_SPACE)
            key = 0;
    };
    Unit->OnKeyPress = [](TObject*, char& key) {
        if (key == '#')
            key = 0;
    };
    Steps.Then([&] {
        Unit->SetFocus();
        Type("MY");
        // Posted as a pair, as a keyboard would send it: swallowing the key down must also drop
        // the character that follows, or a space would show in the text.
        PostKeyInput(WM_KEYDOWN, VK_SPACE);
        PostKeyInput(WM_CHAR, ' ');
        Type("#BUTTONS1");
    });
    Steps.Then([] { Key(VK_BACK); });
    Steps.Then([] { Key(VK_ESCAPE); });
    Form->ShowModal();
    // Typing stopped at eight characters; the last was deleted again.
    EXPECT_EQ(Unit->Text(), "MYBUTTO");
    // Two for MY, six for BUTTON and one for the backspace. The space, the #, and the S and 1
    // beyond the eighth character changed nothing and so count for nothing.
    EXPECT_EQ(changes, 9);

    Unit->SetText("Longer than eight"); // code is not limited
    EXPECT_EQ(Unit->Text(), "Longer than eight");
    EXPECT_EQ(changes, 10);
    // The same text again is no change, so the count stays at 10.
    Unit->SetText("Longer than eight");
    EXPECT_EQ(changes, 10);
}

TEST_F(Dialog, AMessageBoxIsModalOverItsFormAndAnswersThePressedButton)
{
    int16_t answer = 0;
    Ok->OnClick = [&](TObject*) {
        // Runs a second modal loop inside the click: the handler waits here until the box is
        // closed, and the next queued step runs within that inner loop.
        answer = Application->MessageBox("Really?", "Question", MB_YESNO | MB_ICONQUESTION);
    };
    Steps.Then([&] { ClickAt(Ok); });
    Steps.Then([&] {
        TCustomForm* box = Screen->ActiveForm();
        // ASSERT leaves just this lambda, but it keeps the lines below from working on the wrong
        // form.
        ASSERT_NE(box, Form.get());
        auto* text = dynamic_cast<TLabel*>(box->FindComponent("Message"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Caption(), "Really?");
        // The form under the box takes no input while the box is open.
        EXPECT_FALSE(IsWindowEnabled(Form->Handle()));
        ClickAt(static_cast<TControl*>(box->FindComponent("No")));
    });
    // Esc on the form would give mrCancel; the mrOk expected below shows that the click on OK had
    // already settled the result.
    Steps.Then([&] { Key(VK_ESCAPE); });
    EXPECT_EQ(Form->ShowModal(), mrOk); // the OK button's own result stands
    EXPECT_EQ(answer, IDNO);
}

TEST(Forms, AMessageBoxWrapsLongTextsAtHalfTheScreenAndLiesWithinIt)
{
    const std::string path = "/home/someone/projects/experts/build/lib/" + std::string(60, 'x') + "/libnothing.so";
    const std::string texts[] = {
        "The library " + path + " is not an expert library: it has no entry point INITEXPERT0012.",
        std::string(200, 'w'), // one word wider than the screen
    };
    for (const std::string& text : texts) {
        TSteps steps;
        steps.Then([&] {
            TCustomForm* box = Screen->ActiveForm();
            ASSERT_NE(box, nullptr);
            const TRect at = GetWindowRect(box->Handle());
            EXPECT_GE(at.Left, 0);
            EXPECT_GE(at.Top, 0);
            EXPECT_LE(at.Right, Screen->Width());
            auto* label = static_cast<TLabel*>(box->FindComponent("Message"));
            EXPECT_EQ(label->Caption(), text);
            EXPECT_TRUE(label->WordWrap());
            EXPECT_LE(label->Width(), Screen->Width() / 2 + 1);
            // Every line of the text shows in the label, none cut at its right edge.
            TBitmap measure;
            // A one pixel bitmap is enough to lend a canvas for measuring. It takes the label's
            // font, so that its lines break where the label's do.
            measure.SetWidth(1);
            measure.SetHeight(1);
            TCanvas* canvas = measure.Canvas();
            canvas->Font()->Assign(label->Font());
            const std::vector<std::string> lines = WrapText(canvas, text, label->Width(), false);
            EXPECT_GT(lines.size(), 1u);
            EXPECT_EQ(label->Height(), int(lines.size()) * canvas->TextHeight("0"));
            std::string shown;
            for (const std::string& line : lines) {
                EXPECT_LE(canvas->TextWidth(line), label->Width());
                // Puts the text together again. "ab cd" broken into "ab" and "cd" has a space at
                // index 2, the length shown so far, so the space is added back; the long run of w
                // breaks inside a word and is joined without one.
                shown += (shown.empty() || text[shown.size()] != ' ' ? "" : " ") + line;
            }
            EXPECT_EQ(shown, text);
            // Presses the box's OK button, without which the call below would not return.
            PostKeyInput(WM_KEYDOWN, VK_RETURN);
        });
        EXPECT_EQ(Application->MessageBox(text, "Tamrix IDE", MB_OK | MB_ICONSTOP), IDOK);
    }
}

TEST(Forms, ACentredFormLargerThanTheScreenKeepsItsTopLeftCornerOnIt)
{
    TForm form(Application);
    form.SetPosition(poScreenCenter);
    form.SetBounds(0, 0, int16_t(Screen->Width() + 100), 200);
    form.Show();
    // Centring would give (W - (W + 100)) / 2 = -50, which is held at 0. The height fits the usual
    // way, so the top is centred as normal.
    EXPECT_EQ(form.Left(), 0);
    EXPECT_EQ(form.Top(), (Screen->Height() - 200) / 2);
    form.Hide();
}

TEST(Forms, AlignedChildrenArePlacedTopBottomLeftRightThenClient)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 200, 100);
    auto add = [&](TAlign align, int16_t size) {
        auto* c = new TLabel(&form);
        c->SetBounds(50, 50, size, size);
        c->SetParent(&form);
        c->SetAlign(align);
        return c;
    };
    // Added in the reverse of the order in which they are placed, to show that the kind of
    // alignment decides and not the order of adding.
    TControl* client = add(alClient, 5);
    TControl* right = add(alRight, 30);
    TControl* left = add(alLeft, 20);
    TControl* bottom = add(alBottom, 15);
    TControl* top = add(alTop, 10);
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200, 10));
    EXPECT_EQ(bottom->BoundsRect(), Bounds(0, 85, 200, 15));
    // Top and bottom take the full width first, which leaves 100 - 10 - 15 = 75 for the height of
    // the others. The client then gets 200 - 20 - 30 = 150 of the width.
    EXPECT_EQ(left->BoundsRect(), Bounds(0, 10, 20, 75));
    EXPECT_EQ(right->BoundsRect(), Bounds(170, 10, 30, 75));
    EXPECT_EQ(client->BoundsRect(), Bounds(20, 10, 150, 75));
    form.SetBounds(0, 0, 300, 100);
    EXPECT_EQ(client->BoundsRect(), Bounds(20, 10, 250, 75));
    top->SetVisible(false);
    // A hidden control gives up its space: the 10 pixels of the top go to those below, from 75 to
    // 85 in height.
    EXPECT_EQ(left->BoundsRect(), Bounds(0, 0, 20, 85));
}

TEST(Forms, ListBoxKeepsSortedItemsWithObjectsAndMultipleSelection)
{
    TForm form(nullptr);
    // Owned by the form although it lives on the stack. Being declared later it is destroyed first
    // and takes itself off the form; the other way round, the form would try to free it.
    TListBox list(&form);
    list.SetParent(&form);
    EXPECT_EQ(list.ItemIndex(), -1);
    list.SetSorted(true);
    TObject a, b, c;
    list.Items()->AddObject("TEdit", &a);
    list.Items()->AddObject("TButton", &b);
    list.Items()->AddObject("TEdit", &c);
    ASSERT_EQ(list.Items()->Count(), 3);
    EXPECT_EQ(list.Items()->Strings(0), "TButton");
    // The object moves with its string as the list sorts, and the second TEdit is kept beside the
    // first.
    EXPECT_EQ(list.Items()->Objects(0), &b);
    EXPECT_EQ(list.Items()->Strings(2), "TEdit");
    // With three items the highest index is 2.
    EXPECT_THROW(list.SetItemIndex(3), EListError);

    list.SetMultiSelect(true);
    list.SetSelected(0, true);
    list.SetSelected(2, true);
    EXPECT_EQ(list.SelCount(), 2);
    EXPECT_FALSE(list.Selected(1));
    list.Items()->Delete(2);
    // Deleting a selected item takes it out of the count, from 2 to 1.
    EXPECT_EQ(list.SelCount(), 1);
}

TEST(Forms, AFormPaintsItselfAndItsControlsIntoABitmap)
{
    TForm form(nullptr);
    form.SetBorderStyle(bsDialog);
    form.SetClientWidth(100);
    form.SetClientHeight(60);
    form.SetCaption("Paint");
    auto* box = new TCheckBox(&form);
    box->SetBounds(10, 10, 80, 17);
    box->SetChecked(true);
    box->SetParent(&form);
    TBitmap bitmap;
    bitmap.SetWidth(form.Width());
    bitmap.SetHeight(form.Height());
    form.PaintTo(bitmap.Canvas(), 0, 0);
    // Where the client area starts within the window: the frame on the left, the frame and the
    // caption above.
    TPoint client =
        Point(GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CXDLGFRAME) + GetSystemMetrics(SM_CYCAPTION));
    EXPECT_EQ(bitmap.Canvas()->Pixels(0, 0), ColorToRGB(clWindowFrame));
    // The check box ends at row 27 of the client area, so (50, 50) shows the bare form.
    EXPECT_EQ(bitmap.Canvas()->Pixels(client.X + 50, client.Y + 50), ColorToRGB(clBtnFace));
    // The check box's 13 x 13 box with its cross, at the left of the control.
    int bx = client.X + 10, by = client.Y + 10 + 2;
    // A 13 pixel box centred in a height of 17 starts 2 pixels down. Its middle is at 6, where the
    // strokes of the cross meet; the point at (2, 8) is on neither diagonal and shows the
    // background.
    EXPECT_EQ(bitmap.Canvas()->Pixels(bx, by), ColorToRGB(clWindowFrame));
    EXPECT_EQ(bitmap.Canvas()->Pixels(bx + 6, by + 6), ColorToRGB(clWindowText));
    EXPECT_EQ(bitmap.Canvas()->Pixels(bx + 2, by + 8), ColorToRGB(clWindow));
}

namespace {

// A control that fills itself with its colour and counts its paints, seen and unseen.
class TCountingControl : public TGraphicControl {
public:
    using TGraphicControl::TGraphicControl;
    int Painted = 0, Unseen = 0;

protected:
    void Paint() override
    {
        ++Painted;
        Canvas()->Brush()->SetColor(Color());
        Canvas()->FillRect(ClientRect());
    }
    // A paint message that leads to no drawing ends here instead of in Paint, so the two counters
    // tell which way it went.
    void PaintUnseen() override { ++Unseen; }
};

// Takes messages off the queue until none is waiting, paint messages included, so that a test
// decides when its changes reach the windows.
void DeliverAll()
{
    for (TMsg msg; PeekMessage(msg, true);)
        DispatchMessage(msg);
}

// Whether the form's window picture is what a fresh paint of the form gives (the fresh paint
// counts among the paints).
bool LooksFresh(TForm& form, TBitmap& picture)
{
    TBitmap fresh;
    fresh.SetWidth(form.Width());
    fresh.SetHeight(form.Height());
    form.PaintTo(fresh.Canvas(), 0, 0);
    // Pictures of different sizes cannot be compared row by row, so they count as different at
    // once.
    if (picture.Width() != fresh.Width() || picture.Height() != fresh.Height())
        return false;
    for (int y = 0; y < fresh.Height(); ++y)
        if (!std::equal(fresh.ScanLine(y), fresh.ScanLine(y) + fresh.Width(), picture.ScanLine(y)))
            return false;
    return true;
}

// A shown form with one counting box on it. The box is created from Form in its initialiser, so
// Form has to be declared first; it also owns the box and frees it.
class UnwatchedForm : public ::testing::Test {
protected:
    UnwatchedForm()
    {
        Form.SetBounds(10, 10, 120, 80);
        Box->SetParent(&Form);
        Box->SetBounds(10, 10, 40, 20);
        Box->SetColor(clRed);
    }

    TForm Form{nullptr};
    TCountingControl* Box = new TCountingControl(&Form);
};

TEST_F(UnwatchedForm, PaintsOnlyWhenItsPixelsAreWantedAndThenLooksFresh)
{
    Form.Show();
    DeliverAll();
    EXPECT_EQ(Box->Painted, 0) << "no one watches: no pixels yet";
    EXPECT_EQ(Box->Unseen, 1) << "what painting does besides drawing happens as the paint comes";
    TBitmap* picture = Form.WindowImage();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(Box->Painted, 1);
    Form.WindowImage();
    EXPECT_EQ(Box->Painted, 1) << "a picture up to date is not painted again";
    EXPECT_TRUE(LooksFresh(Form, *picture));
    // LooksFresh has painted the box once more, so the count starts again from 0.
    Box->Painted = 0;

    // Several steps, each delivered, leave their parts out of date until the next look.
    Box->SetColor(clBlue);
    DeliverAll();
    Box->SetLeft(60);
    DeliverAll();
    Form.SetColor(clYellow);
    DeliverAll();
    EXPECT_EQ(Box->Painted, 0);
    // One from the first show and one for each of the three delivered steps. The last changed the
    // form's colour and reached the box because it lies on the form.
    EXPECT_EQ(Box->Unseen, 4);
    Box->SetTop(40); // and one step that waits to be delivered
    // Asking for the image has to catch up with both kinds of change, those delivered without
    // drawing and the one still waiting, and one paint of the box is enough for them together.
    picture = Form.WindowImage();
    EXPECT_EQ(Box->Painted, 1);
    EXPECT_TRUE(LooksFresh(Form, *picture));
    const TPoint inBox = Box->ClientToScreen(TPoint{4, 4});
    const TRect window = GetWindowRect(Form.Handle());
    // The point lies inside the box at its new place, so it shows both the last colour and the
    // last position.
    EXPECT_EQ(picture->Canvas()->Pixels(inBox.X - window.Left, inBox.Y - window.Top), ColorToRGB(clBlue));
}

TEST_F(UnwatchedForm, IsPaintedAsItChangesOnceSomeoneWatches)
{
    // Set up before the form is shown, so that the first paint message already draws.
    TWindowWatcher watcher;
    Form.Show();
    DeliverAll();
    EXPECT_EQ(Box->Painted, 1);
    EXPECT_EQ(Box->Unseen, 0);
    Box->SetColor(clBlue);
    DeliverAll();
    EXPECT_EQ(Box->Painted, 2);
    TBitmap* picture = Form.WindowImage();
    EXPECT_EQ(Box->Painted, 2) << "the picture is up to date already";
    EXPECT_TRUE(LooksFresh(Form, *picture));
}

// The default button's thick outline shows while the focus is on no other button: as the
// focus moves between a button and an edit, a watched window shows it come and go.
TEST(Forms, TheDefaultButtonsOutlineFollowsTheFocusOnAWatchedWindow)
{
    TWindowWatcher watcher;
    {
        TForm form(nullptr);
        form.SetBounds(10, 10, 240, 120);
        auto* edit = new TEdit(&form);
        edit->SetParent(&form);
        edit->SetBounds(8, 8, 100, 22);
        auto* ok = new TButton(&form);
        ok->SetParent(&form);
        ok->SetBounds(8, 60, 80, 25); // below what the focus changes repaint
        ok->SetDefault(true);
        auto* other = new TButton(&form);
        other->SetParent(&form);
        other->SetBounds(120, 8, 80, 25);
        form.Show();
        // The outline goes with the focus on the other button, returns with the edit and stays
        // while OK itself has the focus. OK lies away from the other two, so an outline that
        // nobody asked to repaint would still be the old one and differ from the fresh paint.
        for (TWinControl* focus : std::vector<TWinControl*>{other, edit, ok, edit}) {
            focus->SetFocus();
            DeliverAll();
            EXPECT_TRUE(LooksFresh(form, *form.WindowImage())) << "focus on " << focus->ClassName();
        }
    }
}

} // namespace

// A process may end while its forms still show (an expert calling exit, a library ending the
// process on an error of its own): the application frees them at exit and the process ends
// with the status it was given.
TEST(Forms, AProcessThatEndsWhileItsFormsShowEndsWithItsStatus)
{
    // Runs the block in a process of its own, so that exit does not end the tests. A crash while
    // the shown form and its button are freed would end that process with something other than
    // status 3.
    EXPECT_EXIT(
        {
            auto* form = new TForm(Application);
            new TButton(form);
            form->Show();
            std::exit(3);
        },
        ::testing::ExitedWithCode(3), "");
}
