// One typeface at one pixel size, as FreeType loaded it: its cell metrics and its glyphs for
// the 256 characters of the system's character set, rendered once and kept.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct FT_FaceRec_;

// What the font mapper was asked for and what it found.
struct FontMatch {
    std::string File;
    int Index = 0;
    std::string Family;
    bool SynthesiseBold = false;
    bool SynthesiseItalic = false;
};

struct Glyph {
    int Advance = 0; // pixels to the next character's origin
    int Left = 0;    // from the origin to the mask's left column
    int Top = 0;     // from the baseline up to the mask's top row
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Mask; // coverage, Width bytes a row
};

class FontFace {
public:
    // height follows the class library's sign rule: negative is the character height (the
    // em square), positive the cell height (ascent plus descent).
    FontFace(const FontMatch& match, int height);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const FontMatch& Match() const { return FMatch; }
    // The size FreeType renders at, in 1/64 pixel per em.
    long PixelsPerEm64() const { return FPixelsPerEm64; }

    int Ascent() const { return FAscent; }
    int Descent() const { return FDescent; }
    int CellHeight() const { return FAscent + FDescent; }
    int UnderlinePosition() const { return FUnderlinePosition; } // below the baseline
    int UnderlineThickness() const { return FUnderlineThickness; }
    int StrikeOutPosition() const { return FStrikeOutPosition; } // above the baseline
    int StrikeOutThickness() const { return FStrikeOutThickness; }

    const Glyph& GlyphOf(uint8_t ch);
    int TextWidth(std::string_view text);

private:
    void LoadGlyph(uint8_t ch, Glyph& glyph);

    FontMatch FMatch;
    FT_FaceRec_* FFace = nullptr;
    long FPixelsPerEm64 = 0;
    int FAscent = 0;
    int FDescent = 0;
    int FUnderlinePosition = 0;
    int FUnderlineThickness = 1;
    int FStrikeOutPosition = 0;
    int FStrikeOutThickness = 1;
    std::array<Glyph, 256> FGlyphs;
    std::array<bool, 256> FLoaded{};
};
