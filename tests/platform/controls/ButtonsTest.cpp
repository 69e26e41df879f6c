// Bit buttons, speed buttons and bevels: kinds, glyph placement, pressing, painting.
#include "platform/module/Module.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class Buttons : public ::testing::Test {
protected:
    Buttons()
    {
        ResetWindowSystem();
        Form = std::make_unique<TForm>(Application);
        Form->SetBorderStyle(bsNone);
        Form->SetBounds(0, 0, 200, 100);
    }
    ~Buttons() override
    {
        Form.reset();
        ResetWindowSystem();
    }
    template <typename T>
    T* Make(int16_t x, int16_t y, int16_t w, int16_t h)
    {
        auto* c = new T(Form.get());
        c->SetParent(Form.get());
        c->SetBounds(x, y, w, h);
        return c;
    }
    // The form painted as its window is.
    COLORREF PixelAt(int x, int y)
    {
        TBitmap picture;
        picture.SetWidth(Form->Width());
        picture.SetHeight(Form->Height());
        Form->PaintTo(picture.Canvas(), 0, 0);
        return COLORREF(picture.Canvas()->Pixels(x, y));
    }
    void Click(TControl* control, int x, int y, int releaseX, int releaseY)
    {
        PostMouseInput(WM_LBUTTONDOWN, control->ClientToScreen(TPoint{x, y}), MK_LBUTTON);
        PostMouseInput(WM_LBUTTONUP, control->ClientToScreen(TPoint{releaseX, releaseY}), 0);
        for (TMsg msg; PeekMessage(msg, true);)
            DispatchMessage(msg);
    }

    std::unique_ptr<TForm> Form;
};

TEST_F(Buttons, KindsBringCaptionResultRoleAndGlyph)
{
    struct Case {
        TBitBtnKind Kind;
        const char* Caption;
        TModalResult Result;
        bool Default, Cancel, Glyph;
    };
    const Case cases[] = {
        {bkOK, "OK", mrOk, true, false, true},        {bkCancel, "Cancel", mrCancel, false, true, true},
        {bkYes, "&Yes", mrYes, true, false, true},    {bkNo, "&No", mrNo, false, true, true},
        {bkHelp, "&Help", mrNone, false, false, false},
    };
    for (const Case& c : cases) {
        auto* button = Make<TBitBtn>(0, 0, 77, 27);
        button->SetKind(c.Kind);
        EXPECT_EQ(button->Caption(), c.Caption);
        EXPECT_EQ(button->ModalResult(), c.Result) << c.Caption;
        EXPECT_EQ(button->Default(), c.Default) << c.Caption;
        EXPECT_EQ(button->Cancel(), c.Cancel) << c.Caption;
        EXPECT_EQ(!button->Glyph()->Empty(), c.Glyph) << c.Caption;
        if (c.Glyph)
            EXPECT_EQ(button->NumGlyphs(), 2);
    }
    auto* button = Make<TBitBtn>(0, 0, 77, 27);
    button->SetNumGlyphs(9);
    EXPECT_EQ(button->NumGlyphs(), 4);
    button->SetNumGlyphs(0);
    EXPECT_EQ(button->NumGlyphs(), 1);
}

TEST_F(Buttons, ClickingAKindButtonEndsItsModalForm)
{
    auto* ok = Make<TBitBtn>(10, 10, 77, 27);
    ok->SetKind(bkOK);
    struct TClickOk : TInputSource {
        TBitBtn* Button;
        bool Done = false;
        TInputState PumpInput() override
        {
            if (Done)
                return TInputState::isExhausted;
            Done = true;
            const TPoint p = Button->ClientToScreen(TPoint{5, 5});
            PostMouseInput(WM_LBUTTONDOWN, p, MK_LBUTTON);
            PostMouseInput(WM_LBUTTONUP, p, 0);
            return TInputState::isDelivered;
        }
    } source;
    source.Button = ok;
    AddInputSource(&source);
    EXPECT_EQ(Form->ShowModal(), mrOk);
    RemoveInputSource(&source);
}

// The glyph goes at the margin from the face's left, its bottom-left colour left out.
TEST_F(Buttons, GlyphAtTheMarginWithoutItsBackground)
{
    TBitmap glyph;
    glyph.SetWidth(8);
    glyph.SetHeight(8);
    glyph.Canvas()->Brush()->SetColor(clOlive);
    glyph.Canvas()->FillRect(TRect{0, 0, 8, 8});
    glyph.Canvas()->Brush()->SetColor(clRed);
    glyph.Canvas()->FillRect(TRect{2, 2, 6, 6});
    Form->Show();
    auto* button = Make<TBitBtn>(10, 10, 80, 28);
    button->SetGlyph(&glyph);
    button->SetMargin(4);
    // Face: inside the 1-pixel outline and the 2-pixel raised frame, so it starts at 3.
    const int faceLeft = 10 + 3, glyphTop = 10 + 3 + (22 - 8) / 2;
    EXPECT_EQ(PixelAt(faceLeft + 4 + 2, glyphTop + 2), ColorToRGB(clRed));
    EXPECT_EQ(PixelAt(faceLeft + 4 + 1, glyphTop + 2), ColorToRGB(clBtnFace)) << "background left out";
    EXPECT_EQ(PixelAt(faceLeft + 4 + 5, glyphTop + 5), ColorToRGB(clRed));
}

TEST_F(Buttons, SpeedButtonClicksWhenReleasedOverIt)
{
    Form->Show();
    auto* button = Make<TSpeedButton>(20, 20, 29, 29);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    Click(button, 5, 5, 10, 10);
    EXPECT_EQ(clicks, 1);
    Click(button, 5, 5, 60, 60);
    EXPECT_EQ(clicks, 1) << "released outside";
    EXPECT_FALSE(button->Pressed());
    button->SetEnabled(false);
    Click(button, 5, 5, 10, 10);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Buttons, BevelsSinkOrRise)
{
    auto* bevel = Make<TBevel>(10, 10, 50, 30);
    EXPECT_EQ(PixelAt(10, 10), ColorToRGB(clBtnShadow));
    EXPECT_EQ(PixelAt(59, 39), ColorToRGB(clBtnHighlight));
    bevel->SetStyle(bsRaised);
    EXPECT_EQ(PixelAt(10, 10), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(59, 39), ColorToRGB(clBtnShadow));
    bevel->SetShape(bsTopLine);
    EXPECT_EQ(PixelAt(30, 10), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(PixelAt(30, 11), ColorToRGB(clBtnShadow));
    EXPECT_NE(PixelAt(59, 39), ColorToRGB(clBtnShadow));
}

} // namespace
