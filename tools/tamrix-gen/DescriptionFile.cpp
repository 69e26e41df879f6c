#include "tools/tamrix-gen/DescriptionFile.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "platform/win/CodePage.h"

using nlohmann::json;

EDescriptionError::EDescriptionError(std::string where, std::string message)
    : Exception(std::move(message)), FWhere(std::move(where)) {}
EDescriptionError::~EDescriptionError() = default;

namespace {

constexpr size_t ShortStringLength = 255;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string Describe(const json& value) {
    switch (value.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return "a boolean";
        case json::value_t::string: return "the string " + value.dump();
        case json::value_t::array: return "an array";
        case json::value_t::object: return "an object";
        default: return "a number";
    }
}

template <typename Words>
std::string Join(const Words& words) {
    std::string out;
    size_t i = 0;
    for (std::string_view word : words) {
        if (i) out += i + 1 == words.size() ? " or " : ", ";
        out += Quoted(word);
        ++i;
    }
    return out;
}

// One object of the file: refuses unknown keys first, then reads its keys by name.
class ObjectReader {
public:
    ObjectReader(const json& object, std::string path, std::initializer_list<std::string_view> allowed)
        : FObject(object), FPath(std::move(path)) {
        if (!object.is_object()) throw EDescriptionError(Where(), "expected an object, found " + Describe(object));
        for (const auto& [key, value] : object.items())
            if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
                throw EDescriptionError(PathOf(key), "unknown key; expected one of " + Join(allowed));
    }

    std::string Where() const { return FPath.empty() ? "(top level)" : FPath; }
    std::string PathOf(std::string_view key) const { return FPath.empty() ? std::string(key) : FPath + "." + std::string(key); }

    const json* Find(std::string_view key) const {
        auto it = FObject.find(key);
        return it == FObject.end() ? nullptr : &*it;
    }

    const json& Require(std::string_view key) const {
        const json* value = Find(key);
        if (!value) throw EDescriptionError(Where(), "the key " + Quoted(key) + " is required");
        return *value;
    }

private:
    const json& FObject;
    std::string FPath;
};

std::string Text(const json& value, const std::string& where) {
    if (!value.is_string()) throw EDescriptionError(where, "expected a string, found " + Describe(value));
    std::optional<std::string> text = Utf8ToWindows1252(value.get_ref<const std::string&>());
    if (!text) throw EDescriptionError(where, "the text holds a character outside the Windows-1252 character set");
    if (text->size() > ShortStringLength)
        throw EDescriptionError(where, "expected a text of at most 255 characters, found " + std::to_string(text->size()));
    return *text;
}

std::string NonEmptyText(const json& value, const std::string& where) {
    std::string text = Text(value, where);
    if (text.empty()) throw EDescriptionError(where, "expected a text that is not empty");
    return text;
}

bool Boolean(const json& value, const std::string& where) {
    if (!value.is_boolean()) throw EDescriptionError(where, "expected true or false, found " + Describe(value));
    return value.get<bool>();
}

const json& Array(const json& value, const std::string& where) {
    if (!value.is_array()) throw EDescriptionError(where, "expected an array, found " + Describe(value));
    return value;
}

std::string Vocabulary(const json& value, const std::string& where, const std::vector<std::string_view>& words) {
    std::string text = Text(value, where);
    if (std::find(words.begin(), words.end(), text) == words.end())
        throw EDescriptionError(where, "expected " + Join(words) + ", found " + value.dump());
    return text;
}

void ReadOptional(const ObjectReader& o, std::string_view key, bool& field) {
    if (const json* value = o.Find(key)) field = Boolean(*value, o.PathOf(key));
}

void CheckName(const std::string& text, const std::string& where, const char* what) {
    if (!StartsWithLetter(StripChar(' ', text)))
        throw EDescriptionError(where, std::string("expected a ") + what + " that starts with a letter, found " + Quoted(text));
}

std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

std::vector<UnitEntry> ReadUnits(const json& value, const std::string& path) {
    std::vector<UnitEntry> units;
    const json& list = Array(value, path);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Index(path, i);
        if (list[i].is_string()) {
            units.push_back({NonEmptyText(list[i], where), true});
            continue;
        }
        if (!list[i].is_object())
            throw EDescriptionError(where, "expected a unit name or an object with \"Text\" and \"Selected\", found " +
                                               Describe(list[i]));
        ObjectReader o(list[i], where, {"Text", "Selected"});
        UnitEntry entry{NonEmptyText(o.Require("Text"), o.PathOf("Text")), true};
        ReadOptional(o, "Selected", entry.Selected);
        units.push_back(entry);
    }
    return units;
}

std::vector<PropertyEntry> ReadProperties(const json& value, const std::string& path) {
    static const std::vector<std::string_view> YesNo{Cell::Yes, Cell::No};
    static const std::vector<std::string_view> Access{Cell::No, Cell::Field, Cell::ProcFunc};
    static const std::vector<std::string_view> Defaults{Cell::No,        Cell::Default,     Cell::StoredFunc,
                                                        Cell::StoredTrue, Cell::StoredFalse, Cell::Disabled};
    std::vector<PropertyEntry> properties;
    std::map<std::string, size_t> seen;  // upper-cased name -> index
    const json& list = Array(value, path);
    for (size_t i = 0; i < list.size(); ++i) {
        ObjectReader o(list[i], Index(path, i), {"Name", "TypeName", "Published", "Read", "Write", "Default"});
        PropertyEntry p;
        p.Name = NonEmptyText(o.Require("Name"), o.PathOf("Name"));
        p.TypeName = NonEmptyText(o.Require("TypeName"), o.PathOf("TypeName"));
        if (const json* v = o.Find("Published")) p.Published = Vocabulary(*v, o.PathOf("Published"), YesNo);
        if (const json* v = o.Find("Read")) p.Read = Vocabulary(*v, o.PathOf("Read"), Access);
        if (const json* v = o.Find("Write")) p.Write = Vocabulary(*v, o.PathOf("Write"), Access);
        if (const json* v = o.Find("Default")) p.Default = Vocabulary(*v, o.PathOf("Default"), Defaults);
        auto [it, fresh] = seen.emplace(UpperCaseName(p.Name), i);
        if (!fresh)
            throw EDescriptionError(o.PathOf("Name"), "the property " + Quoted(p.Name) + " is already named by " +
                                                          Index(path, it->second) + " (names differ in more than letter case)");
        properties.push_back(std::move(p));
    }
    return properties;
}

// Message names are compared without trailing white space, so that a name written without the
// tab that one catalogue line carries still finds that line.
std::string_view TrimRight(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

const CatalogueMessage* FindMessage(const std::vector<CatalogueMessage>& catalogue, std::string_view name) {
    for (const CatalogueMessage& m : catalogue)
        if (TrimRight(m.Name) == TrimRight(name)) return &m;
    return nullptr;
}

bool IsMessageIdentifier(std::string_view name) {
    if (name.empty() || !StartsWithLetter(name)) return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

std::vector<MessageEntry> ReadMessages(const json& value, const std::string& path,
                                       const std::vector<CatalogueMessage>& catalogue) {
    std::vector<MessageEntry> messages;
    std::map<std::string, size_t, std::less<>> seen;
    const json& list = Array(value, path);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Index(path, i);
        MessageEntry m;
        m.Override = Cell::Yes;
        std::string namePath = where;
        const CatalogueMessage* known = nullptr;
        if (list[i].is_string()) {
            std::string name = NonEmptyText(list[i], where);
            known = FindMessage(catalogue, name);
            if (!known) throw EDescriptionError(where, "expected a message of the catalogue, found " + Quoted(name));
            m.Name = known->Name;
            m.Description = known->Description;
        } else {
            if (!list[i].is_object())
                throw EDescriptionError(where, "expected a message name or an object with \"Name\", found " +
                                                   Describe(list[i]));
            ObjectReader o(list[i], where, {"Name", "Override", "Description"});
            namePath = o.PathOf("Name");
            std::string name = NonEmptyText(o.Require("Name"), namePath);
            known = FindMessage(catalogue, name);
            m.Name = known ? known->Name : name;
            if (!known && !IsMessageIdentifier(name))
                throw EDescriptionError(namePath, "expected a message constant (letters, digits and underscores, "
                                                  "starting with a letter), found " + Quoted(name));
            if (const json* v = o.Find("Override"))
                m.Override = Vocabulary(*v, o.PathOf("Override"), {Cell::Yes, Cell::No});
            if (const json* v = o.Find("Description")) {
                m.Description = Text(*v, o.PathOf("Description"));
                // The description becomes a brace comment in the unit.
                if (m.Description.find_first_of("{}") != std::string::npos)
                    throw EDescriptionError(o.PathOf("Description"), "expected a description without curly braces");
            } else if (known) {
                m.Description = known->Description;
            } else {
                throw EDescriptionError(where, "the key \"Description\" is required for a message that is not in "
                                               "the catalogue");
            }
        }
        auto [it, fresh] = seen.emplace(std::string(TrimRight(m.Name)), i);
        if (!fresh)
            throw EDescriptionError(namePath, "the message " + Quoted(TrimRight(m.Name)) + " is already listed at " +
                                                  Index(path, it->second));
        messages.push_back(std::move(m));
    }
    return messages;
}

void ReadStyleFlags(const json& value, const std::string& path, ComponentDescription& d) {
    const json& list = Array(value, path);
    std::vector<std::string_view> names;
    for (const StyleFlagText& flag : StandardStyleFlags) names.push_back(flag.Name);
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string where = Index(path, i);
        std::string name = Vocabulary(list[i], where, names);
        auto at = std::find(names.begin(), names.end(), name) - names.begin();
        if (d.StyleFlags[at].Checked) throw EDescriptionError(where, "the flag " + Quoted(name) + " is listed twice");
        d.StyleFlags[at].Checked = true;
    }
}

int16_t DefaultNameColumnWidth(const ComponentDescription& d, const std::vector<CatalogueMessage>& catalogue) {
    size_t longest = 8;
    for (const PropertyEntry& p : d.Properties) longest = std::max(longest, p.Name.size());
    for (const CatalogueMessage& m : catalogue) longest = std::max(longest, m.Name.size());
    for (const MessageEntry& m : d.Messages) longest = std::max(longest, m.Name.size());
    return static_cast<int16_t>(longest + 8);
}

// Parse errors carry a byte offset; people look for lines and columns.
std::string LineAndColumn(std::string_view text, size_t byte) {
    byte = std::min(byte, text.size());
    size_t line = 1, column = 1;
    for (size_t i = 0; i + 1 < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Where the parser stands, to name the place of a key given twice.
struct ParseFrame {
    bool Object = false;
    std::string Key;
    long Index = -1;
    std::set<std::string> Keys;
};

std::string PathOf(const std::vector<ParseFrame>& frames) {
    std::string path;
    for (const ParseFrame& frame : frames) {
        if (frame.Object) {
            if (frame.Key.empty()) continue;
            if (!path.empty()) path += '.';
            path += frame.Key;
        } else if (frame.Index >= 0) {
            path += "[" + std::to_string(frame.Index) + "]";
        }
    }
    return path;
}

json Parse(std::string_view text) {
    std::vector<ParseFrame> frames;
    std::string duplicate;
    auto callback = [&](int, json::parse_event_t event, json& parsed) {
        using E = json::parse_event_t;
        bool opens = event == E::object_start || event == E::array_start;
        if ((opens || event == E::value) && !frames.empty() && !frames.back().Object) ++frames.back().Index;
        if (opens) frames.push_back({event == E::object_start, "", -1, {}});
        if ((event == E::object_end || event == E::array_end) && !frames.empty()) frames.pop_back();
        if (event == E::key && !frames.empty()) {
            frames.back().Key = parsed.get<std::string>();
            if (!frames.back().Keys.insert(frames.back().Key).second && duplicate.empty()) duplicate = PathOf(frames);
        }
        return true;
    };
    json document;
    try {
        document = json::parse(text.begin(), text.end(), callback, true, true);
    } catch (const json::parse_error& e) {
        std::string what = e.what();
        if (auto at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        throw EDescriptionError(LineAndColumn(text, e.byte), "not valid JSON: " + what);
    }
    if (!duplicate.empty()) throw EDescriptionError(duplicate, "this key is given twice in one object");
    return document;
}

}  // namespace

ComponentDescription ReadDescription(std::string_view text, const std::vector<CatalogueMessage>& catalogue) {
    json document = Parse(text);
    ObjectReader o(document, "",
                   {"ClassName", "UnitName", "PalettePage", "AncestorClass", "EnableComments", "CreateInitSection",
                    "OverrideConstructor", "OverridePaint", "OverrideDestructor", "OverrideLoaded", "StyleFlags",
                    "Units", "Properties", "Messages", "NameColumnWidth"});
    ComponentDescription d;

    d.ClassName = Text(o.Require("ClassName"), "ClassName");
    CheckName(d.ClassName, "ClassName", "class name");

    d.UnitName = Text(o.Require("UnitName"), "UnitName");
    if (d.UnitName.empty() || d.UnitName.size() > 8)
        throw EDescriptionError("UnitName", "expected 1 to 8 characters, found " + std::to_string(d.UnitName.size()));
    if (d.UnitName.find(' ') != std::string::npos)
        throw EDescriptionError("UnitName", "expected a unit name without blanks, found " + Quoted(d.UnitName));
    CheckName(d.UnitName, "UnitName", "unit name");

    if (const json* v = o.Find("PalettePage")) d.PalettePage = Text(*v, "PalettePage");
    d.AncestorClass = NonEmptyText(o.Require("AncestorClass"), "AncestorClass");

    ReadOptional(o, "EnableComments", d.EnableComments);
    ReadOptional(o, "CreateInitSection", d.CreateInitSection);
    ReadOptional(o, "OverrideConstructor", d.OverrideConstructor);
    ReadOptional(o, "OverridePaint", d.OverridePaint);
    ReadOptional(o, "OverrideDestructor", d.OverrideDestructor);
    ReadOptional(o, "OverrideLoaded", d.OverrideLoaded);

    if (const json* v = o.Find("StyleFlags")) ReadStyleFlags(*v, "StyleFlags", d);
    if (const json* v = o.Find("Units")) d.Units = ReadUnits(*v, "Units");
    if (const json* v = o.Find("Properties")) d.Properties = ReadProperties(*v, "Properties");
    if (const json* v = o.Find("Messages")) d.Messages = ReadMessages(*v, "Messages", catalogue);

    if (const json* v = o.Find("NameColumnWidth")) {
        if (!v->is_number_integer() || v->get<int64_t>() < 0 || v->get<int64_t>() > 255)
            throw EDescriptionError("NameColumnWidth", "expected an integer from 0 to 255, found " + v->dump());
        d.NameColumnWidth = static_cast<int16_t>(v->get<int64_t>());
    } else {
        d.NameColumnWidth = DefaultNameColumnWidth(d, catalogue);
    }

    return d;
}
