/*
 * Supplies the picture, caption and modal result of each bit button kind, and lays out and draws
 * glyph and caption on a button's face. KindGlyph turns character pictures into a bitmap of two
 * images, up and disabled. TButtonGlyph owns one bitmap with up to four images side by side; its
 * setters store a value and report through OnChange. Paint computes where glyph and caption go,
 * and DrawImage picks the image for the state. Both KindGlyph and DrawImage emboss in two passes,
 * light and shifted first, then shadow on top, and leave out the pixels that IsInk rejects.
 */
#include "platform/controls/Buttons.h"

#include <algorithm>
#include <array>

namespace {

// Pictures of the kinds' glyphs, one character a pixel; '.' is the transparent colour,
// which a glyph takes from its bottom-left pixel.
constexpr std::array<const char*, 16> CheckArt = {
    "................", "................", "................", "...........gg...",
    "..........ggg...", ".........ggg....", "........ggg.....", "..g....ggg......",
    "..gg..ggg.......", "..ggggggg.......", "...ggggg........", "....ggg.........",
    ".....g..........", "................", "................", "................"};
// Each picture needs 16 rows of 16 characters: KindGlyph reads all 256 without a check, and the
// array type does not fix the length of a row.
constexpr std::array<const char*, 16> CrossArt = {
    "................", "................", "...rr.......rr..", "...rrr.....rrr..",
    "....rrr...rrr...", ".....rrr.rrr....", "......rrrrr.....", ".......rrr......",
    "......rrrrr.....", ".....rrr.rrr....", "....rrr...rrr...", "...rrr.....rrr..",
    "...rr.......rr..", "................", "................", "................"};
constexpr std::array<const char*, 16> QuestionArt = {
    "................", "......bbbb......", ".....bb..bb.....", ".....bb..bb.....",
    ".........bb.....", "........bb......", ".......bb.......", ".......bb.......",
    ".......bb.......", "................", ".......bb.......", ".......bb.......",
    "................", "................", "................", "................"};
constexpr std::array<const char*, 16> NoArt = {
    "................", ".....rrrrrr.....", "....rr....rr....", "...rr....rrr....",
    "..rr....rr.rr...", "..rr...rr..rr...", "..rr..rr...rr...", "..rr.rr....rr...",
    "...rrr....rr....", "....rr....rr....", ".....rrrrrr.....", "................",
    "................", "................", "................", "................"};
constexpr std::array<const char*, 16> DoorArt = {
    "................", "...kkkkkkkkk....", "...k.....ykk....", "...k....yyyk....",
    "...k...yyyyk....", "...k...yyyyk....", "...k...ykyyk....", "...k...yyyyk....",
    "...k...yyyyk....", "...k...yyyyk....", "...k....yyyk....", "...k.....yyk....",
    "...kkkkkkkkk....", "................", "................", "................"};
constexpr std::array<const char*, 16> ArrowArt = {
    "................", "......gggg......", "....gg....g.g...", "...g.......gg...",
    "...g......ggg...", "..g.............", "..g.............", "..g.............",
    "...g.......g....", "...g......g.....", "....gg..gg......", "......gg........",
    "................", "................", "................", "................"};

TColor ArtColor(char c)
{
    switch (c) {
    case 'g': return clGreen;
    case 'r': return clRed;
    case 'b': return clNavy;
    case 'k': return clBlack;
    case 'y': return clYellow;
    // Covers '.' and must stay the colour that KindGlyph uses as transparent; any unlisted letter
    // vanishes the same way.
    default: return clOlive;
    }
}

const std::array<const char*, 16>* KindArt(TBitBtnKind kind)
{
    switch (kind) {
    case bkOK:
    case bkYes:
    case bkAll: return &CheckArt;
    case bkCancel:
    case bkAbort: return &CrossArt;
    case bkHelp: return &QuestionArt;
    case bkNo: return &NoArt;
    case bkClose: return &DoorArt;
    case bkRetry:
    case bkIgnore: return &ArrowArt;
    // A kind without a picture, bkCustom among them, makes KindGlyph empty the bitmap.
    default: return nullptr;
    }
}

// Whether a glyph pixel is drawn in the embossed grey of a disabled button: the dark ones.
bool IsInk(uint32_t rgb, uint32_t transparent)
{
    // Has to come first: olive itself weighs 128 * 3 + 128 * 6 = 1152 and would pass as ink below.
    if (rgb == transparent)
        return false;
    int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    // A weighted brightness from 0 to 2550. Pure red gives 765 and is ink; yellow gives 765 + 1530
    // = 2295 and is left out.
    return r * 3 + g * 6 + b < 1600;
}

} // namespace

const std::string& BitBtnCaption(TBitBtnKind kind)
{
    // Indexed by the kind, so the order must follow TBitBtnKind, and kind must lie in 0 .. 10. The
    // array is static, so the returned reference stays valid.
    static const std::string captions[] = {"",       "OK",    "Cancel", "&Help",   "&Yes", "&No",
                                           "&Close", "Abort", "&Retry", "&Ignore", "&All"};
    return captions[kind];
}

TModalResult BitBtnModalResult(TBitBtnKind kind)
{
    // Same order as TBitBtnKind. bkHelp and bkClose have mrNone, so TButton::Click leaves the
    // form's result alone for them.
    static constexpr TModalResult results[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                               mrNone, mrAbort, mrRetry,  mrIgnore, mrAll};
    return results[kind];
}

// The glyph of a kind: its picture and beside it the disabled image, as the kinds' glyphs
// of the class library hold both.
void KindGlyph(TBitBtnKind kind, TBitmap& glyph)
{
    const auto* art = KindArt(kind);
    if (!art) {
        glyph.Assign(nullptr);
        return;
    }
    glyph.SetWidth(32);
    glyph.SetHeight(16);
    uint32_t transparent = ColorToRGB(clOlive);
    for (int y = 0; y < 16; ++y) {
        uint32_t* row = glyph.ScanLine(y);
        for (int x = 0; x < 16; ++x) {
            row[x] = ColorToRGB(ArtColor((*art)[size_t(y)][x]));
            // The whole right half is cleared before any embossing, since the light pass also
            // writes into the row below, which a later clear would wipe out.
            row[16 + x] = transparent;
        }
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                if (!IsInk(ColorToRGB(ArtColor((*art)[size_t(y)][x])), transparent))
                    continue;
                // A pixel at 5, 12 puts light at 22, 13 and shadow at 21, 12. The passes run over
                // the whole picture in turn, so shadow covers light wherever they meet.
                int tx = 16 + x + (pass == 0 ? 1 : 0), ty = y + (pass == 0 ? 1 : 0);
                // The shift can reach column 32 or row 16, outside the bitmap; such pixels are
                // dropped.
                if (tx < 32 && ty < 16)
                    glyph.ScanLine(ty)[tx] = ColorToRGB(pass == 0 ? clBtnHighlight : clBtnShadow);
            }
}

TButtonGlyph::TButtonGlyph() : FGlyph(std::make_unique<TBitmap>())
{
    // OnChange is looked up at the time of the call, so the owner may set it after construction.
    FGlyph->OnChange = [this](TObject* sender) {
        if (OnChange)
            OnChange(sender);
    };
}

// Detached first, so that a change reported during the bitmap's destruction does not reach the
// owner.
TButtonGlyph::~TButtonGlyph() { FGlyph->OnChange = nullptr; }

void TButtonGlyph::SetGlyph(TBitmap* value)
{
    FGlyph->Assign(value);
    // The height test also guards the division. A 64 x 16 picture brings 4 images, 80 x 16 would
    // be 5 and counts as 1, and 20 x 16 leaves NumGlyphs as it was.
    if (value && value->Height() > 0 && value->Width() % value->Height() == 0) {
        int images = value->Width() / value->Height();
        SetNumGlyphs(TNumGlyphs(images > 4 ? 1 : images));
    }
    Changed();
}

void TButtonGlyph::SetNumGlyphs(TNumGlyphs value)
{
    // Clamped before the comparison, so 9 on a glyph that has 4 changes nothing. The lower limit
    // keeps the divisions by FNumGlyphs valid.
    value = std::clamp<TNumGlyphs>(value, 1, 4);
    if (value == FNumGlyphs)
        return;
    FNumGlyphs = value;
    Changed();
}

void TButtonGlyph::DrawImage(TCanvas* canvas, int x, int y, TButtonState state)
{
    int w = FGlyph->Width() / FNumGlyphs, h = FGlyph->Height();
    // Needs a bitmap that is not empty, which Paint checks. One transparent colour, from the first
    // image, serves all of them.
    uint32_t transparent = FGlyph->ScanLine(h - 1)[0];
    // Without a picture of its own a disabled or down glyph shows as the up one, the
    // disabled one embossed in grey.
    int index = state < FNumGlyphs ? int(state) : state == bsExclusive && FNumGlyphs > 2 ? 2 : 0;
    // With one image a disabled glyph falls back to index 0 and is embossed; with two or more it
    // has its own. With three images bsExclusive borrows the pressed one, index 2.
    bool emboss = state == bsDisabled && index == 0;
    // An ordinary image starts at pass 1 and is drawn once; an embossed one needs both passes.
    for (int pass = emboss ? 0 : 1; pass < 2; ++pass)
        for (int row = 0; row < h; ++row) {
            const uint32_t* pixels = FGlyph->ScanLine(row) + index * w;
            for (int col = 0; col < w; ++col) {
                uint32_t rgb = pixels[col];
                if (rgb == transparent)
                    continue;
                if (!emboss)
                    canvas->SetPixels(x + col, y + row, TColor(rgb));
                else if (IsInk(rgb, transparent))
                    canvas->SetPixels(x + col + (pass == 0), y + row + (pass == 0),
                                      pass == 0 ? clBtnHighlight : clBtnShadow);
            }
        }
}

void TButtonGlyph::Changed()
{
    // The class is no TObject, so it has no sender to give; handlers must accept null here.
    if (OnChange)
        OnChange(nullptr);
}

void TButtonGlyph::SetLayout(TButtonLayout value)
{
    if (value == FLayout)
        return;
    FLayout = value;
    Changed();
}

void TButtonGlyph::SetMargin(int16_t value)
{
    // -1 is the lowest value and means automatic, so -5 is stored as -1.
    value = std::max<int16_t>(value, -1);
    if (value == FMargin)
        return;
    FMargin = value;
    Changed();
}

void TButtonGlyph::SetSpacing(int16_t value)
{
    value = std::max<int16_t>(value, -1);
    if (value == FSpacing)
        return;
    FSpacing = value;
    Changed();
}

void TButtonGlyph::Paint(TCanvas* canvas, const TRect& client, const std::string& caption, TButtonState state)
{
    TButtonLayout layout = FLayout;
    int margin = FMargin, spacing = FSpacing;
    std::string plain = StripAccelChars(caption);
    // An absent caption or glyph counts as length 0, which later drops both its spacing and its
    // drawing.
    int textW = plain.empty() ? 0 : canvas->TextWidth(plain), textH = plain.empty() ? 0 : canvas->TextHeight(plain);
    int glyphW = FGlyph->Empty() ? 0 : FGlyph->Width() / FNumGlyphs, glyphH = FGlyph->Empty() ? 0 : FGlyph->Height();
    bool across = layout == blGlyphLeft || layout == blGlyphRight;
    int clientLength = across ? client.Width() : client.Height();
    int glyphLength = across ? glyphW : glyphH, textLength = across ? textW : textH;
    // Across the layout both are centred; along it Margin and Spacing place them.
    int glyphCross = across ? (client.Height() - glyphH + 1) / 2 : (client.Width() - glyphW + 1) / 2;
    int textCross = across ? (client.Height() - textH + 1) / 2 : (client.Width() - textW + 1) / 2;
    // Also clears a spacing of -1, so that a single part is centred and not set at a third.
    if (textLength == 0 || glyphLength == 0)
        spacing = 0;
    // Take a length of 100, glyph 16, text 30. Both -1 give (100 - 46) / 3 = 18 for margin and
    // spacing; spacing 4 gives margin (100 - 50 + 1) / 2 = 25; margin 10 with spacing -1 gives
    // spacing (100 - 26 - 30) / 2 = 22.
    if (margin == -1) {
        if (spacing == -1) {
            margin = (clientLength - glyphLength - textLength) / 3;
            spacing = margin;
        } else {
            margin = (clientLength - (glyphLength + spacing + textLength) + 1) / 2;
        }
    } else if (spacing == -1) {
        spacing = (clientLength - (margin + glyphLength) - textLength) / 2;
    }
    int glyphAlong = 0, textAlong = 0;
    if (layout == blGlyphLeft || layout == blGlyphTop) {
        glyphAlong = margin;
        textAlong = glyphAlong + glyphLength + spacing;
    } else {
        // Mirrored from the far edge: with margin 25 and spacing 4 the glyph starts at 100 - 25 -
        // 16 = 59 and the text at 59 - 4 - 30 = 25.
        glyphAlong = clientLength - margin - glyphLength;
        textAlong = glyphAlong - spacing - textLength;
    }
    // Pressed and staying down both shift the whole face one pixel right and down.
    int offset = state == bsDown || state == bsExclusive ? 1 : 0;
    // Turns a position along and across the layout into x and y, so the arithmetic above serves
    // all four layouts.
    auto place = [&](int along, int cross) {
        return across ? TPoint{int16_t(client.Left + along + offset), int16_t(client.Top + cross + offset)}
                      : TPoint{int16_t(client.Left + cross + offset), int16_t(client.Top + along + offset)};
    };
    if (glyphLength > 0) {
        TPoint at = place(glyphAlong, glyphCross);
        DrawImage(canvas, at.X, at.Y, state);
    }
    if (textLength > 0) {
        TPoint at = place(textAlong, textCross);
        canvas->Brush()->SetStyle(bsClear);
        // Kept and put back afterwards, because the disabled text changes the canvas font's colour
        // twice.
        TColor color = canvas->Font()->Color();
        if (state == bsDisabled) {
            canvas->Font()->SetColor(clBtnHighlight);
            DrawAccelText(canvas, at.X + 1, at.Y + 1, caption);
            canvas->Font()->SetColor(clBtnShadow);
        }
        DrawAccelText(canvas, at.X, at.Y, caption);
        canvas->Font()->SetColor(color);
        canvas->Brush()->SetStyle(bsSolid);
    }
}
