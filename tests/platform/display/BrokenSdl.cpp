// Stands in for a windowing library of SDL's name that lacks SDL's functions but one.
extern "C" __attribute__((visibility("default"))) const char* SDL_GetError() { return "broken"; }
