// What the generator reads to write a component unit: names, ancestor, options, control-style
// flags, units, properties and messages. The wizard fills it from its controls; tamrix-gen
// from a description file.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Cell vocabulary of the property and message grids. Comparisons are exact and case-sensitive.
namespace Cell {
inline constexpr std::string_view Yes = "Yes";
inline constexpr std::string_view No = "No";
inline constexpr std::string_view Field = "Field";
inline constexpr std::string_view ProcFunc = "Proc/Func";
inline constexpr std::string_view Default = "Default";
inline constexpr std::string_view StoredFunc = "Stored Func";
inline constexpr std::string_view StoredTrue = "Stored True";
inline constexpr std::string_view StoredFalse = "Stored False";
inline constexpr std::string_view Disabled = "<Disabled>";
} // namespace Cell

struct StyleFlag {
    std::string Name;
    std::string Description;
    bool Checked = false;
    bool operator==(const StyleFlag&) const = default;
};

struct UnitEntry {
    std::string Text;
    bool Selected = false;
    bool operator==(const UnitEntry&) const = default;
};

struct PropertyEntry {
    // The six cells of a grid row in column order, then the default value.
    PropertyEntry(std::string name = {}, std::string typeName = {}, std::string published = std::string(Cell::Yes),
                  std::string read = std::string(Cell::Field), std::string write = std::string(Cell::Field),
                  std::string defaultCell = std::string(Cell::No), std::string defaultValue = {})
        : Name(std::move(name)), TypeName(std::move(typeName)), Published(std::move(published)), Read(std::move(read)),
          Write(std::move(write)), Default(std::move(defaultCell)), DefaultValue(std::move(defaultValue))
    {
    }

    std::string Name;
    std::string TypeName;
    std::string Published;
    std::string Read;
    std::string Write;
    std::string Default;
    // The Pascal expression of the default constant's value; empty leaves the value for the
    // user to fill in. The wizard leaves it empty.
    std::string DefaultValue;

    bool operator==(const PropertyEntry&) const = default;
};

struct MessageEntry {
    std::string Name;
    std::string Override{Cell::No};
    std::string Description;
    bool operator==(const MessageEntry&) const = default;
};

inline constexpr int StyleFlagCount = 10;

struct ComponentDescription {
    std::string ClassName;
    std::string UnitName;
    std::string PalettePage;
    std::string AncestorClass;
    bool EnableComments = false;
    bool CreateInitSection = false;
    bool OverrideConstructor = true;
    bool OverridePaint = true;
    bool OverrideDestructor = true;
    bool OverrideLoaded = true;
    std::array<StyleFlag, StyleFlagCount> StyleFlags;
    std::vector<UnitEntry> Units;
    std::vector<PropertyEntry> Properties;
    std::vector<MessageEntry> Messages;
    int16_t NameColumnWidth = 32;

    // Ten unchecked flags with the names and descriptions of the dialog's check boxes.
    ComponentDescription();
    bool operator==(const ComponentDescription&) const = default;
};

// The ten control-style flags in their fixed order, as the dialog's check boxes and labels carry them.
struct StyleFlagText {
    std::string_view Name;
    std::string_view Description;
};
extern const std::array<StyleFlagText, StyleFlagCount> StandardStyleFlags;

// An exact comparison of a cell with a word of the vocabulary. With the word known where it is
// called, the comparison is a few instructions rather than a call.
inline bool CellIs(const std::string& cell, std::string_view word)
{
    return cell.size() == word.size() && __builtin_memcmp(cell.data(), word.data(), word.size()) == 0;
}

// Terms the interface and implementation writers share.
inline bool IsDeclared(const PropertyEntry& p) { return CellIs(p.Published, Cell::Yes); }
inline bool HasField(const PropertyEntry& p)
{
    return IsDeclared(p) && !(CellIs(p.Read, Cell::No) && CellIs(p.Write, Cell::No));
}
inline bool HasDefaultConstant(const PropertyEntry& p) { return IsDeclared(p) && CellIs(p.Default, Cell::Default); }
inline bool HasInitialValue(const PropertyEntry& p) { return HasField(p) && HasDefaultConstant(p); }
inline bool HasReadFunction(const PropertyEntry& p) { return IsDeclared(p) && CellIs(p.Read, Cell::ProcFunc); }
inline bool HasWriteProcedure(const PropertyEntry& p) { return IsDeclared(p) && CellIs(p.Write, Cell::ProcFunc); }
inline bool HasStoreFunction(const PropertyEntry& p) { return IsDeclared(p) && CellIs(p.Default, Cell::StoredFunc); }
inline bool IsOverridden(const MessageEntry& m) { return CellIs(m.Override, Cell::Yes); }
inline bool HasOwnRecordType(const MessageEntry& m) { return m.Name.starts_with("WM"); }

// Name rules of the wizard's first page: a name is acceptable when, with its blanks removed,
// it starts with a letter A to Z in either case.
std::string StripChar(char ch, std::string_view s);
bool StartsWithLetter(std::string_view s);

// Upper-cases the letters a to z only, as every case-insensitive name comparison does.
std::string UpperCaseName(std::string_view s);
