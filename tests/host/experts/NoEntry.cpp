// A shared library that is no expert library: it lacks the entry point.
#define EXPORT extern "C" __attribute__((visibility("default")))

EXPORT int INITEXPERT0011() { return 0; }
