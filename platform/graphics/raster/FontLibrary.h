// The font mapper: turns a font's name, style and height into a FontFace through fontconfig
// and FreeType, and keeps every face it made for the life of the process. Its fontconfig
// configuration is its own, built in memory from the system's font folders and caches, with
// the faces that forms name aliased to installed families; a face that it does not hold is
// looked up through the system's configuration, read only then.
#pragma once

#include <string_view>

#include "platform/graphics/raster/FontFace.h"
#include "platform/rtl/Export.h"

struct FontRequest {
    std::string_view Name;
    int Height = 0; // the class library's sign rule; 0 takes the default size
    bool Bold = false;
    bool Italic = false;
    bool FixedPitch = false;
};

// Faces come from the installed fonts; raises EOutOfResources when none can be found or loaded.
FontFace& FindFontFace(const FontRequest& request);

// What the mapper picks for a request, without loading it.
TAMRIX_PLATFORM_EXPORT FontMatch MatchFont(const FontRequest& request);

// Whether the system's font configuration has been read in this process.
TAMRIX_PLATFORM_EXPORT bool SystemFontConfigurationRead();

struct FT_LibraryRec_;
FT_LibraryRec_* FreeTypeLibrary();
