// Generated units compile: units for every built-in ancestor, every catalogue message and every
// combination of the property cells are compiled with Free Pascal against the LCL units and the
// compatibility package compat/fpc, with the options of compat/fpc/tamrix.cfg that the README
// gives (compiling units only, no linking). Their text is compiled as written, unless a
// constant is left for the user to fill in: then the test fills it, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "generator/MessageCatalogue.h"
#include "generator/RequiredUnits.h"
#include "generator/UnitText.h"
#include "generator/UnitWriter.h"
#include "platform/classes/TypInfo.h"
#include "registry/AncestorRegistry.h"
#include "tests/generator/CaptureStream.h"
#include "tests/generator/FreePascal.h"

namespace fs = std::filesystem;

namespace {

// A value of each type the tests give properties, for their constants.
std::string ValueOf(const std::string& typeName)
{
    static const std::map<std::string, std::string> Values{
        {"Integer", "1"},    {"Longint", "2"},    {"Byte", "3"},   {"Word", "4"},
        {"Boolean", "True"}, {"TColor", "clRed"}, {"PtrInt", "0"}, {"TCursor", "crHandPoint"}};
    auto value = Values.find(typeName);
    return value == Values.end() ? "?" : value->second;
}

// Every "= ;" constant gets a value of the type its comment names, as the user fills it in.
std::string FillConstants(const std::string& unit)
{
    static const std::regex Constant(R"((Def\w+Value\s*)= ; \{ Set default value for \w+ \((\w+)\) property\})");
    std::string out;
    std::sregex_iterator it(unit.begin(), unit.end(), Constant), end;
    size_t at = 0;
    for (; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(unit, at, static_cast<size_t>(m.position()) - at);
        out += m[1].str() + "= " + ValueOf(m[2].str()) + ";";
        at = static_cast<size_t>(m.position() + m.length());
    }
    out.append(unit, at);
    return out;
}

// The constants given their values in the description, so that the unit compiles as written.
void GiveDefaultValues(ComponentDescription& d)
{
    for (PropertyEntry& p : d.Properties)
        if (p.Default == Cell::Default)
            p.DefaultValue = ValueOf(p.TypeName);
}

// The ancestors whose LCL class has a virtual Paint that a Paint override can override.
bool HasPaint(const std::string& className)
{
    static const std::set<std::string> WithPaint{"TCustomControl", "TGraphicControl", "THintWindow",  "TCustomGrid",
                                                 "TCustomLabel",   "TCustomOutline",  "TCustomPanel", "TLabel",
                                                 "TPanel",         "TOutline"};
    return WithPaint.contains(className);
}

// The standard units the wizard lists, all selected (but Wincrt, a unit for text windows that
// the package does not supply), then the unit that declares the ancestor as the registry's
// type information names it. The LCL declares THintWindow in Forms, which stands among them.
std::vector<UnitEntry> UsesFor(const std::string& ancestorUnit)
{
    std::vector<UnitEntry> units;
    for (const char* name : {"WinTypes", "Messages", "SysUtils", "Classes", "WinProcs", "Graphics", "Controls", "Forms",
                             "Dialogs", "StdCtrls", "Buttons", "ExtCtrls", "Wincrt", "Menus"})
        units.push_back({name, std::string(name) != "Wincrt"});
    bool listed = false;
    for (const UnitEntry& entry : units)
        listed = listed || entry.Text == ancestorUnit;
    if (!listed)
        units.push_back({"C:\\DELPHI\\LIB\\" + ancestorUnit + ".PAS", true});
    return units;
}

struct Ancestor {
    std::string ClassName;
    std::string UnitName;
    TClass Class;
};

// The built-in ancestors, each once, with the unit their type information names.
std::vector<Ancestor> BuiltInAncestors()
{
    ResetAncestorRegistry();
    BuildAncestorRegistry();
    std::vector<Ancestor> ancestors;
    for (RegistryNode* node = AncestorRegistry.Head; node; node = node->NextNode) {
        const TClassInfo& info = *node->Instance->ClassType();
        bool seen = false;
        for (const Ancestor& a : ancestors)
            seen = seen || a.ClassName == info.ClassName();
        if (!seen)
            ancestors.push_back({info.ClassName(), info.UnitName(), &info});
    }
    FreeAncestorRegistry();
    return ancestors;
}

ComponentDescription Base(const std::string& unitName, const Ancestor& ancestor)
{
    ComponentDescription d;
    d.UnitName = unitName;
    d.ClassName = "T" + unitName;
    d.AncestorClass = ancestor.ClassName;
    d.PalettePage = "Test's page";
    d.OverridePaint = HasPaint(ancestor.ClassName);
    d.Units = UsesFor(ancestor.UnitName);
    return d;
}

// Every combination of the cells. Redeclarations (Read and Write "No") need an inherited
// published property, so they take TControl's names in turn. A Default clause on a string
// property is rejected by the language whatever is written, so those rows use Integer.
std::vector<PropertyEntry> EveryCellCombination()
{
    static const char* Access[] = {"No", "Field", "Proc/Func"};
    static const char* Defaults[] = {"No", "Default", "Stored Func", "Stored True", "Stored False", "<Disabled>"};
    static const char* Types[] = {"Integer", "Boolean", "TColor", "String", "Byte", "Longint", "Word"};
    static const char* Inherited[][2] = {{"Tag", "PtrInt"},    {"Left", "Integer"}, {"Top", "Integer"},
                                         {"Width", "Integer"}, {"Hint", "String"},  {"Cursor", "TCursor"}};
    std::vector<PropertyEntry> properties;
    int n = 0, redeclared = 0;
    for (const char* published : {"Yes", "No"})
        for (const char* read : Access)
            for (const char* write : Access)
                for (const char* def : Defaults) {
                    PropertyEntry p{"", "", published, read, write, def};
                    if (std::string(read) == "No" && std::string(write) == "No" && std::string(published) == "Yes") {
                        p.Name = Inherited[redeclared][0];
                        p.TypeName = Inherited[redeclared][1];
                        ++redeclared;
                    } else {
                        p.Name = "Prop" + std::to_string(++n);
                        p.TypeName = Types[n % 7];
                        if (p.TypeName == "String" && std::string(def) == "Default")
                            p.TypeName = "Integer";
                    }
                    properties.push_back(p);
                }
    return properties;
}

std::vector<ComponentDescription> CompileSet()
{
    const std::vector<Ancestor> ancestors = BuiltInAncestors();
    std::vector<ComponentDescription> set;
    for (size_t i = 0; i < ancestors.size(); ++i) {
        ComponentDescription d = Base("Anc" + std::to_string(i + 1), ancestors[i]);
        d.EnableComments = i % 2 == 0;
        d.CreateInitSection = i % 3 == 0;
        d.StyleFlags[i % StyleFlagCount].Checked = true;
        d.Properties = {{"Speed", "Integer", "Yes", "Field", "Proc/Func", "Default"}};
        if (i % 2 == 0)
            GiveDefaultValues(d);
        set.push_back(d);
    }
    const Ancestor& customControl = ancestors[1];
    {
        // The dialog messages DM_GETDEFID and DM_SETDEFID have the numbers of WM_USER and
        // WM_CHOOSEFONT_GETLOGFONT, as in Windows, and one class handles a number once.
        ComponentDescription all = Base("AllMsg", customControl), dialog = Base("DlgMsg", customControl);
        all.EnableComments = true;
        for (const CatalogueMessage& m : MessageCatalogue())
            (m.Name.starts_with("DM_") ? dialog : all).Messages.push_back({m.Name, "Yes", m.Description});
        set.push_back(all);
        set.push_back(dialog);
    }
    for (int variant = 0; variant < 4; ++variant) {
        ComponentDescription d = Base("Props" + std::to_string(variant), customControl);
        d.EnableComments = variant & 1;
        d.CreateInitSection = variant & 2;
        for (StyleFlag& flag : d.StyleFlags)
            flag.Checked = true;
        d.Properties = EveryCellCombination();
        if (variant < 2)
            GiveDefaultValues(d);
        set.push_back(d);
    }
    {
        // With no more units than the type information says it needs, each ancestor's unit
        // compiles, with a field of every type the ancestors publish, a message handler and
        // a control-style flag.
        TTypeUnits types;
        for (const Ancestor& a : ancestors)
            types.AddClass(a.Class);
        std::vector<PropertyEntry> everyType;
        std::set<std::string> seen;
        for (const Ancestor& a : ancestors)
            for (const TPropInfo* p : a.Class->Properties())
                if (seen.insert(std::string(p->PropType->Name)).second)
                    everyType.push_back({"Of" + std::string(p->PropType->Name), std::string(p->PropType->Name)});
        for (size_t i = 0; i < ancestors.size(); ++i) {
            ComponentDescription d = Base("Need" + std::to_string(i + 1), ancestors[i]);
            d.Units.clear();
            d.StyleFlags[i % StyleFlagCount].Checked = true;
            d.Messages = {{"WM_PAINT", "Yes", ""}};
            if (i == 0)
                d.Properties = everyType;
            for (const TRequiredUnit& unit : RequiredUnits(d, types))
                d.Units.push_back({unit.Name, true});
            // The LCL declares THintWindow in Forms, where the class library had it in Controls.
            if (d.AncestorClass == "THintWindow")
                d.Units.push_back({"Forms", true});
            set.push_back(d);
        }
    }
    {
        // No method at all. (A unit with no selected unit at all stays out: its empty uses clause
        // and its missing Classes unit fail whatever else is written.)
        ComponentDescription d = Base("Bare", ancestors[0]);
        d.OverrideConstructor = d.OverrideDestructor = d.OverrideLoaded = false;
        set.push_back(d);
    }
    return set;
}

} // namespace

TEST(GeneratedUnits, CompileWithFreePascal)
{
    const fs::path lazarus = free_pascal::FindLclUnits();
    ASSERT_FALSE(lazarus.empty()) << "the LCL units are missing: scripts/setup installs fp-compiler and lcl-units";

    const fs::path dir = fs::path(TAMRIX_BINARY_DIR) / "fpc-compile";
    fs::remove_all(dir);
    fs::create_directories(dir / "out");

    std::string all = "unit AllUnits;\n{$mode delphi}\ninterface\nuses ";
    const std::vector<ComponentDescription> set = CompileSet();
    int asWritten = 0;
    for (size_t i = 0; i < set.size(); ++i) {
        CaptureStream s;
        WriteUnitText(s, set[i], [] { return std::string("12/22/26"); });
        const std::string filled = FillConstants(s.Bytes);
        if (filled == s.Bytes)
            ++asWritten;
        // Saved as tamrix-gen --output NAME.pas saves it, where Free Pascal finds it by its name.
        std::ofstream(dir / (set[i].UnitName + ".pas"), std::ios::binary) << filled;
        all += (i ? ", " : "") + set[i].UnitName;
    }
    all += ";\nimplementation\nend.\n";
    std::ofstream(dir / "allunits.pas") << all;
    EXPECT_GE(asWritten, 12) << "most units compile as they were written";

    const free_pascal::Compiled compiled = free_pascal::Compile(dir, "allunits.pas");
    EXPECT_EQ(compiled.Status, 0) << "a generated unit does not compile (units in " << dir << "):\n" << compiled.Output;
}
