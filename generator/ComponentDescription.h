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
}  // namespace Cell

struct StyleFlag {
    std::string Name;
    std::string Description;
    bool Checked = false;
};

struct UnitEntry {
    std::string Text;
    bool Selected = false;
};

struct PropertyEntry {
    std::string Name;
    std::string TypeName;
    std::string Published{Cell::Yes};
    std::string Read{Cell::Field};
    std::string Write{Cell::Field};
    std::string Default{Cell::No};
};

struct MessageEntry {
    std::string Name;
    std::string Override{Cell::No};
    std::string Description;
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
};

// The ten control-style flags in their fixed order, as the dialog's check boxes and labels carry them.
struct StyleFlagText {
    std::string_view Name;
    std::string_view Description;
};
extern const std::array<StyleFlagText, StyleFlagCount> StandardStyleFlags;

// Terms the interface and implementation writers share.
bool IsDeclared(const PropertyEntry& p);
bool HasField(const PropertyEntry& p);
bool HasDefaultConstant(const PropertyEntry& p);
bool HasInitialValue(const PropertyEntry& p);
bool HasReadFunction(const PropertyEntry& p);
bool HasWriteProcedure(const PropertyEntry& p);
bool HasStoreFunction(const PropertyEntry& p);
bool IsOverridden(const MessageEntry& m);
bool HasOwnRecordType(const MessageEntry& m);

// Name rules of the wizard's first page: a name is acceptable when, with its blanks removed,
// it starts with a letter A to Z in either case.
std::string StripChar(char ch, std::string_view s);
bool StartsWithLetter(std::string_view s);

// Upper-cases the letters a to z only, as every case-insensitive name comparison does.
std::string UpperCaseName(std::string_view s);
