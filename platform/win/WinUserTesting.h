// What the window system offers tests and benchmarks only: no program of the toolkit calls it.
#pragma once

#include "platform/rtl/Export.h"

// Forgets every window, message, observer and source, as if the process had just started.
TAMRIX_PLATFORM_EXPORT void ResetWindowSystem();
