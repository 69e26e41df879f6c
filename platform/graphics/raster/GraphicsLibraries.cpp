/*
 * Opens FreeType, fontconfig and libpng by file name and fills one table of function pointers for
 * each. A loader builds its table, resolves the functions its header list names, and gives up
 * ownership; the public accessors pass these loaders to LoadedOnce.
 */
#include "platform/graphics/raster/GraphicsLibraries.h"

#include "platform/rtl/LoadedLibrary.h"
#include "platform/rtl/SysUtils.h"

#include <memory>

namespace {

// A table of functions with the library they come from, kept open for good.
template <typename TFunctions>
struct TLoaded : TFunctions {
    TLoaded(const char* fileName, const char* what) : Library(fileName, std::string(what) + " " + fileName) {}
    TLoadedLibrary<EOutOfResources> Library;
};

// Expects a local called loaded. The header's lists drive both the table's members and these
// lookups, so a name added there is declared and resolved together.
#define TAMRIX_RESOLVE(name) loaded->Library.Find(loaded->name, #name);

TFreeTypeFunctions* LoadFreeType()
{
    // Held by unique_ptr until the lookups succeed, so a throwing one frees the table.
    auto loaded = std::make_unique<TLoaded<TFreeTypeFunctions>>("libfreetype.so.6", "the font library");
    TAMRIX_FREETYPE_FUNCTIONS(TAMRIX_RESOLVE)
    return loaded.release();
}

TFontconfigFunctions* LoadFontconfig()
{
    auto loaded =
        std::make_unique<TLoaded<TFontconfigFunctions>>("libfontconfig.so.1", "the font configuration library");
    TAMRIX_FONTCONFIG_FUNCTIONS(TAMRIX_RESOLVE)
    return loaded.release();
}

TPngFunctions* LoadPng()
{
    auto loaded = std::make_unique<TLoaded<TPngFunctions>>("libpng16.so.16", "the picture library");
    TAMRIX_PNG_FUNCTIONS(TAMRIX_RESOLVE)
    return loaded.release();
}

#undef TAMRIX_RESOLVE

} // namespace

const TFreeTypeFunctions& FreeType() { return LoadedOnce(LoadFreeType); }

const TFontconfigFunctions& Fontconfig() { return LoadedOnce(LoadFontconfig); }

const TPngFunctions& Png() { return LoadedOnce(LoadPng); }
