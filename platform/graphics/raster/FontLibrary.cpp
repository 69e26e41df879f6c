#include "platform/graphics/raster/FontLibrary.h"

#include "platform/graphics/raster/GraphicsLibraries.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/rtl/SysUtils.h"

namespace {

// The height of a font that names none: 10 points at 96 pixels per inch.
constexpr int DefaultHeight = -13;

// The faces that forms name and the installed families that stand for them: the original
// display's own faces take the sans and serif faces that setup installs, its core faces
// their metric twins. The system's configuration, where ours has not the family, is asked
// for SystemFamily instead.
struct FaceAlias {
    std::string_view Face; // upper case
    std::string_view Family;
    std::string_view SystemFamily;
};
constexpr FaceAlias FaceAliases[] = {
    {"", "DejaVu Sans", "sans-serif"},
    {"MS SANS SERIF", "DejaVu Sans", "sans-serif"},
    {"SYSTEM", "DejaVu Sans", "sans-serif"},
    {"DEFAULT", "DejaVu Sans", "sans-serif"},
    {"SANS-SERIF", "DejaVu Sans", "sans-serif"},
    {"MS SERIF", "DejaVu Serif", "serif"},
    {"SERIF", "DejaVu Serif", "serif"},
    {"MONOSPACE", "DejaVu Sans Mono", "monospace"},
    {"ARIAL", "Liberation Sans", "Arial"},
    {"TIMES NEW ROMAN", "Liberation Serif", "Times New Roman"},
    {"COURIER NEW", "Liberation Mono", "Courier New"},
};

struct Families {
    std::string Own;
    std::string System;
};

Families FamiliesOf(std::string_view face)
{
    const std::string upper = UpperCase(face);
    for (const FaceAlias& alias : FaceAliases)
        if (alias.Face == upper)
            return {std::string(alias.Family), std::string(alias.SystemFamily)};
    return {std::string(face), std::string(face)};
}

// The system's font folders and their caches, as the system's configuration names them,
// and nothing else: reading this takes a fraction of a millisecond where the system's
// fifty configuration files take ten or more.
constexpr const char* OwnConfiguration = R"(<?xml version="1.0"?>
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <dir>~/.fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <cachedir>~/.fontconfig</cachedir>
</fontconfig>
)";

// Ours, unless the person has pointed fontconfig at a configuration of their choice; none
// when it cannot be read or holds no font.
FcConfig* LoadOwnConfiguration()
{
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH") || std::getenv("FONTCONFIG_SYSROOT"))
        return nullptr;
    FcConfig* config = Fontconfig().FcConfigCreate();
    if (!config)
        return nullptr;
    if (!Fontconfig().FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(OwnConfiguration),
                                                     FcFalse) ||
        !Fontconfig().FcConfigBuildFonts(config)) {
        Fontconfig().FcConfigDestroy(config);
        return nullptr;
    }
    FcFontSet* fonts = Fontconfig().FcConfigGetFonts(config, FcSetSystem);
    if (!fonts || fonts->nfont == 0) {
        Fontconfig().FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

bool HasFamily(FcPattern* font, const std::string& family)
{
    FcChar8* name = nullptr;
    for (int i = 0; Fontconfig().FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i)
        if (Fontconfig().FcStrCmpIgnoreCase(name, reinterpret_cast<const FcChar8*>(family.c_str())) == 0)
            return true;
    return false;
}

using MatchKey = std::tuple<std::string, bool, bool, bool>;
using FaceKey = std::tuple<std::string, int, bool, bool, int>;

class FontLibrary {
public:
    FontLibrary()
    {
        if (FreeType().FT_Init_FreeType(&FLibrary) != 0)
            FLibrary = nullptr;
        FOwnConfig = LoadOwnConfiguration();
    }
    ~FontLibrary()
    {
        FFaces.clear();
        if (FLibrary)
            FreeType().FT_Done_FreeType(FLibrary);
        for (FcConfig* config : {FOwnConfig, FSystemConfig})
            if (config)
                Fontconfig().FcConfigDestroy(config);
        Fontconfig().FcFini();
    }

    bool SystemConfigurationRead() const { return FSystemConfigRead; }

    FT_Library Library()
    {
        if (!FLibrary)
            throw EOutOfResources("FreeType could not be started");
        return FLibrary;
    }

    const FontMatch& Match(const FontRequest& request)
    {
        MatchKey key{UpperCase(request.Name), request.Bold, request.Italic, request.FixedPitch};
        auto found = FMatches.find(key);
        if (found == FMatches.end())
            found = FMatches.emplace(key, Resolve(request)).first;
        return found->second;
    }

    FontFace& Face(const FontRequest& request)
    {
        const FontMatch& match = Match(request);
        int height = request.Height == 0 ? DefaultHeight : request.Height;
        FaceKey key{match.File, match.Index, match.SynthesiseBold, match.SynthesiseItalic, height};
        auto found = FFaces.find(key);
        if (found == FFaces.end())
            found = FFaces.emplace(key, std::make_unique<FontFace>(match, height)).first;
        return *found->second;
    }

private:
    // Our configuration answers for the families it holds; any other face is the system
    // configuration's to find, with its aliases and nearest matches.
    FontMatch Resolve(const FontRequest& request)
    {
        const Families families = FamiliesOf(request.Name);
        if (FOwnConfig)
            if (std::optional<FontMatch> match = MatchIn(FOwnConfig, families.Own, request, true))
                return *match;
        if (FcConfig* system = SystemConfiguration())
            if (std::optional<FontMatch> match = MatchIn(system, families.System, request, false))
                return *match;
        if (!FOwnConfig && !FSystemConfig)
            throw EOutOfResources("fontconfig could not be started");
        throw EOutOfResources("No installed font for \"" + std::string(request.Name) + "\"");
    }

    FcConfig* SystemConfiguration()
    {
        if (!FSystemConfigRead) {
            FSystemConfigRead = true;
            FSystemConfig = Fontconfig().FcInitLoadConfigAndFonts();
        }
        return FSystemConfig;
    }

    // The best face of config for the request; none when it has none, or (exactFamily) when
    // the best is not of the family asked for.
    static std::optional<FontMatch> MatchIn(FcConfig* config, const std::string& family, const FontRequest& request,
                                            bool exactFamily)
    {
        FcPattern* pattern = Fontconfig().FcPatternCreate();
        Fontconfig().FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        Fontconfig().FcPatternAddInteger(pattern, FC_WEIGHT, request.Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
        Fontconfig().FcPatternAddInteger(pattern, FC_SLANT, request.Italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
        Fontconfig().FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
        if (request.FixedPitch)
            Fontconfig().FcPatternAddInteger(pattern, FC_SPACING, FC_MONO);
        Fontconfig().FcConfigSubstitute(config, pattern, FcMatchPattern);
        Fontconfig().FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* found = Fontconfig().FcFontMatch(config, pattern, &result);
        Fontconfig().FcPatternDestroy(pattern);
        FcChar8* file = nullptr;
        if (!found || Fontconfig().FcPatternGetString(found, FC_FILE, 0, &file) != FcResultMatch ||
            (exactFamily && !HasFamily(found, family))) {
            if (found)
                Fontconfig().FcPatternDestroy(found);
            return std::nullopt;
        }
        FontMatch match;
        match.File = reinterpret_cast<const char*>(file);
        Fontconfig().FcPatternGetInteger(found, FC_INDEX, 0, &match.Index);
        FcChar8* foundFamily = nullptr;
        if (Fontconfig().FcPatternGetString(found, FC_FAMILY, 0, &foundFamily) == FcResultMatch)
            match.Family = reinterpret_cast<const char*>(foundFamily);
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        Fontconfig().FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
        Fontconfig().FcPatternGetInteger(found, FC_SLANT, 0, &slant);
        match.SynthesiseBold = request.Bold && weight < FC_WEIGHT_DEMIBOLD;
        match.SynthesiseItalic = request.Italic && slant == FC_SLANT_ROMAN;
        Fontconfig().FcPatternDestroy(found);
        return match;
    }

    FT_Library FLibrary = nullptr;
    FcConfig* FOwnConfig = nullptr;
    FcConfig* FSystemConfig = nullptr;
    bool FSystemConfigRead = false;
    std::map<MatchKey, FontMatch> FMatches;
    std::map<FaceKey, std::unique_ptr<FontFace>> FFaces;
};

FontLibrary& Fonts()
{
    static FontLibrary library;
    return library;
}

} // namespace

FontFace& FindFontFace(const FontRequest& request) { return Fonts().Face(request); }

FontMatch MatchFont(const FontRequest& request) { return Fonts().Match(request); }

FT_LibraryRec_* FreeTypeLibrary() { return Fonts().Library(); }

bool SystemFontConfigurationRead() { return Fonts().SystemConfigurationRead(); }
