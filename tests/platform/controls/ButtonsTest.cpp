/*
 * Checks bitmap buttons and speed buttons from outside: properties are set, mouse messages go
 * straight to a control, and the outcome is read from properties, recorded clicks or pixels of a
 * snapshot. The pixel checks look for a solid test colour along one row, so they rest on the glyph
 * that TwoImageGlyph draws and on the first and last match that Extent reports. The speed button
 * tests share a fixture with three buttons in one group and one list of click senders, built anew
 * for each test.
 */
#include "ControlTesting.h"

#include "platform/controls/Buttons.h"
#include "platform/controls/Forms.h"

#include <gtest/gtest.h>

namespace {

TEST(BitBtn, AKindBringsItsCaptionGlyphModalResultAndDefaultOrCancel)
{
    struct Case {
        TBitBtnKind Kind;
        const char* Caption;
        TModalResult Result;
        bool Default, Cancel;
    };
    const Case cases[] = {{bkOK, "OK", mrOk, true, false},           {bkCancel, "Cancel", mrCancel, false, true},
                          {bkYes, "&Yes", mrYes, true, false},       {bkNo, "&No", mrNo, false, true},
                          {bkHelp, "&Help", mrNone, false, false},   {bkClose, "&Close", mrNone, false, false},
                          {bkAbort, "Abort", mrAbort, false, false}, {bkAll, "&All", mrAll, false, false}};
    // A new button for each kind, so that nothing set by one kind can carry over into the next.
    for (const Case& c : cases) {
        TBitBtn button(nullptr);
        button.SetKind(c.Kind);
        EXPECT_EQ(button.Kind(), c.Kind);
        EXPECT_EQ(button.Caption(), c.Caption);
        EXPECT_EQ(button.ModalResult(), c.Result);
        EXPECT_EQ(button.Default(), c.Default);
        EXPECT_EQ(button.Cancel(), c.Cancel);
        EXPECT_EQ(button.NumGlyphs(), 2);
        EXPECT_FALSE(button.Glyph()->Empty());
        EXPECT_FALSE(button.IsCustomCaption());
    }
    TBitBtn custom(nullptr);
    EXPECT_EQ(custom.Kind(), bkCustom);
    EXPECT_TRUE(custom.Glyph()->Empty());
}

TEST(BitBtn, ChangingWhatAKindGivesMakesTheButtonCustom)
{
    TBitBtn button(nullptr);
    button.SetKind(bkCancel);
    button.SetCaption("&Cancel");
    EXPECT_EQ(button.Kind(), bkCancel) << "a caption of its own keeps the kind";
    EXPECT_TRUE(button.IsCustomCaption());
    // The kind is lost and regained by value: with mrOk the button no longer matches bkCancel, and
    // putting mrCancel back is enough to make it bkCancel again, although the caption is still its
    // own.
    button.SetModalResult(mrOk);
    EXPECT_EQ(button.Kind(), bkCustom);
    button.SetModalResult(mrCancel);
    EXPECT_EQ(button.Kind(), bkCancel);
    TBitmap glyph;
    glyph.SetWidth(16);
    glyph.SetHeight(16);
    button.SetGlyph(&glyph);
    EXPECT_EQ(button.Kind(), bkCustom);
    EXPECT_EQ(button.NumGlyphs(), 1) << "a square picture is one image";
}

// A 32 x 16 glyph of two 16 x 16 images: red (up) and blue (disabled), an olive corner
// making the rest transparent.
void TwoImageGlyph(TBitmap& glyph)
{
    glyph.SetWidth(32);
    glyph.SetHeight(16);
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect(TRect{0, 0, 16, 16});
    glyph.Canvas()->Brush()->SetColor(clBlue);
    glyph.Canvas()->FillRect(TRect{16, 0, 32, 16});
    // Set after the red fill, which covers this pixel and would wipe it out.
    glyph.Canvas()->SetPixels(0, 15, clOlive);
}

// The horizontal extent of pixels of a colour along row y.
std::pair<int, int> Extent(TBitmap& bitmap, int y, TColor color)
{
    // Both ends are inclusive, and {-1, -1} means the colour is absent. Gaps are not noticed, as
    // just the first and the last match count.
    int from = -1, to = -1;
    for (int x = 0; x < bitmap.Width(); ++x)
        if (PixelAt(bitmap, x, y) == color) {
            if (from < 0)
                from = x;
            to = x;
        }
    return {from, to};
}

TEST(BitBtn, PlacesGlyphByMarginAndSpacingAndShowsTheDisabledImage)
{
    TForm form(nullptr);
    auto* button = new TBitBtn(&form);
    button->SetParent(&form);
    button->SetBounds(0, 0, 100, 30);
    TBitmap glyph;
    TwoImageGlyph(glyph);
    button->SetGlyph(&glyph);
    EXPECT_EQ(button->NumGlyphs(), 2);
    button->SetCaption("Go");

    // No margin: glyph and caption centred together on the face (3 pixels of frame).
    auto centred = Snapshot(*button);
    auto [left, right] = Extent(*centred, 15, clRed);
    // The red image is 16 pixels wide, and the inclusive ends of 16 pixels differ by 15.
    EXPECT_EQ(right - left, 15);
    EXPECT_GT(left, 20);

    button->SetMargin(4);
    auto margined = Snapshot(*button);
    EXPECT_EQ(Extent(*margined, 15, clRed).first, 3 + 4);

    button->SetLayout(blGlyphRight);
    auto onRight = Snapshot(*button);
    // The margin now counts from the right edge: 100 - 3 - 4 leaves 93, and the last column of the
    // glyph is one less, 92.
    EXPECT_EQ(Extent(*onRight, 15, clRed).second, 100 - 3 - 4 - 1);

    button->SetEnabled(false);
    auto disabled = Snapshot(*button);
    // No red is left, and blue ends in the same column 92: the second image replaces the first
    // without moving.
    EXPECT_EQ(Extent(*disabled, 15, clRed).first, -1);
    EXPECT_EQ(Extent(*disabled, 15, clBlue).second, 100 - 3 - 4 - 1);
}

TEST(BitBtn, UnderlinesTheAcceleratorAndClosesItsModalFormWithItsResult)
{
    TForm form(nullptr);
    auto* button = new TBitBtn(&form);
    button->SetParent(&form);
    button->SetBounds(0, 0, 80, 30);
    button->SetKind(bkCancel);
    button->SetCaption("&Cancel");
    button->Font()->SetColor(clBlack);
    auto bitmap = Snapshot(*button);
    // An underline: a row with a run of black wider than any stroke of a letter.
    int longest = 0;
    for (int y = 0; y < 30; ++y) {
        int run = 0;
        for (int x = 0; x < 80; ++x) {
            run = PixelAt(*bitmap, x, y) == clBlack ? run + 1 : 0;
            // Leaves out four pixels on each side, so that the button's frame is not taken for the
            // underline.
            if (y > 3 && y < 26 && x > 3 && x < 76)
                longest = std::max(longest, run);
        }
    }
    EXPECT_GE(longest, 5);
    // No modal loop runs here, so the result that the click hands to the form stays there to be
    // read.
    button->Click();
    EXPECT_EQ(form.ModalResult(), mrCancel);
}

class SpeedButtons : public ::testing::Test {
public:
    SpeedButtons()
    {
        for (auto*& b : Buttons) {
            b = new TSpeedButton(&Form);
            b->SetParent(&Form);
            b->SetGroupIndex(1);
            b->OnClick = [this](TObject* sender) { Clicks.push_back(sender); };
        }
    }
    TForm Form{nullptr};
    TSpeedButton* Buttons[3];
    std::vector<TObject*> Clicks;
};

TEST_F(SpeedButtons, AGroupKeepsOneButtonDownAndClicksFromTheRelease)
{
    MouseClick(*Buttons[0], 5, 5);
    EXPECT_TRUE(Buttons[0]->Down());
    MouseClick(*Buttons[1], 5, 5);
    EXPECT_FALSE(Buttons[0]->Down());
    EXPECT_TRUE(Buttons[1]->Down());
    MouseClick(*Buttons[1], 5, 5);
    EXPECT_TRUE(Buttons[1]->Down()) << "without AllowAllUp the last one stays down";
    // Code cannot release the last button either, and setting Down sends no click: the list below
    // holds three entries for three mouse clicks, the third on a button that was already down.
    Buttons[1]->SetDown(false);
    EXPECT_TRUE(Buttons[1]->Down());
    EXPECT_EQ(Clicks, (std::vector<TObject*>{Buttons[0], Buttons[1], Buttons[1]}));

    Buttons[2]->SetAllowAllUp(true);
    EXPECT_TRUE(Buttons[0]->AllowAllUp()) << "the group follows";
    MouseClick(*Buttons[1], 5, 5);
    EXPECT_FALSE(Buttons[1]->Down());

    // Released outside, no click and no change.
    Buttons[0]->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLong(5, 5));
    Buttons[0]->Perform(WM_LBUTTONUP, 0, MakeLong(50, 50));
    EXPECT_FALSE(Buttons[0]->Down());
    // Three clicks from before and the one that raised Buttons[1]; the release outside added none.
    EXPECT_EQ(Clicks.size(), 4u);
}

TEST_F(SpeedButtons, WithoutAGroupAButtonNeverStaysDownAndPaintsPressedWhileHeld)
{
    TSpeedButton& b = *Buttons[0];
    b.SetGroupIndex(0);
    // Group 0 means no group, and there a request to stay down is ignored.
    b.SetDown(true);
    EXPECT_FALSE(b.Down());
    b.SetBounds(0, 0, 25, 25);
    auto up = Snapshot(b);
    // Column 1 lies on the left bevel, which is light while the button is raised and dark while it
    // is held.
    EXPECT_EQ(PixelAt(*up, 1, 10), ColorToRGB(clBtnHighlight));
    b.Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLong(5, 5));
    auto held = Snapshot(b);
    EXPECT_EQ(PixelAt(*held, 1, 10), ColorToRGB(clBtnShadow));
    b.Perform(WM_LBUTTONUP, 0, MakeLong(5, 5));
    EXPECT_FALSE(b.Down());
    EXPECT_EQ(Clicks.size(), 1u);

    b.SetGroupIndex(2);
    b.SetDown(true);
    auto down = Snapshot(b);
    EXPECT_NE(PixelAt(*down, 5, 5), PixelAt(*down, 6, 5)) << "a checkered face";
}

} // namespace
