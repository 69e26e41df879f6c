// Component description files: JSON (with // comments) whose keys are the fields of
// ComponentDescription. Reading checks everything the generator relies on, so that a file
// that reads without error always gives a unit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "generator/ComponentDescription.h"
#include "platform/vcl/SysUtils.h"
#include "wizard/MessageCatalogue.h"

// A bad description: Where() is the place in the file (a JSON path such as Properties[2].Read,
// or line and column for a syntax error), Message() says what was expected.
class EDescriptionError : public Exception {
public:
    EDescriptionError(std::string where, std::string message);
    ~EDescriptionError() override;
    const std::string& Where() const { return FWhere; }

private:
    std::string FWhere;
};

ComponentDescription ReadDescription(std::string_view json, const std::vector<CatalogueMessage>& catalogue);
