// What the platform library shows other modules. The library is built with hidden names, so
// that the dynamic loader looks up and binds only what the programs, the plug-in and the tests
// use of it: each class and function they use is declared with TAMRIX_PLATFORM_EXPORT.
#pragma once

#define TAMRIX_PLATFORM_EXPORT __attribute__((visibility("default")))
