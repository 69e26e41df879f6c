// Updating a unit from a changed description, keeping what its writer changed since: a
// three-way merge of lines whose base is the unit written from the description read back from
// the unit itself, with its own banner dates.
#pragma once

#include <string>
#include <vector>

#include "generator/ComponentDescription.h"
#include "merge/LineMerge.h"

struct UnitUpdate {
    std::string Text; // the updated unit; with conflicts, the merge with markers
    std::vector<MergeConflict> Conflicts;
    std::vector<std::string> Changes; // what the description changed, for a person
    size_t EditsKept = 0;             // the writer's changes that stand in the text
};

// theirs: the unit as it is (ENotAGeneratedUnit when the generator did not write it).
// today: this run's date as the banner shows it. The views of the conflicts refer to theirs,
// and to texts the result holds.
class UnitUpdater {
public:
    UnitUpdater(std::string theirs, const ComponentDescription& description, const std::string& today,
                const std::string& unitLabel);
    UnitUpdater(const UnitUpdater&) = delete;
    UnitUpdater& operator=(const UnitUpdater&) = delete;
    const UnitUpdate& Result() const { return FResult; }

private:
    std::string FTheirs, FBase, FOurs;
    UnitUpdate FResult;
};
