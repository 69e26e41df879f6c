// Drawing the standard controls share: 3-D and sunken frames, the focus rectangle, captions
// with their accelerators, and whether a control paints greyed.
#include "platform/controls/Controls.h"

void Frame3D(TCanvas* canvas, TRect& rect, TColor topColor, TColor bottomColor, int width)
{
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetStyle(psSolid);
    for (int i = 0; i < width; ++i) {
        --rect.Bottom;
        --rect.Right;
        canvas->Pen()->SetColor(topColor);
        canvas->MoveTo(rect.Left, rect.Bottom);
        canvas->LineTo(rect.Left, rect.Top);
        canvas->LineTo(rect.Right, rect.Top);
        canvas->Pen()->SetColor(bottomColor);
        canvas->LineTo(rect.Right, rect.Bottom);
        canvas->LineTo(rect.Left - 1, rect.Bottom);
        ++rect.Left;
        ++rect.Top;
    }
}

std::string StripAccelChars(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size())
            ++i;
        out += text[i];
    }
    return out;
}

bool IsAccel(char character, const std::string& text)
{
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; };
    for (size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return upper(text[i + 1]) == upper(character);
        ++i;
    }
    return false;
}

void DrawAccelText(TCanvas* canvas, int x, int y, const std::string& text)
{
    std::string plain = StripAccelChars(text);
    canvas->TextOut(x, y, plain);
    // The accelerator is the character after the first single "&".
    size_t shown = 0;
    for (size_t i = 0; i < text.size(); ++i, ++shown) {
        if (text[i] != '&' || i + 1 >= text.size())
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        int left = x + canvas->TextWidth(plain.substr(0, shown));
        int right = left + canvas->TextWidth(plain.substr(shown, 1));
        int base = y + canvas->TextHeight(plain) - 1;
        TColor saved = canvas->Pen()->Color();
        canvas->Pen()->SetColor(canvas->Font()->Color());
        canvas->MoveTo(left, base);
        canvas->LineTo(right, base);
        canvas->Pen()->SetColor(saved);
        return;
    }
}

TRect PaintSunkenFrame(TCanvas* canvas, TRect rect, TBorderStyle style)
{
    if (style == bsNone)
        return rect;
    // Dark outside, black inside.
    Frame3D(canvas, rect, clBtnShadow, clBtnHighlight, 1);
    Frame3D(canvas, rect, clWindowFrame, clBtnFace, 1);
    return rect;
}

void PaintFocusRect(TCanvas* canvas, const TRect& rect)
{
    canvas->Pen()->SetColor(clWindowFrame);
    canvas->Pen()->SetStyle(psDot);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(rect);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Brush()->SetStyle(bsSolid);
}

bool IsEnabledChain(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Enabled())
            return false;
    return true;
}
