#include "platform/display/SdlLibrary.h"

namespace {

// The name SDL2 has carried through every release of the 2.x series.
constexpr const char* SdlFileName = "libSDL2-2.0.so.0";

} // namespace

TSdlLibrary::TSdlLibrary(const char* fileName) : FLibrary(fileName, std::string("the windowing library ") + fileName)
{
#define TAMRIX_SDL_RESOLVE(name) FLibrary.Find(name, "SDL_" #name);
    TAMRIX_SDL_FUNCTIONS(TAMRIX_SDL_RESOLVE)
#undef TAMRIX_SDL_RESOLVE
}

const TSdlLibrary& Sdl()
{
    return LoadedOnce<TSdlLibrary>([] { return new TSdlLibrary(SdlFileName); });
}
