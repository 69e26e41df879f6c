// The date the unit's banner shows, when given on the command line.
#pragma once

#include <optional>
#include <string_view>

#include "platform/win/International.h"

// A calendar date written YYYY-MM-DD (years 1 to 9999); nothing for any other text or an
// impossible day such as 1996-02-30.
std::optional<TDateParts> ParseIsoDate(std::string_view text);
