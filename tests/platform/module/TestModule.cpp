// A loadable module for the per-module tests: it keeps its own exit chain and resources.
#include "platform/module/Module.h"

#define EXPORT extern "C" __attribute__((visibility("default")))

namespace {
void (*Record)(int) = nullptr;
TExitProc Saved[3];
template <int N>
void Exit()
{
    Record(N);
    ExitProc = Saved[N - 1];
}
} // namespace

EXPORT void InstallExitProcs(void (*record)(int))
{
    Record = record;
    Saved[0] = ExitProc;
    ExitProc = Exit<1>;
    Saved[1] = ExitProc;
    ExitProc = Exit<2>;
    Saved[2] = ExitProc;
    ExitProc = Exit<3>;
}

EXPORT HINSTANCE ModuleInstance() { return HInstance; }
