// SDL2, loaded when the first window is about to open: programs that show no window never
// map it nor the fifty libraries (sound, D-Bus ...) that it pulls in.
#pragma once

#include "platform/display/SdlError.h"
#include "platform/rtl/Export.h"
#include "platform/rtl/LoadedLibrary.h"

#include <SDL.h>

// The SDL functions the display calls.
// clang-format off
#define TAMRIX_SDL_FUNCTIONS(F)                                                                                        \
    F(GetError) F(SetHint) F(InitSubSystem) F(QuitSubSystem) F(GetCurrentVideoDriver) F(CreateWindow)                  \
    F(GetWindowID) F(DestroyWindow) F(SetWindowTitle) F(GetWindowPosition) F(GetWindowSize) F(SetWindowPosition)       \
    F(SetWindowSize) F(ShowWindow) F(RaiseWindow) F(SetWindowInputFocus) F(HideWindow) F(GetWindowSurface)             \
    F(CreateRGBSurfaceWithFormatFrom) F(UpperBlit) F(FreeSurface) F(UpdateWindowSurface) F(StartTextInput)             \
    F(PollEvent) F(GetModState) F(GetMouseState)
// clang-format on

class TAMRIX_PLATFORM_EXPORT TSdlLibrary {
public:
    // The library under its file name; ESdlError naming it when it cannot be loaded or
    // lacks one of the functions.
    explicit TSdlLibrary(const char* fileName);

#define TAMRIX_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    TAMRIX_SDL_FUNCTIONS(TAMRIX_SDL_MEMBER)
#undef TAMRIX_SDL_MEMBER

private:
    TLoadedLibrary<ESdlError> FLibrary;
};

// The system's SDL2, loaded at the first call and kept for the life of the process (SDL
// leaves threads and handlers behind that must not lose their code). A library that could
// not be loaded raises the same ESdlError at every call.
const TSdlLibrary& Sdl();
