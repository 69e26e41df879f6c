/*
 * Opens a font file with FreeType, works out the cell and line metrics in whole pixels, and turns
 * characters into coverage masks. The constructor fixes the size once, and later glyph loads
 * depend on it. Glyphs are rendered on first use and kept in the object, so measuring text also
 * fills the store that GlyphOf answers from.
 */
#include "platform/graphics/raster/FontFace.h"

#include "platform/graphics/raster/GraphicsLibraries.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/raster/FontLibrary.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/CodePage.h"

namespace {

// The largest em square rendered; larger requests would only allocate huge glyph masks.
constexpr int MaxPixelsPerEm = 2048;

int RoundToInt(double value) { return int(std::lround(value)); }

} // namespace

FontFace::FontFace(const FontMatch& match, int height) : FMatch(match)
{
    if (FreeType().FT_New_Face(FreeTypeLibrary(), match.File.c_str(), match.Index, &FFace) != 0)
        throw EOutOfResources("Cannot load the font file " + match.File);
    // Windows sizes a cell by the OS/2 table's Windows ascent and descent; other faces have
    // only the general ascender and descender.
    double ascentUnits = FFace->ascender, descentUnits = -FFace->descender;
    // The table pointer is null for faces without an OS/2 table. The strike-out values taken here
    // are still in font units and become pixels at the end of the constructor.
    if (const auto* os2 = static_cast<const TT_OS2*>(FreeType().FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
        os2 && os2->usWinAscent + os2->usWinDescent > 0) {
        ascentUnits = os2->usWinAscent;
        descentUnits = os2->usWinDescent;
        FStrikeOutPosition = os2->yStrikeoutPosition;
        FStrikeOutThickness = os2->yStrikeoutSize;
    } else {
        FStrikeOutPosition = FFace->ascender / 3;
        FStrikeOutThickness = FFace->underline_thickness;
    }
    // Faces without outlines may report no em size; the fallback keeps the divisions below valid.
    double unitsPerEm = FFace->units_per_EM > 0 ? FFace->units_per_EM : 2048;
    if (ascentUnits + descentUnits <= 0)
        ascentUnits = unitsPerEm * 0.8, descentUnits = unitsPerEm * 0.2;
    double cellUnits = ascentUnits + descentUnits;
    double pixelsPerEm;
    // With height 16, an em of 2048 and 1900 + 500 units, the em is 16 * 2048 / 2400 = 13.65
    // pixels and the ascent 13. The descent is the remainder, 3, so that rounding cannot make the
    // cell differ from the height asked for.
    if (height > 0) {
        pixelsPerEm = height * unitsPerEm / cellUnits;
        FAscent = RoundToInt(height * ascentUnits / cellUnits);
        FDescent = height - FAscent;
    } else {
        pixelsPerEm = -height;
    }
    pixelsPerEm = std::clamp(pixelsPerEm, 1.0, double(MaxPixelsPerEm));
    double scale = pixelsPerEm / unitsPerEm;
    // Must follow the clamp, because scale comes from the size really used.
    if (height <= 0) {
        FAscent = RoundToInt(ascentUnits * scale);
        FDescent = RoundToInt(descentUnits * scale);
    }
    // FreeType takes sizes in 1/64 units; at 72 dots per inch a point is one pixel, so the value
    // is in pixels. A face of fixed bitmaps cannot be scaled and uses its first size.
    FPixelsPerEm64 = std::lround(pixelsPerEm * 64);
    FT_Error error = FFace->face_flags & FT_FACE_FLAG_SCALABLE
                         ? FreeType().FT_Set_Char_Size(FFace, 0, FPixelsPerEm64, 72, 72)
                         : FreeType().FT_Select_Size(FFace, 0);
    // A constructor that throws gets no destructor call, so the face is released here.
    if (error != 0) {
        FreeType().FT_Done_Face(FFace);
        throw EOutOfResources("Cannot size the font " + match.Family);
    }
    // FreeType counts positions upwards from the baseline, hence the sign change. The minimum of 1
    // keeps lines visible at small sizes.
    FUnderlinePosition = std::max(1, RoundToInt(-FFace->underline_position * scale));
    FUnderlineThickness = std::max(1, RoundToInt(FFace->underline_thickness * scale));
    FStrikeOutPosition = std::max(1, RoundToInt(FStrikeOutPosition * scale));
    FStrikeOutThickness = std::max(1, RoundToInt(FStrikeOutThickness * scale));
}

// Needs a living FreeType library, so faces must be destroyed before it is shut down.
FontFace::~FontFace() { FreeType().FT_Done_Face(FFace); }

// The mark is set even when loading failed, so a bad glyph is not tried again. References stay
// valid as long as the face does.
const Glyph& FontFace::GlyphOf(uint8_t ch)
{
    if (!FLoaded[ch]) {
        LoadGlyph(ch, FGlyphs[ch]);
        FLoaded[ch] = true;
    }
    return FGlyphs[ch];
}

int FontFace::TextWidth(std::string_view text)
{
    int width = 0;
    // The cast keeps characters above 127 from becoming negative indexes where char is signed.
    for (char ch : text)
        width += GlyphOf(uint8_t(ch)).Advance;
    return width;
}

void FontFace::LoadGlyph(uint8_t ch, Glyph& glyph)
{
    char32_t code = Windows1252ToCodePoint(ch);
    FT_UInt index = FreeType().FT_Get_Char_Index(FFace, code);
    // Symbol faces put their characters in the private area at 0xF000.
    if (index == 0)
        index = FreeType().FT_Get_Char_Index(FFace, 0xF000 + ch);
    // Index 0 is the face's missing-character glyph, which also stands in when the wanted one
    // fails to load.
    if (FreeType().FT_Load_Glyph(FFace, index, FT_LOAD_DEFAULT) != 0 &&
        FreeType().FT_Load_Glyph(FFace, 0, FT_LOAD_DEFAULT) != 0)
        return; // an unloadable glyph stays blank and takes no room
    // The slot belongs to the face and the next load overwrites it, so the pixels are copied into
    // Mask. Slanting and emboldening change the outline and must come before rendering.
    FT_GlyphSlot slot = FFace->glyph;
    if (FMatch.SynthesiseItalic)
        FreeType().FT_GlyphSlot_Oblique(slot);
    if (FMatch.SynthesiseBold)
        FreeType().FT_GlyphSlot_Embolden(slot);
    // Rounds 1/64 pixels to whole ones: 480, or 7.5 pixels, gives 8. Set before rendering, so a
    // glyph that fails to render still takes its room.
    glyph.Advance = int((slot->advance.x + 32) >> 6);
    if (FreeType().FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0)
        return;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph.Left = slot->bitmap_left;
    glyph.Top = slot->bitmap_top;
    glyph.Width = int(bitmap.width);
    glyph.Height = int(bitmap.rows);
    glyph.Mask.assign(size_t(glyph.Width) * size_t(glyph.Height), 0);
    for (int y = 0; y < glyph.Height; ++y) {
        // Steps by pitch, as FreeType's rows may be longer than the visible width.
        const uint8_t* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
        uint8_t* out = glyph.Mask.data() + size_t(y) * size_t(glyph.Width);
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < glyph.Width; ++x)
                out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        } else {
            std::memcpy(out, row, size_t(glyph.Width));
        }
    }
}
