#include "platform/display/SdlLibrary.h"

#include "platform/display/SdlError.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace {

// The name SDL2 has carried through every release of the 2.x series.
constexpr const char* SdlFileName = "libSDL2-2.0.so.0";

std::string Describe(const char* fileName) { return std::string("the windowing library ") + fileName; }

} // namespace

TSdlLibrary::TSdlLibrary(const char* fileName)
{
    FHandle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!FHandle) {
        const char* why = dlerror();
        throw ESdlError(Describe(fileName) + " cannot be loaded: " + (why ? why : "unknown reason"));
    }
#define TAMRIX_SDL_RESOLVE(name)                                                                                       \
    name = reinterpret_cast<decltype(name)>(dlsym(FHandle, "SDL_" #name));                                             \
    if (!name) {                                                                                                       \
        dlclose(FHandle);                                                                                              \
        throw ESdlError(Describe(fileName) + " is broken: it has no SDL_" #name);                                      \
    }
    TAMRIX_SDL_FUNCTIONS(TAMRIX_SDL_RESOLVE)
#undef TAMRIX_SDL_RESOLVE
}

TSdlLibrary::~TSdlLibrary() { dlclose(FHandle); }

const TSdlLibrary& Sdl()
{
    // Never unloaded, not even at exit: the destructors of other statics may still call it.
    static TSdlLibrary* library = nullptr;
    static std::optional<std::string> failure;
    if (library)
        return *library;
    if (failure)
        throw ESdlError(*failure);
    try {
        library = new TSdlLibrary(SdlFileName);
    } catch (const ESdlError& e) {
        failure = e.Message();
        throw;
    }
    return *library;
}
