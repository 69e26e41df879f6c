// What SDL refused: no display, no window, no surface.
#pragma once

#include "platform/rtl/SysUtils.h"

TAMRIX_EXCEPTION_CLASS(ESdlError, Exception);
