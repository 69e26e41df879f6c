// What either expert's Execute does: the wizard shown modally over the host's main window
// and, when it closes with Create, the unit written and handed to the host as a new module.
#pragma once

#include <cstdint>

// The creation flags of the handed-over module: show its source, not yet saved to a file,
// marked modified.
inline constexpr uint8_t NewUnitModuleFlags = 0x8A;

// One complete, independent run. A failure while the unit is written or handed over passes
// to the caller after the stream and the dialog are released; no module is opened then.
void RunGeneration();
