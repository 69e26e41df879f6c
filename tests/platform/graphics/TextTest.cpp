/*
 * Checks text measuring and drawing on a canvas, and the matching of font names to installed font
 * files. Expected widths and heights are computed by loading the matched file directly with
 * FreeType, so the canvas is compared with the font itself and not with its own results. The
 * drawing tests start from a white bitmap and inspect single pixels, which lets them tell
 * background, cell fill and ink apart by colour.
 */
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <cmath>
#include <cstring>

#include "PixelArt.h"
#include "platform/graphics/Graphics.h"
#include "platform/graphics/raster/FontLibrary.h"

namespace {

// The face FreeType loads from a file, independently of the canvas's own font cache.
class FreeTypeFace {
public:
    // Face index 0 takes the first face in the file. A failure to load is reported with the file's
    // name.
    explicit FreeTypeFace(const std::string& file)
    {
        FT_Init_FreeType(&FLibrary);
        EXPECT_EQ(FT_New_Face(FLibrary, file.c_str(), 0, &FFace), 0) << file;
    }
    // The face goes first because the library owns it: closing the library frees its remaining
    // faces, and the face pointer would then dangle.
    ~FreeTypeFace()
    {
        FT_Done_Face(FFace);
        FT_Done_FreeType(FLibrary);
    }

    int AdvanceSum(const std::u32string& text, int pixels)
    {
        // A width of 0 means the same as the height, so the em is square.
        FT_Set_Pixel_Sizes(FFace, 0, FT_UInt(pixels));
        int sum = 0;
        for (char32_t ch : text) {
            EXPECT_EQ(FT_Load_Char(FFace, ch, FT_LOAD_DEFAULT), 0);
            // Advances are in 64ths of a pixel, so adding 32 before the shift rounds to the
            // nearest pixel: 480 (7.5 pixels) gives 8 and 479 gives 7. Each glyph is rounded
            // before it is added, so the sum is one of whole-pixel advances.
            sum += int((FFace->glyph->advance.x + 32) >> 6);
        }
        return sum;
    }

    // Windows' cell: the OS/2 table's ascent and descent at that em size, each rounded.
    int CellHeight(int pixels)
    {
        auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
        double scale = double(pixels) / FFace->units_per_EM;
        // Rounding the two parts separately can differ by a pixel from rounding their sum: 11.5
        // and 2.5 give 12 + 3 = 15, while the sum is 14.
        return int(std::lround(os2->usWinAscent * scale) + std::lround(os2->usWinDescent * scale));
    }

private:
    FT_Library FLibrary = nullptr;
    FT_Face FFace = nullptr;
};

} // namespace

TEST(Text, ArialIsLiberationSansAndWidthsAreItsAdvances)
{
    FontMatch match = MatchFont(FontRequest{"Arial"});
    ASSERT_EQ(match.Family, "Liberation Sans");
    FreeTypeFace face(match.File);
    TBitmap bitmap;
    MakeBlank(bitmap, 4, 4);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Font()->SetName("Arial");
    for (int pixels : {13, 24}) {
        // A negative height gives the em size without the sign, so -13 is compared with the face
        // set to 13 pixels.
        canvas.Font()->SetHeight(-pixels);
        for (const char* text : {"Welcome to Tamrix Toolkit", "W", "iiii", "&Next", "AV Wa 1.5"}) {
            SCOPED_TRACE(std::to_string(pixels) + " " + text);
            // The sum has no kerning, which "AV Wa" would reveal, and "&Next" counts its ampersand
            // as a character like the others. Widening char by char is enough here since these
            // strings are plain ASCII.
            EXPECT_EQ(canvas.TextWidth(text), face.AdvanceSum(std::u32string(text, text + strlen(text)), pixels));
        }
        // Windows-1252 bytes are drawn as the characters they stand for.
        EXPECT_EQ(canvas.TextWidth("\x80\x93\xE9\x99"), face.AdvanceSum(U"\u20AC\u201C\u00E9\u2122", pixels));
        EXPECT_EQ(canvas.TextWidth(""), 0);
        EXPECT_EQ(canvas.TextHeight("x"), face.CellHeight(pixels));
        // The height belongs to the font and not to the text, so even an empty string has a full
        // cell.
        EXPECT_EQ(canvas.TextHeight(""), face.CellHeight(pixels));
    }
    // A positive height is the whole cell.
    canvas.Font()->SetHeight(20);
    EXPECT_EQ(canvas.TextHeight("x"), 20);
    canvas.Font()->SetHeight(-24);
    int regular = canvas.TextWidth("Tamrix");
    canvas.Font()->SetStyle({fsBold});
    EXPECT_GT(canvas.TextWidth("Tamrix"), regular);
}

TEST(Text, FacesOfTheOldDisplayMapToInstalledFaces)
{
    FontMatch sans = MatchFont(FontRequest{"sans-serif"});
    for (const char* name : {"MS Sans Serif", "System", "ms sans serif"}) {
        SCOPED_TRACE(name);
        // Compared with whatever file "sans-serif" gives, so no particular font is required here.
        EXPECT_EQ(MatchFont(FontRequest{name}).File, sans.File);
    }
    FontMatch bold = MatchFont(FontRequest{"Arial", -13, true});
    EXPECT_EQ(bold.Family, "Liberation Sans");
    EXPECT_NE(bold.File, MatchFont(FontRequest{"Arial"}).File);
    // An installed bold file was found, so the regular one need not be thickened.
    EXPECT_FALSE(bold.SynthesiseBold);
}

TEST(Text, FacesThatFormsNameNeedNotTheSystemsConfigurationOthersFallBackToIt)
{
    // The flag covers the whole process, and an earlier test may already have set it. The check
    // after the loop therefore compares with this value and does not demand false.
    const bool readBefore = SystemFontConfigurationRead();
    struct Case {
        FontRequest Request;
        const char* Family;
        const char* FileEnd;
    };
    const Case cases[] = {
        {{"MS Sans Serif"}, "DejaVu Sans", "/DejaVuSans.ttf"},
        {{"System", -13, true}, "DejaVu Sans", "/DejaVuSans-Bold.ttf"},
        {{"MS Serif"}, "DejaVu Serif", "/DejaVuSerif.ttf"},
        {{"Arial", -13, false, true}, "Liberation Sans", "/LiberationSans-Italic.ttf"},
        {{"Arial", -13, true, true}, "Liberation Sans", "/LiberationSans-BoldItalic.ttf"},
        {{"Times New Roman"}, "Liberation Serif", "/LiberationSerif-Regular.ttf"},
        {{"Courier New", -13, false, false, true}, "Liberation Mono", "/LiberationMono-Regular.ttf"},
        {{"liberation mono"}, "Liberation Mono", "/LiberationMono-Regular.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Request.Name) + (c.Request.Bold ? " bold" : "") +
                     (c.Request.Italic ? " italic" : ""));
        FontMatch match = MatchFont(c.Request);
        EXPECT_EQ(match.Family, c.Family);
        // Only the end of the path is compared, as the font directory differs between systems.
        EXPECT_TRUE(match.File.ends_with(c.FileEnd)) << match.File;
        EXPECT_FALSE(match.SynthesiseBold || match.SynthesiseItalic);
    }
    EXPECT_EQ(SystemFontConfigurationRead(), readBefore) << "the forms' faces are our configuration's";
    // Not installed and not ours: the system's configuration knows its metric twin.
    EXPECT_EQ(MatchFont(FontRequest{"Helvetica"}).Family, "Liberation Sans");
    // The Helvetica lookup has to follow the check of the flag above, because it is what makes the
    // system's configuration be read.
    EXPECT_TRUE(SystemFontConfigurationRead());
}

TEST(Text, TextOutPlacesTheCellAndFillsItOnlyWithASolidBrush)
{
    for (TBrushStyle style : {bsSolid, bsClear}) {
        SCOPED_TRACE(style == bsSolid ? "solid" : "clear");
        TBitmap bitmap;
        MakeBlank(bitmap, 60, 30);
        TCanvas& canvas = *bitmap.Canvas();
        canvas.Font()->SetName("Arial");
        canvas.Font()->SetHeight(-13);
        canvas.Font()->SetColor(clBlack);
        canvas.Brush()->SetColor(clYellow);
        canvas.Brush()->SetStyle(style);
        const std::string text = "Hi!";
        int width = canvas.TextWidth(text), height = canvas.TextHeight(text);
        canvas.TextOut(5, 4, text);
        // The pen ends at the right edge of the cell, still at its top, ready for the next piece
        // of text.
        EXPECT_EQ(canvas.PenPos(), Point(5 + width, 4));

        int ink = 0, yellow = 0;
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 60; ++x) {
                TColor c = canvas.Pixels(x, y);
                // The right and bottom edges are exclusive: a cell 20 wide at x = 5 covers columns
                // 5 to 24.
                bool inCell = x >= 5 && x < 5 + width && y >= 4 && y < 4 + height;
                if (!inCell) {
                    EXPECT_EQ(c, clWhite) << x << "," << y;
                }
                // Only the exact colours count, so a pixel blended from both adds to neither sum.
                ink += c == clBlack;
                yellow += c == clYellow;
            }
        }
        EXPECT_GT(ink, 10);
        if (style == bsSolid) {
            EXPECT_EQ(canvas.Pixels(5, 4), clYellow); // the cell's corner, above any glyph
            // Glyphs cover the lesser part of the cell, so a filled background leaves more than
            // half of it yellow.
            EXPECT_GT(yellow, width * height / 2);
        } else {
            EXPECT_EQ(canvas.Pixels(5, 4), clWhite);
            EXPECT_EQ(yellow, 0);
        }
    }
}

TEST(Text, TextRectClipsToItsRectangle)
{
    TBitmap bitmap;
    MakeBlank(bitmap, 40, 20);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Font()->SetHeight(-16);
    canvas.Brush()->SetColor(clYellow);
    // The text starts above and to the left of the rectangle, so its own cell reaches outside and
    // has to be cut. The fill must stay within the rectangle as well.
    canvas.TextRect(Rect(2, 2, 12, 10), 0, 0, "WWWW");
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            if (!Rect(2, 2, 12, 10).Contains(x, y)) {
                ASSERT_EQ(canvas.Pixels(x, y), clWhite) << x << "," << y;
            }
    EXPECT_EQ(canvas.Pixels(2, 2), clYellow);
}

TEST(Text, UnderlineRunsTheWidthOfTheText)
{
    TBitmap bitmap;
    MakeBlank(bitmap, 80, 30);
    TCanvas& canvas = *bitmap.Canvas();
    canvas.Font()->SetName("Arial");
    canvas.Font()->SetHeight(-20);
    canvas.Font()->SetColor(clBlue);
    canvas.Font()->SetStyle({fsUnderline});
    canvas.Brush()->SetStyle(bsClear);
    // The spaces leave gaps between the underscores, so the glyphs alone cannot colour a row from
    // end to end; only the underline can.
    canvas.TextOut(3, 2, "_ _ _");
    int width = canvas.TextWidth("_ _ _");
    bool fullRow = false;
    for (int y = 2; y < 2 + canvas.TextHeight("x") && !fullRow; ++y) {
        int run = 0;
        for (int x = 3; x < 3 + width; ++x)
            run += canvas.Pixels(x, y) == clBlue;
        // One row that is blue over the full text width is enough, and it ends the search.
        fullRow = run == width;
    }
    EXPECT_TRUE(fullRow);
}
