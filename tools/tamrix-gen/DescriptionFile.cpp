/*
 * Turns the JSON text of a component description into a checked ComponentDescription, and writes
 * such a description back as JSON. While the text is parsed, the elements of the four lists are
 * handed over one at a time, checked and stored; the remaining top-level keys are read once
 * parsing is done. Errors, those of the JSON syntax included, leave as an EDescriptionError with a
 * path, line and column. Strings are UTF-8 in the file and Windows-1252 in the description, so
 * both directions convert. The writer leaves out values that the reader fills in by itself, so the
 * two halves have to change together.
 */
#include "tools/tamrix-gen/DescriptionFile.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <unordered_map>

#include "generator/PascalNames.h"
#include "generator/UnitText.h"
#include "generator/UnitWriter.h"
#include "platform/win/CodePage.h"
#include "tools/tamrix-gen/JsonDocument.h"

EDescriptionError::EDescriptionError(std::string where, std::string message, size_t line, size_t column)
    : Exception(std::move(message)), FWhere(std::move(where)), FLine(line), FColumn(column)
{
}
EDescriptionError::~EDescriptionError() = default;

// Read also uses this as the list of allowed top-level keys, so a new key has to be added here or
// it is refused as unknown.
const std::vector<std::string_view> DescriptionKeys{
    "$schema",       "ClassName",          "UnitName",          "PalettePage",
    "AncestorClass", "EnableComments",     "CreateInitSection", "OverrideConstructor",
    "OverridePaint", "OverrideDestructor", "OverrideLoaded",    "StyleFlags",
    "Units",         "Properties",         "Messages",          "NameColumnWidth"};

namespace {

using Kind = JsonValue::TKind;

// Counted in Windows-1252 characters. The message in Text spells the number out and has to change
// with it.
constexpr size_t ShortStringLength = 255;

std::string Quoted(std::string_view text) { return "\"" + Excerpt(text) + "\""; }

// Lists words for an error message: two give "a" or "b", three give "a", "b" or "c". The last word
// is found by its position, so Words needs a size() as well as iteration.
template <typename Words>
std::string Join(const Words& words)
{
    std::string out;
    size_t i = 0;
    for (std::string_view word : words) {
        if (i)
            out += i + 1 == words.size() ? " or " : ", ";
        out += Quoted(word);
        ++i;
    }
    return out;
}

// Positions count from 0, so the third property is Properties[2].
std::string Index(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Message names are compared without trailing white space (TrimRight), so that a name written
// without the tab that one catalogue line carries still finds that line.
class DescriptionReader {
public:
    // The text and the catalogue are only referred to, so both must outlive the reader. One reader
    // serves one call of Read, which moves the finished description out.
    DescriptionReader(std::string_view text, const std::vector<CatalogueMessage>& catalogue)
        : FText(text), FCatalogue(catalogue)
    {
    }

    ComponentDescription Read();

private:
    // One object of the file: refuses unknown keys first, then reads its keys by name.
    class ObjectReader {
    public:
        // The allowed keys are needed only during construction, but the object is kept by
        // reference and must outlive this reader. An unknown key is reported at the key itself,
        // not at its value.
        ObjectReader(const DescriptionReader& r, const JsonValue& object, std::string path,
                     const std::vector<std::string_view>& allowed)
            : FReader(r), FObject(object), FPath(std::move(path))
        {
            if (!object.IsObject())
                r.Fail(object, Where(), "expected an object, found " + r.Describe(object));
            for (const JsonMember& member : object.Members)
                if (std::find(allowed.begin(), allowed.end(), member.Key) == allowed.end())
                    r.Fail(member.KeyOffset, PathOf(member.Key), "unknown key; expected one of " + Join(allowed));
        }

        std::string Where() const { return FPath.empty() ? "(top level)" : FPath; }
        // "Text" inside Units[3] becomes Units[3].Text. At the top level the path is empty and the
        // key stands alone, without a dot.
        std::string PathOf(std::string_view key) const
        {
            return FPath.empty() ? std::string(key) : FPath + "." + std::string(key);
        }
        // Gives null for an absent key, which is how callers tell an optional key that was left
        // out from one with a value. The pointer leads into the object that was passed in.
        const JsonValue* Find(std::string_view key) const
        {
            const JsonMember* member = FObject.Find(key);
            return member ? &member->Value : nullptr;
        }
        // A missing key has no place of its own in the text, so the error points at the object
        // that should hold it.
        const JsonValue& Require(std::string_view key) const
        {
            const JsonValue* value = Find(key);
            if (!value)
                FReader.Fail(FObject, Where(), "the key " + Quoted(key) + " is required");
            return *value;
        }

    private:
        const DescriptionReader& FReader;
        const JsonValue& FObject;
        std::string FPath;
    };

    // The offset becomes a line and column only here, once an error is certain. Since this never
    // returns, callers go on after a check as if the value were good, with no return or else.
    [[noreturn]] void Fail(size_t offset, const std::string& where, const std::string& message) const
    {
        const TextPlace place = PlaceOf(FText, offset);
        throw EDescriptionError(where, message, place.Line, place.Column);
    }
    [[noreturn]] void Fail(const JsonValue& value, const std::string& where, const std::string& message) const
    {
        Fail(value.Offset, where, message);
    }

    // Words a value for the "found ..." part of a message. Kinds without a case are described as
    // numbers, so a new kind that is no number needs its own case.
    std::string Describe(const JsonValue& value) const
    {
        switch (value.Kind) {
        case Kind::Null: return "null";
        case Kind::Boolean: return "a boolean";
        case Kind::String: return "the string " + Excerpt(FText, value);
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
        default: return "the number " + Excerpt(FText, value);
        }
    }

    std::string Text(const JsonValue& value, const std::string& where) const;
    std::string NonEmptyText(const JsonValue& value, const std::string& where) const;
    bool Boolean(const JsonValue& value, const std::string& where) const;
    std::string Vocabulary(const JsonValue& value, const std::string& where,
                           const std::vector<std::string_view>& words) const;
    // An absent key leaves the field as it was, so the default is whatever ComponentDescription or
    // UnitEntry starts with.
    void ReadOptional(const ObjectReader& o, std::string_view key, bool& field) const
    {
        if (const JsonValue* value = o.Find(key))
            field = Boolean(*value, o.PathOf(key));
    }
    void CheckName(const JsonValue& value, const TNameFault& fault, const std::string& where, const char* what,
                   bool qualified = false) const;
    void CheckStartsWithLetter(const JsonValue& value, const std::string& text, const std::string& where,
                               const char* what) const;

    void ReadElement(const std::string& list, size_t index, JsonValue&& element);
    void ReadStyleFlag(const std::string& where, const JsonValue& element);
    void ReadUnit(const std::string& where, size_t index, const JsonValue& element);
    void ReadProperty(const std::string& where, size_t index, const JsonValue& element);
    void ReadMessage(const std::string& where, size_t index, const JsonValue& element);

    std::string_view FText;
    const std::vector<CatalogueMessage>& FCatalogue;
    // Filled from two sides: the Read... methods add list elements during parsing, and Read sets
    // the single fields afterwards.
    ComponentDescription FDescription;
    // These tables find duplicates without searching the earlier elements. The stored index is the
    // position in the file's list and also in the matching vector of FDescription, because each
    // element either adds exactly one entry or throws.
    std::unordered_map<std::string, size_t> FPropertyNames; // upper-cased name -> index
    // Keyed by the name without trailing white space but with its letter case kept, unlike the
    // other two tables.
    std::unordered_map<std::string, size_t> FMessageNames;
    std::unordered_map<std::string, size_t> FUnitNames; // upper-cased name of a selected unit -> index
};

// Checks a string and converts it to Windows-1252. The other text readers go through here, so its
// limits hold for names, vocabulary words and descriptions alike. A tab is the one control
// character below 0x20 that passes.
std::string DescriptionReader::Text(const JsonValue& value, const std::string& where) const
{
    if (!value.IsString())
        Fail(value, where, "expected a string, found " + Describe(value));
    // Every text ends up inside one line of the unit.
    for (unsigned char c : value.Text)
        if ((c < 0x20 && c != '\t') || c == 0x7F) {
            // A line feed is shown as U+000A. The test can run on UTF-8 bytes, because the bytes
            // of a multi-byte character are 0x80 or higher and cannot look like a control
            // character.
            char code[8];
            std::snprintf(code, sizeof code, "U+%04X", c);
            Fail(value, where, std::string("expected a text without control characters, found ") + code);
        }
    std::optional<std::string> text = Utf8ToWindows1252(value.Text);
    if (!text)
        Fail(value, where, "the text holds a character outside the Windows-1252 character set");
    // Measured after the conversion, when a character is one byte: 255 letters é take 510 bytes in
    // the file and still pass.
    if (text->size() > ShortStringLength)
        Fail(value, where, "expected a text of at most 255 characters, found " + std::to_string(text->size()));
    return *text;
}

// Only a text of length zero is refused here; blanks count as content, and the checks on names
// come later.
std::string DescriptionReader::NonEmptyText(const JsonValue& value, const std::string& where) const
{
    std::string text = Text(value, where);
    if (text.empty())
        Fail(value, where, "expected a text that is not empty");
    return text;
}

bool DescriptionReader::Boolean(const JsonValue& value, const std::string& where) const
{
    if (value.Kind != Kind::Boolean)
        Fail(value, where, "expected true or false, found " + Describe(value));
    return value.Boolean;
}

// Compares the converted text exactly, so letter case and blanks count. The message lists the
// accepted words, which lets callers describe a cell's choices by passing the list alone.
std::string DescriptionReader::Vocabulary(const JsonValue& value, const std::string& where,
                                          const std::vector<std::string_view>& words) const
{
    std::string text = Text(value, where);
    if (std::find(words.begin(), words.end(), text) == words.end())
        Fail(value, where, "expected " + Join(words) + ", found " + Excerpt(FText, value));
    return text;
}

// The wizard's rule for the names of its first page: with blanks removed, a letter first.
void DescriptionReader::CheckStartsWithLetter(const JsonValue& value, const std::string& text, const std::string& where,
                                              const char* what) const
{
    // Only the copy that is tested loses its blanks; the text itself is stored as written and
    // still has to pass CheckName.
    if (!StartsWithLetter(StripChar(' ', text)))
        Fail(value, where,
             std::string("expected a ") + what + " that starts with a letter, found " + Quoted(value.Text));
}

// Words the fault that the caller has already determined, so one method serves class, unit,
// property and type names. The qualified flag changes only the message; whether a unit name and a
// dot are accepted depends on the fault function the caller chose.
void DescriptionReader::CheckName(const JsonValue& value, const TNameFault& fault, const std::string& where,
                                  const char* what, bool qualified) const
{
    switch (fault.Kind) {
    case TNameFault::NotIdentifier:
        Fail(value, where,
             std::string("expected ") + what + " that is an Object Pascal identifier (" + std::string(IdentifierRule) +
                 (qualified ? "; a unit name and a dot may stand before it" : "") + "), found " + Quoted(value.Text));
    // The cases need no break, because Fail does not return.
    case TNameFault::ReservedWord: Fail(value, where, Quoted(fault.Word) + " is a reserved word of Object Pascal");
    case TNameFault::ReservedField:
        // The field of the property is F followed by its name: "File" of a property "ile" is no name.
        Fail(value, where,
             "the field name " + Quoted(fault.Word) + " of this property is a reserved word of Object Pascal");
    case TNameFault::None: break;
    }
}

void DescriptionReader::ReadStyleFlag(const std::string& where, const JsonValue& element)
{
    // The position found in StandardStyleFlags is used as the index into FDescription.StyleFlags,
    // so the two must keep the same order and length.
    std::vector<std::string_view> names;
    for (const StyleFlagText& flag : StandardStyleFlags)
        names.push_back(flag.Name);
    std::string name = Vocabulary(element, where, names);
    auto at = std::find(names.begin(), names.end(), name) - names.begin();
    // The mark doubles as the test for duplicates, which relies on the flags being unchecked when
    // reading starts.
    if (FDescription.StyleFlags[at].Checked)
        Fail(element, where, "the flag " + Quoted(name) + " is listed twice");
    FDescription.StyleFlags[at].Checked = true;
}

// Accepts two forms: a plain string is a selected unit, while an object may also say "Selected":
// false. An object without that key is selected too.
void DescriptionReader::ReadUnit(const std::string& where, size_t index, const JsonValue& element)
{
    UnitEntry entry;
    if (element.IsString()) {
        entry = {NonEmptyText(element, where), true};
    } else {
        if (!element.IsObject())
            Fail(element, where,
                 "expected a unit name or an object with \"Text\" and \"Selected\", found " + Describe(element));
        static const std::vector<std::string_view> Keys{"Text", "Selected"};
        ObjectReader o(*this, element, where, Keys);
        entry = {NonEmptyText(o.Require("Text"), o.PathOf("Text")), true};
        ReadOptional(o, "Selected", entry.Selected);
    }
    // The compiler refuses a uses clause that names a unit twice, in any letter case.
    if (entry.Selected) {
        // Only selected units are entered in the table, so an unselected one may repeat a name.
        // The comparison uses the part UsesUnitName takes from the text, in upper case: Forms and
        // FORMS collide, and the message then explains the difference in case.
        const std::string name(UsesUnitName(entry.Text));
        auto [it, fresh] = FUnitNames.emplace(UpperCaseName(name), index);
        if (!fresh)
            Fail(element, where,
                 "the unit " + Quoted(name) + " is already selected at " + Index("Units", it->second) +
                     (UsesUnitName(FDescription.Units[it->second].Text) == name
                          ? ""
                          : " (unit names that differ only in letter case are the same unit)"));
    }
    FDescription.Units.push_back(std::move(entry));
}

// Reads one property, its cells in an order that matters: Read and Write decide whether a type is
// required, and Default decides whether a default value is allowed. Cells that are left out keep
// the initial values of PropertyEntry.
void DescriptionReader::ReadProperty(const std::string& where, size_t index, const JsonValue& element)
{
    static const std::vector<std::string_view> Keys{"Name",  "TypeName", "Published",   "Read",
                                                    "Write", "Default",  "DefaultValue"};
    static const std::vector<std::string_view> YesNo{Cell::Yes, Cell::No};
    static const std::vector<std::string_view> Access{Cell::No, Cell::Field, Cell::ProcFunc};
    static const std::vector<std::string_view> Defaults{Cell::No,         Cell::Default,     Cell::StoredFunc,
                                                        Cell::StoredTrue, Cell::StoredFalse, Cell::Disabled};
    ObjectReader o(*this, element, where, Keys);
    PropertyEntry p;
    const JsonValue& name = o.Require("Name");
    p.Name = NonEmptyText(name, o.PathOf("Name"));
    CheckName(name, PropertyNameFault(p.Name), o.PathOf("Name"), "a property name");
    if (const JsonValue* v = o.Find("Published"))
        p.Published = Vocabulary(*v, o.PathOf("Published"), YesNo);
    if (const JsonValue* v = o.Find("Read"))
        p.Read = Vocabulary(*v, o.PathOf("Read"), Access);
    if (const JsonValue* v = o.Find("Write"))
        p.Write = Vocabulary(*v, o.PathOf("Write"), Access);
    // A property without a field redeclares an inherited one, whose type the unit never names
    // but in the comment of a default constant.
    const bool redeclared = CellIs(p.Read, Cell::No) && CellIs(p.Write, Cell::No);
    // Require throws for a property with a field or method but no type, while Find gives null for
    // a redeclared one, which skips the block. A type that is given for a redeclared property is
    // still checked.
    if (const JsonValue* typeName = redeclared ? o.Find("TypeName") : &o.Require("TypeName")) {
        p.TypeName = NonEmptyText(*typeName, o.PathOf("TypeName"));
        CheckName(*typeName, TypeNameFault(p.TypeName), o.PathOf("TypeName"), "a type name", true);
    }
    if (const JsonValue* v = o.Find("Default"))
        p.Default = Vocabulary(*v, o.PathOf("Default"), Defaults);
    if (const JsonValue* v = o.Find("DefaultValue")) {
        p.DefaultValue = NonEmptyText(*v, o.PathOf("DefaultValue"));
        // Tested after Default has been read, wherever the two keys stand in the file.
        if (p.Default != Cell::Default)
            Fail(*v, o.PathOf("DefaultValue"),
                 "a default value needs \"Default\": \"Default\", which declares the constant it fills");
    }
    // Object Pascal ignores letter case, so Caption and CAPTION are one name. The hint about
    // letter case is added only if the two spellings differ.
    auto [it, fresh] = FPropertyNames.emplace(UpperCaseName(p.Name), index);
    if (!fresh)
        Fail(name, o.PathOf("Name"),
             "the property " + Quoted(name.Text) + " is already named by " + Index("Properties", it->second) +
                 (FDescription.Properties[it->second].Name == p.Name ? ""
                                                                     : " (names that differ only in letter case are "
                                                                       "the same name)"));
    FDescription.Properties.push_back(std::move(p));
}

// A plain string has to name a message of the catalogue. An object may do so too, or declare a
// message of its own, for which a description is then required. Both forms end in the same check
// for duplicates.
void DescriptionReader::ReadMessage(const std::string& where, size_t index, const JsonValue& element)
{
    // Letter case counts here. The result points into the catalogue, so callers can take over its
    // own spelling, trailing white space included.
    auto findInCatalogue = [&](std::string_view name) -> const CatalogueMessage* {
        for (const CatalogueMessage& m : FCatalogue)
            if (TrimRight(m.Name) == TrimRight(name))
                return &m;
        return nullptr;
    };
    // The catalogue's name of a message written in other letters: "; did you mean ..."
    auto nearMiss = [&](std::string_view name) -> std::string {
        for (const CatalogueMessage& m : FCatalogue)
            if (UpperCaseName(TrimRight(m.Name)) == UpperCaseName(TrimRight(name)))
                return "; did you mean " + Quoted(TrimRight(m.Name)) + "? (the catalogue's names match exactly)";
        return {};
    };
    MessageEntry m;
    // The default for both forms; only an object can change it.
    m.Override = Cell::Yes;
    // These two follow the place where the name stands, the element itself or its "Name" key, so
    // that the duplicate error below points at the name in either form.
    std::string namePath = where;
    const JsonValue* nameValue = &element;
    if (element.IsString()) {
        std::string name = NonEmptyText(element, where);
        const CatalogueMessage* known = findInCatalogue(name);
        if (!known) {
            // With a near miss the likely mistake is letter case, so the hint replaces the advice
            // to declare a message of one's own.
            const std::string hint = nearMiss(name);
            Fail(element, where,
                 "expected a message of the catalogue (tamrix-gen --list-messages), found " + Quoted(element.Text) +
                     (hint.empty() ? "; a message of your own is declared with its \"Description\": {\"Name\": " +
                                         Quoted(element.Text) + ", \"Description\": \"...\"}"
                                   : hint));
        }
        m.Name = known->Name;
        m.Description = known->Description;
    } else {
        if (!element.IsObject())
            Fail(element, where, "expected a message name or an object with \"Name\", found " + Describe(element));
        static const std::vector<std::string_view> Keys{"Name", "Override", "Description"};
        ObjectReader o(*this, element, where, Keys);
        namePath = o.PathOf("Name");
        nameValue = &o.Require("Name");
        std::string name = NonEmptyText(*nameValue, namePath);
        const CatalogueMessage* known = findInCatalogue(name);
        // A known message takes the catalogue's spelling, and its name skips the identifier checks
        // below; those are for names that come from the file.
        m.Name = known ? known->Name : name;
        if (!known) {
            if (!IsValidIdent(name) || !StartsWithLetter(name))
                Fail(*nameValue, namePath,
                     "expected a message constant (letters, digits and underscores, starting with a letter), found " +
                         Quoted(nameValue->Text));
            if (IsReservedWord(name))
                Fail(*nameValue, namePath, Quoted(name) + " is a reserved word of Object Pascal");
        }
        if (const JsonValue* v = o.Find("Override"))
            m.Override = Vocabulary(*v, o.PathOf("Override"), {Cell::Yes, Cell::No});
        if (const JsonValue* v = o.Find("Description")) {
            // Text rather than NonEmptyText, so an empty description is accepted. A closing brace
            // inside it would end the Pascal comment early.
            m.Description = Text(*v, o.PathOf("Description"));
            // The description becomes a brace comment in the unit.
            if (m.Description.find_first_of("{}") != std::string::npos)
                Fail(*v, o.PathOf("Description"), "expected a description without curly braces");
        } else if (known) {
            // Without a description of its own, a known message gets the catalogue's, the same as
            // in the plain string form.
            m.Description = known->Description;
        } else {
            Fail(element, where,
                 "the key \"Description\" is required for a message that is not in the catalogue: it declares a "
                 "message of your own" +
                     nearMiss(m.Name));
        }
    }
    // The trimmed name is the key, so a name with and without a trailing tab is one message. Names
    // that differ in letter case stay two messages here.
    auto [it, fresh] = FMessageNames.emplace(std::string(TrimRight(m.Name)), index);
    if (!fresh)
        Fail(*nameValue, namePath,
             "the message " + Quoted(TrimRight(m.Name)) + " is already listed at " + Index("Messages", it->second));
    FDescription.Messages.push_back(std::move(m));
}

// Called by the parser for each element of the lists named in Read. Whatever is not matched is
// read as a message, so a list added there needs a branch here.
void DescriptionReader::ReadElement(const std::string& list, size_t index, JsonValue&& element)
{
    const std::string where = Index(list, index);
    if (list == "StyleFlags")
        ReadStyleFlag(where, element);
    else if (list == "Units")
        ReadUnit(where, index, element);
    else if (list == "Properties")
        ReadProperty(where, index, element);
    else
        ReadMessage(where, index, element);
}

// Takes the longest name plus 8, with at least 8 for the name, so the result is never below 16. If
// the longest name has 20 characters, the width is 28. The whole catalogue counts, not just the
// chosen messages, so choosing other catalogue messages leaves the width alone.
int16_t DefaultNameColumnWidth(const ComponentDescription& d, const std::vector<CatalogueMessage>& catalogue)
{
    size_t longest = 8;
    for (const PropertyEntry& p : d.Properties)
        longest = std::max(longest, p.Name.size());
    for (const CatalogueMessage& m : catalogue)
        longest = std::max(longest, m.Name.size());
    for (const MessageEntry& m : d.Messages)
        longest = std::max(longest, m.Name.size());
    return static_cast<int16_t>(longest + 8);
}

// Parses first, then reads the single keys. A bad list element is therefore reported before a
// missing ClassName, even if both are wrong.
ComponentDescription DescriptionReader::Read()
{
    static const std::vector<std::string_view> Lists{"StyleFlags", "Units", "Properties", "Messages"};
    JsonValue document;
    try {
        document = ReadJsonDocument(FText, Lists, [this](const std::string& list, size_t index, JsonValue&& element) {
            ReadElement(list, index, std::move(element));
        });
    } catch (const EJsonError& e) {
        // Gives syntax errors the same exception type and the same line and column as errors of
        // content, so callers handle one kind. The exceptions ReadElement throws are of another
        // type and are not caught here.
        Fail(e.Offset(), e.Path(), e.Message());
    }

    // The empty path marks the top level. Misspelled keys are refused here, after the lists have
    // been read.
    ObjectReader o(*this, document, "", DescriptionKeys);
    ComponentDescription& d = FDescription;

    if (const JsonValue* v = o.Find("$schema"))
        Text(*v, "$schema"); // for editors; the unit does not show it

    const JsonValue& className = o.Require("ClassName");
    d.ClassName = Text(className, "ClassName");
    CheckStartsWithLetter(className, d.ClassName, "ClassName", "class name");
    CheckName(className, IdentifierFault(d.ClassName), "ClassName", "a class name");

    const JsonValue& unitName = o.Require("UnitName");
    d.UnitName = Text(unitName, "UnitName");
    // Eight characters is the limit: Buttons1 passes, Buttons10 has nine and is refused.
    if (d.UnitName.empty() || d.UnitName.size() > 8)
        Fail(unitName, "UnitName", "expected 1 to 8 characters, found " + std::to_string(d.UnitName.size()));
    // CheckStartsWithLetter removes blanks before it looks, so a blank gets its own message before
    // that.
    if (d.UnitName.find(' ') != std::string::npos)
        Fail(unitName, "UnitName", "expected a unit name without blanks, found " + Quoted(unitName.Text));
    CheckStartsWithLetter(unitName, d.UnitName, "UnitName", "unit name");
    CheckName(unitName, IdentifierFault(d.UnitName), "UnitName", "a unit name");

    if (const JsonValue* v = o.Find("PalettePage"))
        d.PalettePage = Text(*v, "PalettePage");
    const JsonValue& ancestor = o.Require("AncestorClass");
    d.AncestorClass = NonEmptyText(ancestor, "AncestorClass");
    // The ancestor may carry a unit name and a dot, unlike the class name above.
    CheckName(ancestor, QualifiedIdentifierFault(d.AncestorClass), "AncestorClass", "a class name", true);

    ReadOptional(o, "EnableComments", d.EnableComments);
    ReadOptional(o, "CreateInitSection", d.CreateInitSection);
    ReadOptional(o, "OverrideConstructor", d.OverrideConstructor);
    ReadOptional(o, "OverridePaint", d.OverridePaint);
    ReadOptional(o, "OverrideDestructor", d.OverrideDestructor);
    ReadOptional(o, "OverrideLoaded", d.OverrideLoaded);

    // The lists were read element by element while the file was parsed.
    for (std::string_view list : Lists)
        if (const JsonValue* v = o.Find(list); v && !v->IsArray())
            Fail(*v, std::string(list), "expected an array, found " + Describe(*v));

    if (const JsonValue* v = o.Find("NameColumnWidth")) {
        // A whole number may arrive as either of two kinds, so both are tested. 0 and 255 are
        // accepted; 256, -1 and a number of another kind are refused.
        const bool inRange = (v->Kind == Kind::Unsigned && v->Unsigned <= 255) ||
                             (v->Kind == Kind::Integer && v->Integer >= 0 && v->Integer <= 255);
        if (!inRange)
            Fail(*v, "NameColumnWidth", "expected an integer from 0 to 255, found " + Excerpt(FText, *v));
        d.NameColumnWidth = static_cast<int16_t>(v->Kind == Kind::Unsigned ? v->Unsigned : v->Integer);
    } else {
        // Needs the properties and messages in place, which they are because the parse above has
        // already stored them.
        d.NameColumnWidth = DefaultNameColumnWidth(d, FCatalogue);
    }
    // d is a reference to a member, so a plain return would copy the whole description.
    return std::move(d);
}

} // namespace

ComponentDescription ReadDescription(std::string_view text, const std::vector<CatalogueMessage>& catalogue)
{
    // A fresh reader for each call starts with an empty description and empty duplicate tables.
    return DescriptionReader(text, catalogue).Read();
}

namespace {

// A JSON string of a Windows-1252 text.
std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    // Converted first and escaped byte by byte afterwards. This cannot split a character, because
    // the bytes of a multi-byte UTF-8 character are never a quote, a backslash or a control code.
    // The text a\b is written as "a\\b".
    for (char c : Windows1252ToUtf8(text)) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            out += "\\t";
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            char code[8];
            // Six characters and the closing zero, which fit the buffer of 8.
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned char>(c));
            out += code;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string JsonBoolean(bool value) { return value ? "true" : "false"; }

// Leaves out an empty type, an empty default value, Published when it is yes and Default when it
// is no. ReadProperty gives an absent cell the initial value of PropertyEntry, so those initial
// values and the omissions here have to agree.
std::string PropertyObject(const PropertyEntry& p)
{
    std::string out = "{\"Name\": " + JsonString(p.Name);
    if (!p.TypeName.empty())
        out += ", \"TypeName\": " + JsonString(p.TypeName);
    if (!CellIs(p.Published, Cell::Yes))
        out += ", \"Published\": " + JsonString(p.Published);
    out += ", \"Read\": " + JsonString(p.Read) + ", \"Write\": " + JsonString(p.Write);
    if (!CellIs(p.Default, Cell::No))
        out += ", \"Default\": " + JsonString(p.Default);
    if (!p.DefaultValue.empty())
        out += ", \"DefaultValue\": " + JsonString(p.DefaultValue);
    return out + "}";
}

// Picks the shortest form that ReadMessage turns back into the same message: the bare name if
// possible, otherwise an object with just the keys that differ from its defaults.
std::string MessageValue(const MessageEntry& m, bool comments, const std::vector<CatalogueMessage>& catalogue)
{
    const CatalogueMessage* known = nullptr;
    for (const CatalogueMessage& c : catalogue)
        if (TrimRight(c.Name) == TrimRight(m.Name))
            known = &c;
    // A message outside the catalogue needs its description, since ReadMessage refuses it without
    // one. For a known message, a changed text is written only when comments are on; with comments
    // off it is dropped, and reading the file gives the catalogue's text.
    const bool ownDescription = comments ? !known || known->Description != m.Description : !known;
    // A bare name is read as overridden, so a message that is not overridden needs the object
    // form.
    if (!ownDescription && IsOverridden(m))
        return JsonString(m.Name);
    std::string out = "{\"Name\": " + JsonString(m.Name);
    if (!IsOverridden(m))
        out += ", \"Override\": " + JsonString(m.Override);
    if (ownDescription)
        out += ", \"Description\": " + JsonString(m.Description);
    return out + "}";
}

// Puts each item on its own line, indented by four blanks, with the closing bracket under the key.
// Format has to return a std::string, because the separator in front of it is a plain character
// pointer.
template <typename Items, typename Format>
std::string JsonList(const Items& items, Format format)
{
    if (items.empty())
        return "[]";
    std::string out = "[";
    // The first item gets no comma; from the second on the separator brings one.
    const char* separator = "\n    ";
    for (const auto& item : items) {
        out += separator + format(item);
        separator = ",\n    ";
    }
    return out + "\n  ]";
}

} // namespace

// Writes the keys in the order of DescriptionKeys, without $schema. Style flags share one line,
// while the other lists take a line for each item.
std::string DescriptionFileText(const ComponentDescription& d, const std::vector<CatalogueMessage>& catalogue)
{
    std::vector<std::string> flags;
    // Only checked flags are written; one that is missing from the list is read back as unchecked.
    for (const StyleFlag& flag : d.StyleFlags)
        if (flag.Checked)
            flags.push_back(JsonString(flag.Name));
    std::string flagList = "[";
    for (size_t i = 0; i < flags.size(); ++i)
        flagList += (i ? ", " : "") + flags[i];
    flagList += "]";
    auto unit = [](const UnitEntry& u) {
        // The two forms mirror ReadUnit: a plain string for a selected unit, an object for one
        // that is not.
        return u.Selected ? JsonString(u.Text) : "{\"Text\": " + JsonString(u.Text) + ", \"Selected\": false}";
    };
    // NameColumnWidth is written even if it was computed, so reading the file uses this number and
    // does not measure the names again.
    return "{\n"
           "  \"ClassName\": " +
           JsonString(d.ClassName) +
           ",\n"
           "  \"UnitName\": " +
           JsonString(d.UnitName) +
           ",\n"
           "  \"PalettePage\": " +
           JsonString(d.PalettePage) +
           ",\n"
           "  \"AncestorClass\": " +
           JsonString(d.AncestorClass) +
           ",\n"
           "  \"EnableComments\": " +
           JsonBoolean(d.EnableComments) +
           ",\n"
           "  \"CreateInitSection\": " +
           JsonBoolean(d.CreateInitSection) +
           ",\n"
           "  \"OverrideConstructor\": " +
           JsonBoolean(d.OverrideConstructor) +
           ",\n"
           "  \"OverridePaint\": " +
           JsonBoolean(d.OverridePaint) +
           ",\n"
           "  \"OverrideDestructor\": " +
           JsonBoolean(d.OverrideDestructor) +
           ",\n"
           "  \"OverrideLoaded\": " +
           JsonBoolean(d.OverrideLoaded) +
           ",\n"
           "  \"StyleFlags\": " +
           flagList +
           ",\n"
           "  \"Units\": " +
           JsonList(d.Units, unit) +
           ",\n"
           "  \"Properties\": " +
           JsonList(d.Properties, PropertyObject) +
           ",\n"
           "  \"Messages\": " +
           JsonList(d.Messages, [&](const MessageEntry& m) { return MessageValue(m, d.EnableComments, catalogue); }) +
           ",\n"
           "  \"NameColumnWidth\": " +
           std::to_string(d.NameColumnWidth) +
           "\n"
           "}\n";
}
