// Generated units compile: units for every built-in ancestor, every catalogue message and every
// combination of the property cells are compiled with Free Pascal in Delphi mode against the
// LCL units (compiling units only, no linking).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "generator/UnitText.h"
#include "generator/UnitWriter.h"
#include "tests/generator/CaptureStream.h"
#include "wizard/MessageCatalogue.h"

namespace fs = std::filesystem;

namespace {

// The LCL lacks the Windows message constants and record types, and two classes of the
// ancestor list; this test-only unit declares them and stands last in every uses clause.
constexpr const char* TestUnit = "TestWin";

std::string LowerCase(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string TrimRight(std::string s) {
    while (!s.empty() && (s.back() == '\t' || s.back() == ' ')) s.pop_back();
    return s;
}

std::string TestUnitText() {
    std::string text = "unit TestWin;\n{$mode delphi}\ninterface\nuses LMessages, Controls;\nconst\n";
    std::vector<CatalogueMessage> catalogue = MessageCatalogue();
    for (size_t i = 0; i < catalogue.size(); ++i)
        text += "  " + TrimRight(catalogue[i].Name) + " = $" + std::to_string(4000 + i) + ";\n";
    text += "type\n  TMessage = TLMessage;\n";
    for (const CatalogueMessage& m : catalogue)
        if (m.Name.starts_with("WM")) text += "  T" + RemoveUnderscore(TrimRight(m.Name)) + " = TLMessage;\n";
    text += "  TCustomOutline = class(TCustomControl) end;\n  TOutline = class(TCustomOutline) end;\n";
    text += "implementation\nend.\n";
    return text;
}

// Every "= ;" constant gets a value of the type its comment names.
std::string FillConstants(const std::string& unit) {
    static const std::regex Constant(R"((Def\w+Value\s*)= ; \{ Set default value for \w+ \((\w+)\) property\})");
    static const std::map<std::string, std::string> Values{
        {"Integer", "1"}, {"Longint", "2"}, {"Byte", "3"},         {"Word", "4"},  {"Boolean", "True"},
        {"TColor", "clRed"}, {"PtrInt", "0"}, {"TCursor", "crHandPoint"}};
    std::string out;
    std::sregex_iterator it(unit.begin(), unit.end(), Constant), end;
    size_t at = 0;
    for (; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(unit, at, static_cast<size_t>(m.position()) - at);
        auto value = Values.find(m[2].str());
        out += m[1].str() + "= " + (value == Values.end() ? "?" : value->second) + ";";
        at = static_cast<size_t>(m.position() + m.length());
    }
    out.append(unit, at);
    return out;
}

struct Ancestor {
    const char* ClassName;
    const char* LclUnit;  // where the LCL declares it; TestWin for the two it lacks
    bool HasPaint;        // a Paint override needs a virtual Paint in the ancestor
};

// The built-in ancestors with the unit that declares each in the LCL.
const std::array<Ancestor, 20> Ancestors{{
    {"TControl", "Controls", false},          {"TCustomControl", "Controls", true},
    {"TGraphicControl", "Controls", true},    {"THintWindow", "Forms", true},
    {"TWinControl", "Controls", false},       {"TCustomCheckBox", "StdCtrls", false},
    {"TCustomComboBox", "StdCtrls", false},   {"TCustomEdit", "StdCtrls", false},
    {"TCustomGrid", "Grids", true},           {"TCustomGroupBox", "StdCtrls", false},
    {"TCustomLabel", "StdCtrls", true},       {"TCustomListBox", "StdCtrls", false},
    {"TCustomMaskEdit", "MaskEdit", false},   {"TCustomMemo", "StdCtrls", false},
    {"TCustomOutline", "TestWin", true},      {"TCustomPanel", "ExtCtrls", true},
    {"TCustomRadioGroup", "ExtCtrls", false}, {"TLabel", "StdCtrls", true},
    {"TPanel", "ExtCtrls", true},             {"TOutline", "TestWin", true},
}};

std::vector<UnitEntry> UsesFor(const std::string& ancestorUnit) {
    std::vector<UnitEntry> units{{"Classes", true}, {"Graphics", true}, {"Controls", true}, {"SysUtils", false}};
    if (ancestorUnit != "Controls" && ancestorUnit != TestUnit) units.push_back({"C:\\LIB\\" + ancestorUnit + ".PAS", true});
    units.push_back({TestUnit, true});
    return units;
}

ComponentDescription Base(const std::string& unitName, const Ancestor& ancestor) {
    ComponentDescription d;
    d.UnitName = unitName;
    d.ClassName = "T" + unitName;
    d.AncestorClass = ancestor.ClassName;
    d.PalettePage = "Test's page";
    d.OverridePaint = ancestor.HasPaint;
    d.Units = UsesFor(ancestor.LclUnit);
    return d;
}

// Every combination of the cells. Redeclarations (Read and Write "No") need an inherited
// published property, so they take TControl's names in turn. A Default clause on a string
// property is rejected by the language whatever is written, so those rows use Integer.
std::vector<PropertyEntry> EveryCellCombination() {
    static const char* Access[] = {"No", "Field", "Proc/Func"};
    static const char* Defaults[] = {"No", "Default", "Stored Func", "Stored True", "Stored False", "<Disabled>"};
    static const char* Types[] = {"Integer", "Boolean", "TColor", "String", "Byte", "Longint", "Word"};
    static const char* Inherited[][2] = {{"Tag", "PtrInt"},      {"Left", "Integer"}, {"Top", "Integer"},
                                         {"Width", "Integer"},   {"Hint", "String"},  {"Cursor", "TCursor"}};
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
                        if (p.TypeName == "String" && std::string(def) == "Default") p.TypeName = "Integer";
                    }
                    properties.push_back(p);
                }
    return properties;
}

std::vector<ComponentDescription> CompileSet() {
    std::vector<ComponentDescription> set;
    for (size_t i = 0; i < Ancestors.size(); ++i) {
        ComponentDescription d = Base("Anc" + std::to_string(i + 1), Ancestors[i]);
        d.EnableComments = i % 2 == 0;
        d.CreateInitSection = i % 3 == 0;
        d.StyleFlags[i % StyleFlagCount].Checked = true;
        d.Properties = {{"Speed", "Integer", "Yes", "Field", "Proc/Func", "Default"}};
        set.push_back(d);
    }
    {
        ComponentDescription d = Base("AllMsg", Ancestors[1]);
        d.EnableComments = true;
        for (const CatalogueMessage& m : MessageCatalogue()) d.Messages.push_back({m.Name, "Yes", m.Description});
        set.push_back(d);
    }
    for (int variant = 0; variant < 4; ++variant) {
        ComponentDescription d = Base("Props" + std::to_string(variant), Ancestors[1]);
        d.EnableComments = variant & 1;
        d.CreateInitSection = variant & 2;
        for (StyleFlag& flag : d.StyleFlags) flag.Checked = true;
        d.Properties = EveryCellCombination();
        set.push_back(d);
    }
    {
        // No method at all. (A unit with no selected unit at all stays out: its empty uses clause
        // and its missing Classes unit fail whatever else is written.)
        ComponentDescription d = Base("Bare", Ancestors[0]);
        d.OverrideConstructor = d.OverrideDestructor = d.OverrideLoaded = false;
        set.push_back(d);
    }
    return set;
}

fs::path FindLclUnits() {
    for (const fs::path root : {"/usr/lib/lazarus", "/usr/share/lazarus"}) {
        std::error_code ec;
        for (const auto& version : fs::directory_iterator(root, ec)) {
            fs::path units = version.path() / "lcl" / "units" / "x86_64-linux";
            if (fs::exists(units / "controls.ppu")) return version.path();
        }
    }
    return {};
}

std::string RunAndCapture(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        status = -1;
        return "cannot start: " + command;
    }
    std::array<char, 4096> buffer;
    size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
    status = ::pclose(pipe);
    return output;
}

}  // namespace

TEST(GeneratedUnits, CompileWithFreePascal) {
    const fs::path lazarus = FindLclUnits();
    ASSERT_FALSE(lazarus.empty()) << "the LCL units are missing: scripts/setup installs fp-compiler and lcl-units";

    const fs::path dir = fs::path(TAMRIX_BINARY_DIR) / "fpc-compile";
    fs::remove_all(dir);
    fs::create_directories(dir / "out");
    std::ofstream(dir / "testwin.pas") << TestUnitText();

    std::string all = "unit AllUnits;\n{$mode delphi}\ninterface\nuses ";
    const std::vector<ComponentDescription> set = CompileSet();
    for (size_t i = 0; i < set.size(); ++i) {
        CaptureStream s;
        WriteUnitText(s, set[i], [] { return std::string("12/22/26"); });
        std::ofstream(dir / (LowerCase(set[i].UnitName) + ".pas"), std::ios::binary) << FillConstants(s.Bytes);
        all += (i ? ", " : "") + set[i].UnitName;
    }
    all += ";\nimplementation\nend.\n";
    std::ofstream(dir / "allunits.pas") << all;

    const fs::path lcl = lazarus / "lcl" / "units" / "x86_64-linux";
    const std::string command = "cd '" + dir.string() + "' && fpc -Mdelphi -Cn -vewn -Fu'" + lcl.string() + "' -Fu'" +
                                (lcl / "nogui").string() + "' -Fu'" +
                                (lazarus / "components" / "lazutils" / "lib" / "x86_64-linux").string() +
                                "' -FUout allunits.pas";
    int status = 0;
    const std::string output = RunAndCapture(command, status);
    EXPECT_EQ(status, 0) << "a generated unit does not compile (units in " << dir << "):\n" << output;
}
