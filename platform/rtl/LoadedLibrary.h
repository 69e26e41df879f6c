// Libraries the platform opens when it first needs them, by the file name their major version
// carries, and calls through tables of their functions, so that a program that never needs
// one neither loads nor binds it (the display's SDL, the graphics layer's font and picture
// libraries). What cannot be loaded is raised as the caller's own exception type E, as
// "<library> cannot be loaded: <why>" or "<library> is broken: it has no <function>".
#pragma once

#include <dlfcn.h>

#include <exception>
#include <string>

template <typename E>
class TLoadedLibrary {
public:
    // described names the library in messages ("the windowing library libSDL2-2.0.so.0").
    TLoadedLibrary(const char* fileName, std::string described) : FDescribed(std::move(described))
    {
        FHandle = dlopen(fileName, RTLD_NOW | RTLD_LOCAL);
        if (!FHandle) {
            const char* why = dlerror();
            throw E(FDescribed + " cannot be loaded: " + (why ? why : "unknown reason"));
        }
    }
    ~TLoadedLibrary() { dlclose(FHandle); }
    TLoadedLibrary(const TLoadedLibrary&) = delete;
    TLoadedLibrary& operator=(const TLoadedLibrary&) = delete;

    // Sets function to the library's function of that name.
    template <typename F>
    void Find(F& function, const char* name) const
    {
        function = reinterpret_cast<F>(dlsym(FHandle, name));
        if (!function)
            throw E(FDescribed + " is broken: it has no " + name);
    }

private:
    std::string FDescribed;
    void* FHandle = nullptr;
};

// What load() makes the first time, the same object at every later call, never freed (the
// destructors of other statics may still call a library at exit); what the first load raised
// is raised again at every later call.
template <typename T>
const T& LoadedOnce(T* (*load)())
{
    static T* loaded = nullptr;
    static std::exception_ptr failure;
    if (loaded)
        return *loaded;
    if (failure)
        std::rethrow_exception(failure);
    try {
        loaded = load();
    } catch (...) {
        failure = std::current_exception();
        throw;
    }
    return *loaded;
}
