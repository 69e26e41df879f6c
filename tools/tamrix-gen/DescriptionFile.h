// Component description files: JSON (with // comments) whose keys are the fields of
// ComponentDescription. Reading checks everything the generator relies on, and that every
// name is one Object Pascal accepts, so that a file that reads without error always gives a
// unit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/ComponentDescription.h"
#include "generator/MessageCatalogue.h"
#include "platform/rtl/SysUtils.h"

// A bad description. Where() is the place in the file as a JSON path (Properties[2].Read,
// "(top level)" for the whole description; empty for a syntax error), Line() and Column()
// where the offending value stands (from 1, columns in characters), Message() what was
// expected.
class EDescriptionError : public Exception {
public:
    EDescriptionError(std::string where, std::string message, size_t line, size_t column);
    ~EDescriptionError() override;
    const std::string& Where() const { return FWhere; }
    size_t Line() const { return FLine; }
    size_t Column() const { return FColumn; }

private:
    std::string FWhere;
    size_t FLine, FColumn;
};

// Reads in time linear in the size of the text.
ComponentDescription ReadDescription(std::string_view json, const std::vector<CatalogueMessage>& catalogue);

// The description file of a description, as a person would write it: the plain name of a
// catalogue message whose description is the catalogue's (or not shown), the units by name,
// every key but Published, which a written description never needs.
std::string DescriptionFileText(const ComponentDescription& description,
                                const std::vector<CatalogueMessage>& catalogue);

// The keys a description may hold at its top level, in the order the documentation lists them.
extern const std::vector<std::string_view> DescriptionKeys;
