/*
 * Passes an expert's calls on to the host, fitting the unit count and names to the interface's
 * limits.
 */
#include "host/ToolServices.h"

#include <algorithm>
#include <limits>

HWND TToolServices::MainWindowHandle() { return FHost.MainWindowHandle(); }

int16_t TToolServices::HostUnitCount()
{
    // Limited before the cast: 40000 units answer 32767, where a bare cast would give -25536.
    return int16_t(std::min<size_t>(FHost.HostUnits().size(), std::numeric_limits<int16_t>::max()));
}

// An index beyond the units answers an empty name.
std::string TToolServices::HostUnitName(int16_t index)
{
    const std::vector<std::string>& units = FHost.HostUnits();
    if (index < 0 || size_t(index) >= units.size())
        return {};
    // Cuts a copy to 255 bytes; the host's own name stays whole.
    return units[size_t(index)].substr(0, 255);
}

bool TToolServices::OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags)
{
    return FHost.OpenNewModule(moduleName, source, form, flags);
}
