// Reading a unit the generator wrote, and its writer has edited since, back into the
// description that writes it. A line counts as the generator's only in exactly the shape the
// generator gives it (its words, its padding); every other line is the writer's own and is left
// out. The writer decides what that shape is: the reader proposes a description from the lines
// and keeps of it only what the writer, writing that description, puts down line for line.
#pragma once

#include <string>
#include <string_view>

#include "generator/ComponentDescription.h"
#include "platform/rtl/SysUtils.h"

struct DescribedUnit {
    // Writing it gives the unit's generated lines. What the unit does not show takes the
    // value a description file leaves out: properties published, messages overridden, units
    // selected, no type for a redeclared property without a constant, no description for a
    // message where comments are off.
    ComponentDescription Description;
    // The banner's dates as they stand (empty where its line is missing).
    std::string CreatedOn, LastUpdate;
};

// The unit has no heading and banner of the generator, or declares no class as it does.
class ENotAGeneratedUnit : public Exception {
public:
    using Exception::Exception;
    ~ENotAGeneratedUnit() override;
};

// Reads the unit's Windows-1252 bytes with CR LF or LF line breaks, in time linear in their size.
DescribedUnit DescribeUnit(std::string_view unitText);
