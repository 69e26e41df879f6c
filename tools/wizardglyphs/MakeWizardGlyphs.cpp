// Paints the wizard's pictures through our own canvas and writes them as 16-colour BMP files
// into a folder: the two-state glyphs of its buttons (the picture, then its disabled image)
// and the form's icon (the toolkit's, tools/icon). Usage: make-wizard-glyphs FOLDER
#include <array>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "platform/graphics/Graphics.h"
#include "tools/icon/ToolkitIcon.h"

namespace {

constexpr int Side = 16;
using TArt = std::array<std::string, Side>;

// The glyphs' transparent colour, which a glyph takes from its bottom-left pixel.
constexpr TColor Transparent = clOlive;

TColor ArtColor(char c)
{
    switch (c) {
    case 'k': return clBlack;
    case 'g': return clGreen;
    case 'l': return clLime;
    case 'b': return clNavy;
    case 'y': return clYellow;
    case 'w': return clWhite;
    case 'm': return clMaroon;
    default: return Transparent;
    }
}

const TArt RightArrow = {"................", "................", "................", "........k.......",
                         "........kk......", "........klk.....", "..kkkkkkklgk....", "..klllllllggk...",
                         "..kgggggggggkk..", "..kgggggggggk...", "..kkkkkkkggk....", "........kgk.....",
                         "........kk......", "........k.......", "................", "................"};

const TArt QuestionMark = {"................", ".....bbbbbb.....", "....bb....bb....", "....bb....bb....",
                           "..........bb....", ".........bb.....", "........bb......", ".......bb.......",
                           ".......bb.......", ".......bb.......", "................", ".......bb.......",
                           ".......bb.......", "................", "................", "................"};

// A wand that makes a new component: a black staff with a yellow star at its tip.
const TArt Wand = {"...........y....", "...........y....", "........y..y..y.", ".........y.y.y..",
                   "..........yyy...", "......yyyyywyyyy", "..........yyy...", ".........kyky...",
                   "........kky..y..", ".......kk..y....", "......kk...y....", ".....kk.........",
                   "....kk..........", "...kk...........", "..kk............", "................"};

TArt Mirrored(const TArt& art)
{
    TArt out = art;
    for (std::string& row : out)
        row.assign(row.rbegin(), row.rend());
    return out;
}

TArt Transposed(const TArt& art)
{
    TArt out;
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            out[size_t(y)].push_back(art[size_t(x)][size_t(y)]);
    return out;
}

// Whether a pixel takes part in the embossed grey image of a disabled button: the dark ones.
bool IsInk(TColor color)
{
    if (color == Transparent)
        return false;
    const uint32_t rgb = ColorToRGB(color);
    const int r = rgb & 0xFF, g = (rgb >> 8) & 0xFF, b = (rgb >> 16) & 0xFF;
    return r * 3 + g * 6 + b < 1600;
}

// The picture at the left, its disabled image (highlight below right, shadow on the ink)
// at the right.
void PaintGlyph(TCanvas& c, const TArt& art)
{
    c.Brush()->SetColor(Transparent);
    c.FillRect(Rect(0, 0, 2 * Side, Side));
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x)
            if (art[size_t(y)][size_t(x)] != '.')
                c.SetPixels(x, y, ArtColor(art[size_t(y)][size_t(x)]));
    for (TColor ink : {clBtnHighlight, clBtnShadow})
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                if (!IsInk(ArtColor(art[size_t(y)][size_t(x)])))
                    continue;
                const int offset = ink == clBtnHighlight ? 1 : 0;
                if (x + offset < Side && y + offset < Side)
                    c.SetPixels(Side + x + offset, y + offset, ink);
            }
}

// A 16-colour bitmap of that size, painted by paint and written into folder.
template <typename Paint>
void Write(const std::filesystem::path& folder, const char* name, int width, int height, Paint paint)
{
    TBitmap bitmap;
    bitmap.SetWidth(width);
    bitmap.SetHeight(height);
    bitmap.SetPixelFormat(pf4bit);
    paint(*bitmap.Canvas());
    bitmap.SaveToFile((folder / name).string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-wizard-glyphs FOLDER\n");
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        const TArt leftArrow = Mirrored(RightArrow);
        const struct {
            const char* File;
            TArt Art;
        } glyphs[] = {{"GlyphNext.bmp", RightArrow},          {"GlyphPrev.bmp", leftArrow},
                      {"GlyphHelp.bmp", QuestionMark},        {"GlyphCreate.bmp", Wand},
                      {"GlyphUp.bmp", Transposed(leftArrow)}, {"GlyphDown.bmp", Transposed(RightArrow)}};
        for (const auto& glyph : glyphs)
            Write(folder, glyph.File, 2 * Side, Side, [&](TCanvas& c) { PaintGlyph(c, glyph.Art); });
        Write(folder, "TamrixIcon.bmp", 32, 32, [](TCanvas& c) { PaintToolkitIcon(c, 32); });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-wizard-glyphs: %s\n", e.what());
        return 1;
    }
    return 0;
}
