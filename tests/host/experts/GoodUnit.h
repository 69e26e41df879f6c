// The unit the well-behaved test expert writes, for the library and the tests that check
// what was saved: Windows-1252 text, CR LF line breaks, no break after "End.".
#pragma once

#include <string>
#include <vector>

inline std::string GoodUnitText(const std::string& name, const std::vector<std::string>& units)
{
    std::string uses;
    for (const std::string& unit : units)
        uses += (uses.empty() ? "uses\r\n  " : ", ") + unit;
    return "unit " + name + ";\r\n\r\n{ Written by the good expert, caf\xE9 included }\r\n\r\ninterface\r\n\r\n" +
           (uses.empty() ? "" : uses + ";\r\n\r\n") + "implementation\r\n\r\nEnd.";
}
