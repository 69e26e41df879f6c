// What a person sees: pixels of the title strips, the welcome text's shadow and the glyphs,
// and pages on which nothing overlaps and no text is cut.
#include "tests/wizard/WizardFixture.h"

#include "elastic/KorElastic.h"
#include "platform/display/Snapshot.h"
#include "tests/support/WindowWatcher.h"

#include <fstream>

namespace wizard_test {
namespace {

// Gives the tests two ways to look at the wizard: ShowPage hands out the live dialog for reading
// pixels and bounds, while SessionSnapshots drives a whole script and returns file contents, which
// can still be compared after the dialog is released.
class Pictures : public Wizard {
protected:
    // The dialog shown on that page and painted, its panels arranged.
    TTamrixDlg& ShowPage(int page)
    {
        TTamrixDlg& d = Dialog();
        // Tests call this once per page on the same dialog, so it is shown only the first time.
        if (!d.Visible())
            d.Show();
        // The page changes before the repaint, so what is painted and arranged belongs to the
        // requested page.
        d.SetupPage->SetPageIndex(int16_t(page));
        d.Repaint();
        return d;
    }

    // The worked example's session with snapshots along the way: of the wizard before each
    // change of page and of the Add Property dialog as it opens. The files' bytes, in order.
    std::vector<std::string> SessionSnapshots(const std::string& kind, TModalResult& result)
    {
        std::ifstream lines(TAMRIX_SOURCE_DIR "/tests/wizard/scripts/worked-example.script");
        std::string script;
        int count = 0;
        auto snapshot = [&] {
            // The prefix keeps the two sessions' files apart in the shared directory. The number
            // runs from 0, and the loop at the end uses the same names to read them back.
            script += "snapshot \"" + (Settings.Path() / (kind + std::to_string(count++) + ".png")).string() + "\"\n";
        };
        for (std::string line; std::getline(lines, line);) {
            // The snapshot goes in before the click, while the old page still shows. Whole lines
            // are compared. The Add Property dialog's OK button is also named Next, so a line that
            // closes it that way matches too.
            if (line == "click Next" || line == "click btnCreate")
                snapshot();
            script += line + "\n";
            // Here the snapshot follows the click, because the dialog exists only once the button
            // has opened it.
            if (line == "click BitBtn5")
                snapshot();
        }
        // The snapshot lines only name files; these exist once the whole script has run, so
        // reading comes after this.
        result = Drive(script);
        std::vector<std::string> files;
        for (int i = 0; i < count; ++i)
            files.push_back(Settings.Read(kind + std::to_string(i) + ".png"));
        return files;
    }
};

// Counts exact matches only. Right and Bottom are exclusive, and the area must lie inside the
// picture, since nothing here clips it.
int Count(TBitmap& picture, const TRect& area, TColor color)
{
    int count = 0;
    // Resolves system colours such as clBtnShadow to the value the pixels hold; the raw constant
    // would not match.
    const uint32_t rgb = ColorToRGB(color);
    for (int y = area.Top; y < area.Bottom; ++y)
        for (int x = area.Left; x < area.Right; ++x)
            count += picture.ScanLine(y)[x] == rgb;
    return count;
}

TEST_F(Pictures, EveryPageOpensWithItsTitleStripWhiteOnGreen)
{
    const char* titles[] = {"Label19", "Label3", "Label12", "Label20", "Label13", "Label14", "Label15", "Label18"};
    const char* captions[] = {"   About Tamrix ToolKit", "   Component Options",  "   Ancestor Class",
                              "   Control Style",        "   Component Property", "   Override Message",
                              "   Unit To Use",          "   Result Component"};
    constexpr TColor stripColor = 4227072; // red 0, green 128, blue 64
    for (int page = 0; page < 8; ++page) {
        TTamrixDlg& d = ShowPage(page);
        auto* title = dynamic_cast<TLabel*>(d.FindComponent(titles[page]));
        // A wrong name and a wrong type both give null, and the lines below dereference the
        // pointer, so this must end the test.
        ASSERT_NE(title, nullptr) << titles[page];
        EXPECT_EQ(title->Parent(), d.SetupPage->Page(page));
        EXPECT_EQ(title->Caption(), captions[page]);
        EXPECT_EQ(title->Align(), alTop);
        EXPECT_EQ(title->Height(), page == 1 ? 26 : 24);
        EXPECT_EQ(title->Width(), d.SetupPage->Page(page)->ClientWidth());
        EXPECT_EQ(title->Font()->Name(), "MS Sans Serif");
        EXPECT_EQ(title->Font()->Height(), -19);
        EXPECT_EQ(title->Font()->Style(), TFontStyles{fsBold});

        TBitmap picture;
        // The picture is of the whole page control. The strip is read from its top left corner,
        // where a title aligned to the top lies.
        PaintControlPicture(d.SetupPage, picture);
        const TRect strip{0, 0, title->Width(), title->Height()};
        const int green = Count(picture, strip, stripColor), white = Count(picture, strip, clWhite);
        // At least three quarters must be background: a strip of 500 by 24 has 12000 pixels and
        // needs more than 9000 green ones.
        EXPECT_GT(green, strip.Width() * strip.Height() * 3 / 4) << captions[page];
        EXPECT_GT(white, 100) << "the title's text, " << captions[page];
        TBitmap measure;
        // The blanks are measured in the title's own font, so the width is that of the painted
        // text. A single letter pixel inside that width would lower the count below the full area.
        measure.Canvas()->Font()->Assign(title->Font());
        const int blanks = measure.Canvas()->TextWidth("   ");
        // Keeps the next check from passing on an empty area.
        EXPECT_GT(blanks, 6);
        EXPECT_EQ(Count(picture, TRect{0, 0, blanks, title->Height()}, stripColor), blanks * title->Height())
            << "three blanks before the title";
    }
}

TEST_F(Pictures, TheWelcomeTextIsBlueWithAShadowBelowRight)
{
    TTamrixDlg& d = ShowPage(0);
    auto* panel = dynamic_cast<TKorElastic*>(d.FindComponent("KorElastic1"));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->ControlCount(), 1);
    EXPECT_EQ(panel->Controls(0)->Name(), "Label31");
    EXPECT_EQ(panel->Controls(0)->Hint(), "Welcome to Tamrix Toolkit");
    EXPECT_EQ(panel->LabelFont()->Height(), -24);
    EXPECT_EQ(panel->LabelFont()->Name(), "Arial");

    TBitmap picture;
    PaintControlPicture(panel, picture);
    const uint32_t blue = ColorToRGB(clBlue), shadow = ColorToRGB(panel->LabelFont3DColor());
    auto at = [&](int x, int y) { return picture.ScanLine(y)[x]; };
    int blues = 0, belowRight = 0, aboveLeft = 0;
    // The outermost pixels are left out because each shadow pixel is compared with its diagonal
    // neighbours.
    for (int y = 1; y + 1 < picture.Height(); ++y)
        for (int x = 1; x + 1 < picture.Width(); ++x) {
            blues += at(x, y) == blue;
            // A shadow pixel with blue at its upper left counts for the expected direction, one
            // with blue at its lower right for the opposite. A pixel between two strokes can count
            // for both, hence a ratio below instead of a zero: with 60 expected matches, up to 11
            // opposite ones pass.
            if (at(x, y) == shadow) {
                belowRight += at(x - 1, y - 1) == blue;
                aboveLeft += at(x + 1, y + 1) == blue;
            }
        }
    EXPECT_GT(blues, 500);
    EXPECT_GT(belowRight, 50) << "the shadow lies one pixel below right of the strokes";
    EXPECT_GT(belowRight, 5 * aboveLeft);
    EXPECT_EQ(d.Image1->Picture()->Width(), 60) << "TamrixBMP from the module's resources";
}

// Pixels of a glyph button's face of that colour.
int FaceCount(TControl* button, TColor color)
{
    TBitmap picture;
    PaintControlPicture(button, picture);
    // Two pixels are cut from each side so the frame's own shades do not count as glyph. A button
    // of 77 by 29 leaves 73 by 25.
    return Count(picture, TRect{2, 2, picture.Width() - 2, picture.Height() - 2}, color);
}

TEST_F(Pictures, TheButtonsShowTheirGlyphsAndTheDisabledOnesTheirGreyImage)
{
    TTamrixDlg& d = ShowPage(0);
    for (TBitBtn* b : {d.Next, d.Prev, d.Help, d.btnCreate})
        EXPECT_EQ(b->NumGlyphs(), 2) << b->Name();
    EXPECT_GT(FaceCount(d.Next, clGreen), 20) << "Next's green arrow";
    EXPECT_EQ(FaceCount(d.Prev, clGreen), 0) << "Prev is disabled on page 0";
    EXPECT_GT(FaceCount(d.Prev, clBtnShadow), 20) << "its arrow embossed in grey";
    EXPECT_GT(FaceCount(d.Help, clNavy), 20) << "Help's question mark";
    // The same button is looked at again once it is enabled, so the grey image above is shown to
    // come from its state.
    ShowPage(1);
    EXPECT_GT(FaceCount(d.Prev, clGreen), 20);
    ShowPage(7);
    EXPECT_GT(FaceCount(d.btnCreate, clYellow), 10) << "Create's wand and star";
    ShowPage(4);
    EXPECT_GT(FaceCount(d.SpeedButton1, clGreen), 10);
    EXPECT_GT(FaceCount(d.SpeedButton2, clGreen), 10);
    EXPECT_EQ(d.SpeedButton1->Glyph()->Width(), 32);
}

// The text of a control that must show whole, with the width its frame leaves for it.
int TextRoom(TControl* c, std::string& text)
{
    // The ampersand that marks a shortcut key takes no width of its own.
    text = StripAccelChars(c->Caption());
    // 17 pixels go to the box or circle beside the text.
    if (dynamic_cast<TCheckBox*>(c) || dynamic_cast<TRadioButton*>(c))
        return c->Width() - 17;
    // A glyph bitmap holds its images side by side, so only one image's width counts. A 77-pixel
    // button with a 32-pixel bitmap of two images and spacing 8 leaves 77 - 8 - (16 + 8) = 45.
    if (auto* b = dynamic_cast<TBitBtn*>(c))
        return c->Width() - 8 - (b->Glyph()->Empty() ? 0 : b->Glyph()->Width() / b->NumGlyphs() + b->Spacing());
    if (dynamic_cast<TLabel*>(c) || dynamic_cast<TGroupBox*>(c))
        return c->Width();
    // An empty text tells the caller that there is nothing to measure.
    text.clear();
    return 0;
}

// Stops at the first pixel that is not background; the end coordinates are exclusive, so an empty
// area has no ink.
bool HasInk(TBitmap& picture, TColor background, int x0, int y0, int x1, int y1)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (picture.ScanLine(y)[x] != ColorToRGB(background))
                return true;
    return false;
}

// Checks the visible children of one parent against its client area and each other, then descends
// into those that can hold controls. The growing path in the name tells which nested control
// failed.
void CheckTidy(TWinControl* parent, const std::string& where)
{
    TBitmap measure;
    // One pixel is enough, as this bitmap only serves to measure text.
    measure.SetWidth(1);
    measure.SetHeight(1);
    std::vector<TControl*> shown;
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (parent->Controls(i)->Visible())
            shown.push_back(parent->Controls(i));
    const TRect client = parent->ClientRect();
    for (size_t i = 0; i < shown.size(); ++i) {
        TControl* c = shown[i];
        const std::string name = where + "/" + c->Name();
        const TRect r = c->BoundsRect();
        EXPECT_TRUE(r.Left >= client.Left && r.Top >= client.Top && r.Right <= client.Right &&
                    r.Bottom <= client.Bottom)
            << name << " leaves its parent";
        // Starting after i compares each pair once.
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const TRect o = shown[j]->BoundsRect();
            // All four comparisons must hold for an overlap. Controls that merely touch pass: with
            // one ending at 100 and the next starting at 100, 100 < 100 is false.
            EXPECT_FALSE(r.Left < o.Right && o.Left < r.Right && r.Top < o.Bottom && o.Top < r.Bottom)
                << name << " overlaps " << shown[j]->Name();
        }
        std::string text;
        const int room = TextRoom(c, text);
        auto* label = dynamic_cast<TLabel*>(c);
        if (label && label->WordWrap()) {
            // Wrapped text is whole when its last line ends above the bottom row.
            TBitmap picture;
            PaintControlPicture(label, picture);
            EXPECT_FALSE(HasInk(picture, label->Color(), 0, label->Height() - 1, label->Width(), label->Height()))
                << name << " is cut at the bottom";
        } else if (!text.empty()) {
            measure.Canvas()->Font()->Assign(c->Font());
            EXPECT_LE(measure.Canvas()->TextWidth(text), room) << name << " cuts \"" << text << "\"";
            EXPECT_LE(measure.Canvas()->TextHeight(text), c->Height()) << name;
        }
        // Bounds are relative to the direct parent, so each level is checked in its own
        // coordinates.
        if (auto* inner = dynamic_cast<TWinControl*>(c))
            CheckTidy(inner, name);
    }
}

TEST_F(Pictures, NothingOverlapsAndNoTextIsCutOnAnyPage)
{
    for (int page = 0; page < 8; ++page) {
        TTamrixDlg& d = ShowPage(page);
        CheckTidy(d.SetupPage->Page(page), d.SetupPage->Pages()->Strings(page));
        CheckTidy(d.KorElastic14, "buttons");
    }
    EXPECT_EQ(Dialog().ClientWidth(), 520);
    EXPECT_EQ(Dialog().ClientHeight(), 402);
}

TEST_F(Pictures, ASessionLooksTheSameWhetherPaintedAtEveryStepOrOnlyWhenLookedAt)
{
    HostServices = &Host;
    TModalResult lazyResult = mrNone, eagerResult = mrNone;
    const std::vector<std::string> lazy = SessionSnapshots("lazy", lazyResult);
    // Ends the first wizard, so the second session starts anew instead of going on in the same
    // dialog.
    Release();
    std::vector<std::string> eager;
    {
        // The watcher lives exactly as long as the second session; the first one ran without it.
        TWindowWatcher watcher;
        eager = SessionSnapshots("eager", eagerResult);
    }
    EXPECT_EQ(lazyResult, mrOk);
    EXPECT_EQ(eagerResult, mrOk);
    ASSERT_EQ(lazy.size(), 13u);
    // The loop indexes both lists with the same number, so unequal lengths must end the test here.
    ASSERT_EQ(eager.size(), lazy.size());
    for (size_t i = 0; i < lazy.size(); ++i) {
        // Two files that were both empty would compare equal; the size rules that out.
        EXPECT_GT(lazy[i].size(), 1000u) << "snapshot " << i;
        // Compared inside EXPECT_TRUE so that a failure does not print the bytes of both files.
        EXPECT_TRUE(lazy[i] == eager[i]) << "snapshot " << i << " differs";
    }
}

} // namespace
} // namespace wizard_test
