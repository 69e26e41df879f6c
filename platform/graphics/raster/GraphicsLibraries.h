// The libraries the graphics layer draws text and writes pictures with (FreeType, fontconfig,
// libpng), loaded when they are first needed, as the display loads SDL: a program that draws
// no text and saves no picture (tamrix-gen, formtool dump) neither loads nor binds them. Each
// function is called through its library: FreeType().FT_Load_Glyph(...). Loading raises
// EOutOfResources naming the library when it cannot be loaded or lacks a function.
#pragma once

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H
#include <png.h>

// clang-format off
#define TAMRIX_FREETYPE_FUNCTIONS(F)                                                                                   \
    F(FT_Init_FreeType) F(FT_Done_FreeType) F(FT_New_Face) F(FT_Done_Face) F(FT_Get_Char_Index) F(FT_Get_Sfnt_Table)   \
    F(FT_GlyphSlot_Embolden) F(FT_GlyphSlot_Oblique) F(FT_Load_Glyph) F(FT_Render_Glyph) F(FT_Select_Size)             \
    F(FT_Set_Char_Size)

#define TAMRIX_FONTCONFIG_FUNCTIONS(F)                                                                                 \
    F(FcConfigBuildFonts) F(FcConfigCreate) F(FcConfigDestroy) F(FcConfigGetFonts) F(FcConfigParseAndLoadFromMemory)   \
    F(FcConfigSubstitute) F(FcDefaultSubstitute) F(FcFini) F(FcFontMatch) F(FcInitLoadConfigAndFonts)                  \
    F(FcPatternAddBool) F(FcPatternAddInteger) F(FcPatternAddString) F(FcPatternCreate) F(FcPatternDestroy)            \
    F(FcPatternGetInteger) F(FcPatternGetString) F(FcStrCmpIgnoreCase)

#define TAMRIX_PNG_FUNCTIONS(F)                                                                                        \
    F(png_create_info_struct) F(png_create_write_struct) F(png_destroy_write_struct) F(png_get_error_ptr)              \
    F(png_get_io_ptr) F(png_longjmp) F(png_set_IHDR) F(png_set_compression_level) F(png_set_filler) F(png_set_filter)  \
    F(png_set_longjmp_fn) F(png_set_write_fn) F(png_write_end) F(png_write_info) F(png_write_row)
// clang-format on

#define TAMRIX_LIBRARY_FUNCTION(name) decltype(&::name) name = nullptr;
struct TFreeTypeFunctions {
    TAMRIX_FREETYPE_FUNCTIONS(TAMRIX_LIBRARY_FUNCTION)
};
struct TFontconfigFunctions {
    TAMRIX_FONTCONFIG_FUNCTIONS(TAMRIX_LIBRARY_FUNCTION)
};
struct TPngFunctions {
    TAMRIX_PNG_FUNCTIONS(TAMRIX_LIBRARY_FUNCTION)
};
#undef TAMRIX_LIBRARY_FUNCTION

// Each loads its library on the first call, never unloads it (statics torn down at exit may
// still call it) and answers the same functions afterwards; a failed load is raised again.
const TFreeTypeFunctions& FreeType();
const TFontconfigFunctions& Fontconfig();
const TPngFunctions& Png();
