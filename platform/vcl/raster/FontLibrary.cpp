/*
 * Turns a font request into an opened face in two cached steps: fontconfig picks an installed file
 * for the name and style, then a FontFace is built for that file at the wanted height. The three
 * functions at the end share one library object, made on first use, which owns the FreeType and
 * fontconfig handles and both caches. Entries are not evicted, so a face reference stays good
 * until that object is destroyed at exit.
 */
#include "platform/vcl/raster/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/vcl/SysUtils.h"

namespace {

// The height of a font that names none: 10 points at 96 pixels per inch.
constexpr int DefaultHeight = -13;

// The faces of the original display that no Linux system has under their own name.
std::string FontconfigFamily(std::string_view name) {
    // Only the comparison uses the upper-case form; a name not listed here goes to fontconfig as
    // it was given.
    std::string upper = UpperCase(name);
    if (upper.empty() || upper == "MS SANS SERIF" || upper == "SYSTEM" || upper == "DEFAULT")
        return "sans-serif";
    if (upper == "MS SERIF")
        return "serif";
    return std::string(name);
}

using MatchKey = std::tuple<std::string, bool, bool, bool>;
using FaceKey = std::tuple<std::string, int, bool, bool, int>;

class FontLibrary {
public:
    // A failed start does not throw here. The null handle is noticed at first need, by Library()
    // for FreeType and by Resolve() for fontconfig.
    FontLibrary() {
        if (FT_Init_FreeType(&FLibrary) != 0)
            FLibrary = nullptr;
        FConfig = FcInitLoadConfigAndFonts();
    }
    ~FontLibrary() {
        // FT_Done_FreeType discards the faces still open in the library, so they are released
        // first. Left to the member's own destructor, the map would be emptied only after this
        // body had run.
        FFaces.clear();
        if (FLibrary)
            FT_Done_FreeType(FLibrary);
        if (FConfig)
            FcConfigDestroy(FConfig);
        FcFini();
    }

    FT_Library Library() {
        if (!FLibrary)
            throw EOutOfResources("FreeType could not be started");
        return FLibrary;
    }

    const FontMatch& Match(const FontRequest& request) {
        // The height is left out because it does not affect which file is chosen. Names differing
        // only in case share an entry, and a request for which Resolve throws is not stored, so it
        // is tried again next time.
        MatchKey key{UpperCase(request.Name), request.Bold, request.Italic, request.FixedPitch};
        auto found = FMatches.find(key);
        if (found == FMatches.end())
            found = FMatches.emplace(key, Resolve(request)).first;
        return found->second;
    }

    FontFace& Face(const FontRequest& request) {
        const FontMatch& match = Match(request);
        int height = request.Height == 0 ? DefaultHeight : request.Height;
        // The key is built from the matched file, not the requested name, so two names that
        // resolve to the same file and style share one face. Height 0 has already been replaced,
        // so it shares the face of -13.
        FaceKey key{match.File, match.Index, match.SynthesiseBold, match.SynthesiseItalic, height};
        auto found = FFaces.find(key);
        if (found == FFaces.end())
            found = FFaces.emplace(key, std::make_unique<FontFace>(match, height)).first;
        return *found->second;
    }

private:
    FontMatch Resolve(const FontRequest& request) {
        if (!FConfig)
            throw EOutOfResources("fontconfig could not be started");
        std::string family = FontconfigFamily(request.Name);
        FcPattern* pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        FcPatternAddInteger(pattern, FC_WEIGHT, request.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        FcPatternAddInteger(pattern, FC_SLANT, request.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        if (request.FixedPitch)
            FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
        // FcFontMatch expects both substitutions to be done, the configuration's rules first and
        // then the defaults for whatever is still unset.
        FcConfigSubstitute(FConfig, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = FcFontMatch(FConfig, pattern, &result);
        FcPatternDestroy(pattern);
        FcChar8* file = nullptr;
        if (!found || FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch) {
            if (found)
                FcPatternDestroy(found);
            throw EOutOfResources("No installed font for \"" + std::string(request.Name) + "\"");
        }
        FontMatch match;
        // The string belongs to the found pattern, so it is copied before that pattern is
        // destroyed.
        match.File = reinterpret_cast<const char*>(file);
        FcPatternGetInteger(found, FC_INDEX, 0, &match.Index);
        FcChar8* foundFamily = nullptr;
        if (FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch)
            match.Family = reinterpret_cast<const char*>(foundFamily);
        // These values stand when the pattern names no weight or slant, so such a font counts as
        // regular and upright.
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(found, FC_SLANT, 0, &slant);
        // A style is imitated only where the file lacks it. A bold request answered by a regular
        // file is emboldened, one answered by a demibold file is not; an oblique file already
        // counts as slanted.
        match.SynthesiseBold = request.Bold && weight < FC_WEIGHT_DEMIBOLD;
        match.SynthesiseItalic = request.Italic && slant == FC_SLANT_ROMAN;
        FcPatternDestroy(found);
        return match;
    }

    FT_Library FLibrary = nullptr;
    FcConfig* FConfig = nullptr;
    std::map<MatchKey, FontMatch> FMatches;
    std::map<FaceKey, std::unique_ptr<FontFace>> FFaces;
};

FontLibrary& Fonts() {
    static FontLibrary library;
    return library;
}

}  // namespace

FontFace& FindFontFace(const FontRequest& request) { return Fonts().Face(request); }

FontMatch MatchFont(const FontRequest& request) { return Fonts().Match(request); }

FT_LibraryRec_* FreeTypeLibrary() { return Fonts().Library(); }
