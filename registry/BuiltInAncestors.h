// The registry as the library's start-up and shutdown keep it, for a program that holds the
// wizard without the library (formtool, tests, benchmarks): one object of this class, made
// when the program loads, builds the 21 built-in ancestors and frees them at the end.
#pragma once

#include "registry/AncestorRegistry.h"

struct TBuiltInAncestors {
    TBuiltInAncestors()
    {
        ResetAncestorRegistry();
        BuildAncestorRegistry();
    }
    ~TBuiltInAncestors() { FreeAncestorRegistry(); }
    TBuiltInAncestors(const TBuiltInAncestors&) = delete;
    TBuiltInAncestors& operator=(const TBuiltInAncestors&) = delete;
};
