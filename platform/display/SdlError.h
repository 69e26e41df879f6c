// What SDL refused: no display, no window, no surface.
#pragma once

#include "platform/vcl/SysUtils.h"

TAMRIX_EXCEPTION_CLASS(ESdlError, Exception);
