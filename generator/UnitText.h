// The generated component unit: the interface section, then the implementation section,
// written line by line into the output stream.
#pragma once

#include <functional>
#include <string>

#include "generator/ComponentDescription.h"
#include "platform/ide/ToolIntf.h"

// The current date in the user's short-date format; asked once for each banner line that shows it.
using CurrentDateText = std::function<std::string()>;

void WriteInterfaceSection(TIStream& stream, const ComponentDescription& description,
                           const CurrentDateText& currentDate);
void WriteImplementationSection(TIStream& stream, const ComponentDescription& description);
void WriteUnitText(TIStream& stream, const ComponentDescription& description, const CurrentDateText& currentDate);

// The whole unit as one text, with the banner's two dates given: "Create on", then "Last update".
std::string UnitTextOf(const ComponentDescription& description, const std::string& createdOn,
                       const std::string& lastUpdate);

// The unit name a uses-clause entry contributes: after the last backslash, before the first dot.
std::string_view UsesUnitName(std::string_view entryText);
