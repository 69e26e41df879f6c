#include "platform/graphics/raster/GraphicsLibraries.h"

#include "platform/rtl/SysUtils.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace {

// Opens a library by the file name its major version has carried, for good.
void* Open(const char* what, const char* fileName)
{
    void* handle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        throw EOutOfResources(std::string(what) + " " + fileName +
                              " cannot be loaded: " + (why ? why : "unknown reason"));
    }
    return handle;
}

void* Find(void* handle, const char* what, const char* fileName, const char* name)
{
    void* function = dlsym(handle, name);
    if (!function)
        throw EOutOfResources(std::string(what) + " " + fileName + " is broken: it has no " + name);
    return function;
}

// The functions of one library, loaded once: a failure is kept and raised at every later call.
template <typename TFunctions>
const TFunctions& Loaded(const char* what, const char* fileName,
                         void (*resolve)(TFunctions&, void*, const char*, const char*))
{
    static const TFunctions* functions = nullptr;
    static std::optional<std::string> failure;
    if (functions)
        return *functions;
    if (failure)
        throw EOutOfResources(*failure);
    void* handle = nullptr;
    try {
        handle = Open(what, fileName);
        auto* loaded = new TFunctions;
        try {
            resolve(*loaded, handle, what, fileName);
        } catch (...) {
            delete loaded;
            throw;
        }
        functions = loaded;
    } catch (const EOutOfResources& e) {
        if (handle)
            dlclose(handle);
        failure = e.Message();
        throw;
    }
    return *functions;
}

#define TAMRIX_RESOLVE(name) f.name = reinterpret_cast<decltype(f.name)>(Find(handle, what, fileName, #name));

void ResolveFreeType(TFreeTypeFunctions& f, void* handle, const char* what, const char* fileName)
{
    TAMRIX_FREETYPE_FUNCTIONS(TAMRIX_RESOLVE)
}

void ResolveFontconfig(TFontconfigFunctions& f, void* handle, const char* what, const char* fileName)
{
    TAMRIX_FONTCONFIG_FUNCTIONS(TAMRIX_RESOLVE)
}

void ResolvePng(TPngFunctions& f, void* handle, const char* what, const char* fileName)
{
    TAMRIX_PNG_FUNCTIONS(TAMRIX_RESOLVE)
}

#undef TAMRIX_RESOLVE

} // namespace

const TFreeTypeFunctions& FreeType()
{
    return Loaded<TFreeTypeFunctions>("the font library", "libfreetype.so.6", ResolveFreeType);
}

const TFontconfigFunctions& Fontconfig()
{
    return Loaded<TFontconfigFunctions>("the font configuration library", "libfontconfig.so.1", ResolveFontconfig);
}

const TPngFunctions& Png() { return Loaded<TPngFunctions>("the picture library", "libpng16.so.16", ResolvePng); }
