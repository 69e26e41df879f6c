/*
 * Drives memos, combo boxes, notebooks, images and labels on a visible form and checks their text,
 * selection, scrolling and painting. Key presses and characters are sent straight to a control as
 * messages, mouse clicks go through a shared helper, and looks are judged from snapshots. Most
 * tests are one long sequence in which each step starts from the state the last one left, so steps
 * cannot be reordered or removed freely. Change handlers count or record events, to show that a
 * step fires them when it should and stays silent otherwise.
 */
#include "ControlTesting.h"

#include "platform/controls/ExtCtrls.h"
#include "platform/controls/Forms.h"
#include "platform/module/Module.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

namespace {

// The form is shown before each test so that the controls on it can take the focus.
class OnAForm : public ::testing::Test {
public:
    OnAForm()
    {
        Form.SetBounds(0, 0, 300, 200);
        Form.Show();
    }
    template <typename T>
    T* Make(int16_t x, int16_t y, int16_t w, int16_t h)
    {
        // The form owns the control and frees it, so tests keep the returned pointer without
        // deleting it.
        auto* c = new T(&Form);
        c->SetBounds(x, y, w, h);
        c->SetParent(&Form);
        return c;
    }
    // Perform calls the control directly, so the key reaches it whether or not it has the focus.
    void Key(TWinControl* c, uint16_t key) { c->Perform(WM_KEYDOWN, key, 0); }
    void Type(TWinControl* c, const std::string& text)
    {
        for (char ch : text)
            c->Perform(WM_CHAR, uint8_t(ch), 0);
    }
    TForm Form{nullptr};
};

TEST_F(OnAForm, MemoTypesSplitsAndJoinsLinesAndFiresOnChange)
{
    auto* memo = Make<TMemo>(0, 0, 120, 80);
    int changes = 0;
    memo->OnChange = [&](TObject*) { ++changes; };
    memo->SetFocus();
    Type(memo, "ab");
    Key(memo, VK_RETURN);
    Type(memo, "cd");
    EXPECT_EQ(memo->Lines()->Count(), 2);
    EXPECT_EQ(memo->Lines()->Strings(1), "cd");
    Key(memo, VK_HOME);
    // Home put the caret at the start of "cd", so Backspace removes the line break. The lines join
    // and the caret stays at the seam, column 2, after "ab".
    Key(memo, VK_BACK);
    EXPECT_EQ(memo->Lines()->Count(), 1);
    EXPECT_EQ(memo->Lines()->Strings(0), "abcd");
    EXPECT_EQ(memo->CaretColumn(), 2);
    // Four letters, one Return and one Backspace make six edits; Home changes no text. More events
    // are accepted, but fewer are not.
    EXPECT_GE(changes, 6);
    memo->Lines()->Add("from code");
    EXPECT_EQ(memo->Text(), "abcd\r\nfrom code");

    memo->SetReadOnly(true);
    Type(memo, "x");
    EXPECT_EQ(memo->Lines()->Strings(0), "abcd");
    memo->SetReadOnly(false);
    memo->Lines()->SetText("ab");
    memo->SetCaret(0, 2);
    memo->SetMaxLength(4);
    // Two characters are present and the limit is 4, so x and y fit and z is dropped.
    Type(memo, "xyz");
    EXPECT_EQ(memo->Lines()->Strings(0), "abxy") << "typing stops at the limit";
}

TEST_F(OnAForm, MemoScrollsByBarWheelAndCaretAndWrapsOnlyWhenAsked)
{
    auto* memo = Make<TMemo>(0, 0, 120, 60);
    memo->SetScrollBars(ssVertical);
    memo->SetWordWrap(false);
    for (int i = 0; i < 20; ++i)
        memo->Lines()->Add("line " + std::to_string(i));
    EXPECT_EQ(memo->TopRow(), 0);
    MouseClick(*memo, 110, 55); // the lower arrow
    EXPECT_EQ(memo->TopRow(), 1);
    // The cast turns -120 into 65416, the same 16 bits read without a sign. One notch towards the
    // user scrolls three rows, from 1 to 4.
    memo->Perform(WM_MOUSEWHEEL, uint16_t(-WHEEL_DELTA), 0);
    EXPECT_EQ(memo->TopRow(), 4);
    // Moving the caret to the last row must scroll it into view, and moving it back to the first
    // row must return to the top.
    memo->SetCaret(19, 0);
    EXPECT_GT(memo->TopRow(), 10);
    memo->SetCaret(0, 0);
    EXPECT_EQ(memo->TopRow(), 0);

    memo->Lines()->Clear();
    memo->Lines()->Add("a long line of several words that cannot fit");
    auto unwrapped = Snapshot(*memo);
    memo->SetWordWrap(true);
    auto wrapped = Snapshot(*memo);
    // Looks for text pixels between two heights. Columns 3 to 99 leave out the border and the
    // scroll bar, which could hold the same colour.
    auto inkInRow = [](TBitmap& b, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 3; x < 100; ++x)
                if (PixelAt(b, x, y) == TColor(ColorToRGB(clWindowText)))
                    return true;
        return false;
    };
    EXPECT_FALSE(inkInRow(*unwrapped, 22, 40));
    EXPECT_TRUE(inkInRow(*wrapped, 22, 40)) << "the second display row holds the rest";
}

TEST_F(OnAForm, ComboBoxDropsItsListByButtonAndKeysAndTakesTheChosenItem)
{
    auto* combo = Make<TComboBox>(10, 10, 120, 24);
    for (const char* item : {"Standard", "Additional", "Samples"})
        combo->Items()->Add(item);
    std::vector<std::string> changes;
    combo->OnChange = [&](TObject*) { changes.push_back(combo->Text()); };
    combo->SetItemIndex(0);
    EXPECT_EQ(combo->Text(), "Standard");

    MouseClick(*combo, 115, 10);
    ASSERT_TRUE(combo->DroppedDown());
    TCustomListBox* list = combo->DropList();
    EXPECT_EQ(list->Items()->Count(), 3);
    // The box starts at 10 and is 24 high, which puts the list at 34.
    EXPECT_EQ(list->Top(), 34) << "below the box";
    EXPECT_TRUE(combo->Focused()) << "the list never takes the focus";
    // A press on the third item takes it once the list's own handling is over.
    MouseClick(*list, 10, 2 + 16 * 2 + 5);
    Application->ProcessMessages();
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), "Samples");

    // F4 opens the list, Up moves from item 2 to 1 and Return takes it. In the second round Esc
    // closes the list, so the step down to "Samples" is forgotten.
    Key(combo, VK_F4);
    Key(combo, VK_UP);
    Key(combo, VK_RETURN);
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(combo->Text(), "Additional");
    Key(combo, VK_F4);
    Key(combo, VK_DOWN);
    Key(combo, VK_ESCAPE);
    EXPECT_EQ(combo->Text(), "Additional") << "Esc takes nothing";
    Key(combo, VK_DOWN);
    EXPECT_EQ(combo->Text(), "Samples") << "Down steps without dropping";

    // The typed text replaces the selection. It matches no item, so the index becomes -1.
    combo->SelectAll();
    Type(combo, "Mine");
    EXPECT_EQ(combo->Text(), "Mine");
    EXPECT_EQ(combo->ItemIndex(), -1);
    // Setting the index from code also counts as a change. Opening the list, moving in it and
    // leaving by Esc add nothing, while each typed character adds one entry.
    EXPECT_EQ(changes,
              (std::vector<std::string>{"Standard", "Samples", "Additional", "Samples", "M", "Mi", "Min", "Mine"}));
}

TEST_F(OnAForm, ADropDownListComboShowsOnlyItemsAndPicksThemByTheirFirstLetter)
{
    auto* combo = Make<TComboBox>(10, 10, 120, 24);
    combo->SetStyle(csDropDownList);
    for (const char* item : {"Alpha", "Beta", "Bravo"})
        combo->Items()->Add(item);
    combo->SetFocus();
    Type(combo, "b");
    EXPECT_EQ(combo->Text(), "Beta");
    // The search goes on from the current item, so the same letter steps from "Beta" to "Bravo". A
    // letter without a match and Backspace both leave the choice alone.
    Type(combo, "b");
    EXPECT_EQ(combo->Text(), "Bravo");
    Type(combo, "z");
    EXPECT_EQ(combo->Text(), "Bravo");
    Key(combo, VK_BACK);
    EXPECT_EQ(combo->Text(), "Bravo");
}

TEST_F(OnAForm, NotebookShowsOnePageByIndexOrNameAndTellsOfEveryChange)
{
    auto* book = Make<TNotebook>(0, 0, 200, 150);
    // A new notebook already has a page, which is removed so that the indexes below start from
    // "Welcome".
    book->Pages()->Clear();
    book->Pages()->Add("Welcome");
    book->Pages()->Add("General");
    book->Pages()->Add("Style");
    auto* edit = new TEdit(&Form);
    edit->SetParent(book->Page(0));
    edit->SetFocus();
    int changes = 0;
    book->OnPageChanged = [&](TObject*) { ++changes; };
    EXPECT_EQ(book->PageIndex(), 0);
    book->SetPageIndex(2);
    EXPECT_EQ(book->ActivePage(), "Style");
    EXPECT_TRUE(book->Page(2)->Visible());
    EXPECT_FALSE(book->Page(0)->Visible());
    EXPECT_FALSE(edit->Focused()) << "the focus leaves the hidden page";
    EXPECT_EQ(book->Page(2)->BoundsRect(), (TRect{0, 0, 200, 150}));
    // None of these four calls may change the page or fire the event: the same index, one past the
    // end, a negative one and an unknown name.
    book->SetPageIndex(2);
    book->SetPageIndex(3);
    book->SetPageIndex(-1);
    book->SetActivePage("Nowhere");
    EXPECT_EQ(book->PageIndex(), 2);
    book->SetActivePage("general");
    EXPECT_EQ(book->PageIndex(), 1);
    // The two changes are from page 0 to 2 and from 2 to 1; the name lookup that made the second
    // one ignores case.
    EXPECT_EQ(changes, 2);
    book->Pages()->Delete(1);
    EXPECT_EQ(book->PageCount(), 2);
    EXPECT_EQ(book->ActivePage(), "Style") << "the next page takes the place of a deleted one";
}

TEST(Image, DrawsItsPictureAtTheCornerCentredOrStretched)
{
    TImage image(nullptr);
    image.SetBounds(0, 0, 20, 20);
    TBitmap picture;
    picture.SetWidth(4);
    picture.SetHeight(4);
    picture.Canvas()->Brush()->SetColor(clRed);
    picture.Canvas()->FillRect(TRect{0, 0, 4, 4});
    image.Picture()->SetBitmap(&picture);
    auto corner = Snapshot(image);
    EXPECT_EQ(PixelAt(*corner, 1, 1), clRed);
    EXPECT_EQ(PixelAt(*corner, 10, 10), clWhite);
    image.SetCenter(true);
    auto centred = Snapshot(image);
    // Centring a 4 pixel picture in 20 pixels starts it at (20 - 4) / 2 = 8, so it covers 8 to 11:
    // point 9 is inside and point 1 is not.
    EXPECT_EQ(PixelAt(*centred, 1, 1), clWhite);
    EXPECT_EQ(PixelAt(*centred, 9, 9), clRed);
    // Centring is still on, so this also shows that stretching wins over it.
    image.SetStretch(true);
    auto stretched = Snapshot(image);
    EXPECT_EQ(PixelAt(*stretched, 1, 1), clRed);
    EXPECT_EQ(PixelAt(*stretched, 18, 18), clRed);
    image.SetAutoSize(true);
    EXPECT_EQ(image.Width(), 4);
}

} // namespace

namespace {

// The rows of a label's picture that hold ink (any pixel other than the label's colour).
std::vector<int> InkRows(TLabel& label)
{
    std::unique_ptr<TBitmap> picture = Snapshot(label);
    std::vector<int> rows;
    for (int y = 0; y < label.Height(); ++y)
        for (int x = 0; x < label.Width(); ++x)
            if (PixelAt(*picture, x, y) != TColor(ColorToRGB(label.Color()))) {
                rows.push_back(y);
                // One pixel is enough, so each row is listed once and in rising order, and back()
                // is the lowest row with ink. With no ink the list is empty and back() must not be
                // called.
                break;
            }
    return rows;
}

TEST_F(OnAForm, AWordWrappingLabelBreaksItsCaptionAtBlanksToFitItsWidth)
{
    auto* label = Make<TLabel>(0, 0, 40, 70);
    // With automatic sizing on, the label could change its own size, and the fixed width of 40
    // would no longer force a wrap.
    label->SetAutoSize(false);
    label->Font()->SetName("Arial");
    // A negative height asks for the height of the characters themselves, without the extra space
    // above them.
    label->Font()->SetHeight(-13);
    label->SetCaption("one two three four");
    const std::vector<int> single = InkRows(*label);
    ASSERT_FALSE(single.empty());
    EXPECT_LT(single.back(), 16) << "without word wrap the caption keeps one line";

    label->SetWordWrap(true);
    const std::vector<int> wrapped = InkRows(*label);
    const int lineHeight = label->Canvas()->TextHeight("0");
    // Ink at or below twice the line height can only belong to a third line or a later one.
    EXPECT_GE(wrapped.back(), 2 * lineHeight) << "three lines or more in 40 pixels";
    // No line is wider than the label: the right-most column stays clear.
    std::unique_ptr<TBitmap> picture = Snapshot(*label);
    for (int y = 0; y < label->Height(); ++y)
        EXPECT_EQ(PixelAt(*picture, 39, y), ColorToRGB(label->Color())) << y;

    // A word wider than the label keeps a line of its own; a line break starts a new line.
    label->SetCaption("a\nb");
    // Both letters would fit side by side in 40 pixels, so ink in the second line comes from the
    // line break and not from wrapping.
    EXPECT_GE(InkRows(*label).back(), lineHeight);
}

} // namespace
