// Drawing the standard controls share: 3-D and sunken frames, the focus rectangle, captions
// with their accelerators, text wrapped to a width, and whether a control paints greyed.
#include "platform/controls/Controls.h"

// Draws the decorations controls share and breaks their text into lines. The accelerator functions
// read "&" by one rule: a single mark belongs to the character after it, and a doubled one is a
// literal "&". WrapText measures through StripAccelChars when asked, so marks take no room, yet
// its lines keep them for DrawAccelText. Frame3D draws ring by ring and shrinks the caller's
// rectangle, which lets PaintSunkenFrame nest two calls: (0, 0, 10, 10) with width 1 becomes (1,
// 1, 9, 9).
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

// A mark is skipped and the character after it copied unseen, which turns "&&" into one "&". A
// mark at the very end has nothing to apply to and is kept: "&File" gives "File", "Save&" stays
// "Save&".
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

// The first single mark decides, and later ones are not looked at. Case is folded for ASCII
// letters alone, so other characters must match exactly.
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
    // shown is the index in plain that matches i in text. In "R&&D &Go" the pair counts as one
    // character, so the mark at index 5 is met with shown at 4, the "G" of "R&D Go".
    for (size_t i = 0; i < text.size(); ++i, ++shown) {
        if (text[i] != '&' || i + 1 >= text.size())
            continue;
        if (text[i + 1] == '&') {
            ++i;
            continue;
        }
        // Measuring the text before the character and then the character itself places the
        // underline in a proportional font.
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

std::vector<std::string> WrapText(TCanvas* canvas, const std::string& text, int width, bool accel)
{
    auto measure = [&](const std::string& s) { return canvas->TextWidth(accel ? StripAccelChars(s) : s); };
    std::vector<std::string> lines;
    // A word wider than the whole width is broken after its last character that fits.
    auto breakLong = [&](std::string& line) {
        while (line.size() > 1 && measure(line) > width) {
            // At least one character is taken each round, so the loop ends even when width is less
            // than a single character. "abcdefgh" with room for three gives "abc" and "def" and
            // leaves "gh" in line, where the next word may join it.
            size_t fits = 1;
            while (fits + 1 < line.size() && measure(line.substr(0, fits + 1)) <= width)
                ++fits;
            lines.push_back(line.substr(0, fits));
            line.erase(0, fits);
        }
    };
    size_t start = 0;
    for (;;) {
        size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Lines ending in CR LF are cut at the LF, so the CR is dropped here rather than measured
        // and shown.
        if (!paragraph.empty() && paragraph.back() == '\r')
            paragraph.pop_back();
        std::string line;
        // Tells a line not yet begun from one that begins with an empty word, so leading blanks
        // are kept.
        bool started = false;
        for (size_t at = 0;;) {
            size_t blank = paragraph.find(' ', at);
            std::string word = paragraph.substr(at, blank == std::string::npos ? std::string::npos : blank - at);
            // With room for nine characters of equal width, "the quick fox" gives "the quick" and
            // "fox": adding the third word would need thirteen. The blank at the break is dropped.
            if (started && measure(line + " " + word) > width) {
                lines.push_back(line);
                line = word;
                breakLong(line);
            } else if (!started) {
                line = word;
                breakLong(line);
            } else {
                line += " " + word;
            }
            started = true;
            if (blank == std::string::npos)
                break;
            at = blank + 1;
        }
        // Pushed even when empty, so blank lines survive, an empty text gives one empty line, and
        // a trailing line break adds one.
        lines.push_back(line);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

// Works on its own copy of rect. Two rings of one pixel turn (0, 0, 20, 10) into (2, 2, 18, 8).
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
    // Rectangle also fills its inside, so a clear brush is needed to keep what is already painted
    // there. Both styles go back to solid afterwards, but the pen keeps its new colour.
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(rect);
    canvas->Pen()->SetStyle(psSolid);
    canvas->Brush()->SetStyle(bsSolid);
}

// One disabled ancestor is enough for false. A null control has no chain to fail and gives true.
bool IsEnabledChain(const TControl* control)
{
    for (const TControl* c = control; c; c = c->Parent())
        if (!c->Enabled())
            return false;
    return true;
}
