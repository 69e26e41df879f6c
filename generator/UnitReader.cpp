/*
 * Turns the text of a generated unit back into its description by proposing and checking. The Read
 * methods go through the banner, the uses clause, the constants, the class and the implementation,
 * and collect proposed properties and messages along with evidence of the name column's width.
 * Verified then has the writer produce a unit from these proposals and keeps those whose lines
 * come out exactly the same; Read takes the width that saves the most. The constants must be read
 * before the class, and the class before the implementation. The lines are views, so the text must
 * outlive the reader.
 */
#include "generator/UnitReader.h"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <unordered_map>
#include <unordered_set>

#include "generator/UnitLines.h"
#include "generator/UnitText.h"
#include "generator/UnitWriter.h"

ENotAGeneratedUnit::~ENotAGeneratedUnit() = default;

namespace {

using Line = std::string_view;
// The greatest size_t, so it stands for "not found" and also gives way to any real length in a
// std::min.
constexpr size_t None = std::numeric_limits<size_t>::max();

using namespace UnitLines;

// Blank lines are kept, because they end the uses and constant lists. Even an empty text gives one
// line, and a text ending in a line feed gives a last empty one.
std::vector<Line> LinesOf(std::string_view text)
{
    std::vector<Line> lines;
    for (;;) {
        const size_t end = text.find('\n');
        Line line = text.substr(0, end);
        // A carriage return is part of a break only before a line feed; at the very end of the
        // text it stays in the line.
        if (end != std::string_view::npos && line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos)
            return lines;
        text.remove_prefix(end + 1);
    }
}

// Shortens the line only on success, so calls can be chained with &&. When a later link of the
// chain fails, the earlier cuts remain, and the line must be fetched again before it is tried for
// another form.
bool Cut(Line& line, std::string_view prefix)
{
    if (!line.starts_with(prefix))
        return false;
    line.remove_prefix(prefix.size());
    return true;
}

bool CutEnd(Line& line, std::string_view suffix)
{
    if (!line.ends_with(suffix))
        return false;
    line.remove_suffix(suffix.size());
    return true;
}

template <typename... Pieces>
bool CutEnd(Line& line, std::string_view first, const Pieces&... rest)
{
    // Joined first and cut as one, so either the whole ending goes or nothing does.
    std::string suffix(first);
    ((suffix += rest), ...);
    return CutEnd(line, std::string_view(suffix));
}

size_t CutBlanks(Line& line)
{
    // In a line of blanks alone nothing is found, and the min makes the cut take the whole line.
    const size_t n = std::min(line.find_first_not_of(' '), line.size());
    line.remove_prefix(n);
    return n;
}

// The text up to the first blank.
Line CutWord(Line& line)
{
    const Line word = line.substr(0, line.find(' '));
    line.remove_prefix(word.size());
    return word;
}

// What the padding of names says about the name column: a padded name tells the width, an
// unpadded one only that the width is no more than its length.
struct WidthEvidence {
    std::map<size_t, size_t> Exact; // width -> lines padded to it
    size_t AtMost = None;

    // blanks: those after the name that FitToWidth put there.
    void Padded(size_t nameLength, size_t blanks)
    {
        // A name of 9 with 23 blanks is one vote for width 32; a name of 40 without blanks only
        // says that the width is at most 40. Sums beyond int16_t are ignored, because the width is
        // stored in that type and the cast would change them.
        if (blanks == 0)
            AtMost = std::min(AtMost, nameLength);
        else if (nameLength + blanks <= static_cast<size_t>(std::numeric_limits<int16_t>::max()))
            ++Exact[nameLength + blanks];
    }
};

// Where nothing is padded, the customary column, or the largest one that pads nothing.
int16_t UnpaddedWidth(size_t atMost) { return static_cast<int16_t>(std::min<size_t>(atMost, 32)); }

// A proposal of the lines: an entry, and the line that the writer must write for it to stand.
struct ProposedConstant {
    // Value and TypeName are cut out of the line; Text is the line as a whole, for comparison with
    // the written unit.
    Line Value, TypeName, Text;
};
struct ProposedProperty {
    PropertyEntry Entry;
    Line Declaration;
    // Points into a vector of FConstants, which must therefore not grow any more once the
    // published part is read.
    const ProposedConstant* Constant = nullptr; // its default constant's line, when there is one
};
struct ProposedMessage {
    MessageEntry Entry;
    Line Declaration;
    bool Commented = false; // a comment stands before the declaration
};

// Serves one text and one call of Read, which moves the result out.
class UnitReader {
public:
    explicit UnitReader(std::string_view text) : FLines(LinesOf(text)) {}

    DescribedUnit Read();

private:
    // Compares whole lines within from up to, but not including, to; an empty range gives None,
    // which is how a part the class lacks is handled.
    size_t Find(Line line, size_t from, size_t to) const
    {
        for (size_t i = from; i < to; ++i)
            if (FLines[i] == line)
                return i;
        return None;
    }

    void ReadBanner();
    void ReadUses(size_t from, size_t to);
    void ReadConstants(size_t from, size_t to);
    size_t ReadClass(size_t classLine);
    void ReadPrivatePart(size_t from, size_t to);
    void ReadPublishedPart(size_t from, size_t to);
    void ReadImplementation(size_t from);
    void ReadControlStyle(size_t from);

    // The description with the proposals that the writer, with this width, writes line for line.
    ComponentDescription Verified(int16_t width, size_t& standing) const;
    void Normalise(ComponentDescription& d) const;

    std::vector<Line> FLines;
    ComponentDescription FBase; // what stands outside the lists
    DescribedUnit FResult;
    size_t FBannerStart = None, FBannerEnd = None;
    std::vector<ProposedProperty> FProperties;
    std::vector<ProposedMessage> FMessages;
    // By property name, in their order: the second property of a name has the second constant.
    std::unordered_map<Line, std::vector<ProposedConstant>> FConstants;
    WidthEvidence FWidth;
    // Set by the first generated comment that is recognised; it becomes EnableComments.
    bool FComments = false;
    // The lines of the implementation, each where it first stands.
    std::unordered_map<Line, size_t> FImplementationLines;
};

void UnitReader::ReadBanner()
{
    for (size_t i = 0; i + 1 < FLines.size(); ++i)
        if (FLines[i] == BannerTop && FLines[i + 1] == BannerTitle) {
            FBannerStart = i;
            break;
        }
    if (FBannerStart == None)
        throw ENotAGeneratedUnit("it has no banner of Tamrix ToolKit");
    for (size_t i = FBannerStart; i-- > 0;) {
        Line line = FLines[i];
        if (Cut(line, "Unit ") && CutEnd(line, ";") && !line.empty()) {
            FBase.UnitName = line;
            break;
        }
    }
    if (FBase.UnitName.empty())
        throw ENotAGeneratedUnit("it has no heading \"Unit NAME;\" before its banner");
    FBannerEnd = Find(BannerBottom, FBannerStart + 2, FLines.size());
    if (FBannerEnd == None)
        throw ENotAGeneratedUnit("its banner has no end");
    // The first line with each label counts; later ones, and other lines in the banner, are passed
    // over.
    bool created = false, updated = false;
    for (size_t i = FBannerStart + 2; i < FBannerEnd; ++i) {
        Line line = FLines[i];
        if (!created && Cut(line, CreatedLabel)) {
            FResult.CreatedOn = line;
            created = true;
        } else if (!updated && Cut(line, UpdatedLabel)) {
            FResult.LastUpdate = line;
            updated = true;
        }
    }
}

// "  NAME," and, last, "  NAME;" up to the blank line after them.
void UnitReader::ReadUses(size_t from, size_t to)
{
    const size_t uses = Find(Uses, from, to);
    if (uses == None)
        return;
    for (size_t i = uses + 1; i < to && !FLines[i].empty(); ++i) {
        Line line = FLines[i];
        if (!Cut(line, IndentStep) || !(CutEnd(line, ",") || CutEnd(line, ";")))
            continue;
        // An entry that UsesUnitName would change is not taken, so what is stored is a plain unit
        // name; it is selected because the unit does use it.
        if (UsesUnitName(line) == line)
            FBase.Units.push_back({std::string(line), true});
    }
}

// FitToWidth("  Def" + Name + "Value") + " = " + value + "; { Set default value for " + Name +
// " (" + type + ") property}"
void UnitReader::ReadConstants(size_t from, size_t to)
{
    const size_t constants = Find(Const, from, to);
    if (constants == None)
        return;
    for (size_t i = constants + 1; i < to && !FLines[i].empty(); ++i) {
        Line line = FLines[i];
        if (!Cut(line, "  Def"))
            continue;
        // "  DefWidthValue" has lost its "  Def" by now, so the word is "WidthValue" and the name
        // becomes "Width".
        Line name = CutWord(line);
        if (!CutEnd(name, "Value") || name.empty())
            continue;
        const size_t blanks = CutBlanks(line);
        if (blanks == 0 || !Cut(line, "= "))
            continue;
        if (!CutEnd(line, ") property}"))
            continue;
        const std::string comment = "; { Set default value for " + std::string(name) + " (";
        // Searched from the end, since the value may itself contain this text; what follows the
        // last occurrence is the type, its closing words having been cut off above.
        const size_t at = line.rfind(comment);
        if (at == std::string_view::npos)
            continue;
        // One blank belongs to the " = " and is no padding. "  DefWidthValue" is 2 + 3 + 5 + 5 =
        // 15 long, so with 18 blanks before the equals sign it votes for 15 + 17 = 32.
        FWidth.Padded(IndentStep.size() + 3 + name.size() + 5, blanks - 1);
        // Constants of the same name are kept in the order of the text, which ReadPublishedPart
        // relies on to pair them with their properties.
        FConstants[name].push_back({line.substr(0, at), line.substr(at + comment.size()), FLines[i]});
    }
}

// "    F" + FitToWidth(Name) + " : " + type + ";" and the message handlers, with their comments.
void UnitReader::ReadPrivatePart(size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i) {
        Line line = FLines[i];
        // A field line yields evidence of the width and no entry: the properties themselves are
        // read from the published part.
        if (Cut(line, TwoSteps) && line.starts_with("F")) {
            const Line name = CutWord(line);
            const size_t blanks = CutBlanks(line);
            if (blanks > 0 && line.starts_with(": ") && line.ends_with(";"))
                FWidth.Padded(name.size(), blanks - 1);
            continue;
        }
        // The test for a field has already cut the indentation off the copy, so the line is taken
        // afresh.
        line = FLines[i];
        if (!Cut(line, TwoSteps) || !Cut(line, "Procedure ") || !CutEnd(line, ";"))
            continue;
        constexpr Line Message = " ); Message ";
        const size_t at = line.find(Message);
        if (at == std::string_view::npos)
            continue;
        ProposedMessage m{{std::string(line.substr(at + Message.size())), std::string(Cell::Yes), {}}, FLines[i]};
        // The method's name is the message's without its first underscore: for WM_PAINT the line
        // must go on with "WM" and then "PAINT", otherwise this is no handler the generator wrote.
        const NameParts method = SplitAtFirstUnderscore(m.Entry.Name);
        if (!Cut(line, method.Head) || !Cut(line, method.Tail))
            continue;
        const size_t blanks = CutBlanks(line);
        if (!line.starts_with("( Var Msg : "))
            continue;
        // The 10 is the length of "Procedure ". No blank is subtracted here, unlike for fields and
        // constants, because the "(" follows the padding directly.
        FWidth.Padded(10 + method.Head.size() + method.Tail.size(), blanks);
        // The first line of the part has no line before it that belongs to the part, so it gets an
        // empty comment, which fails the test below.
        Line comment = i > from ? FLines[i - 1] : Line();
        if (Cut(comment, TwoSteps) && Cut(comment, "{ ") && CutEnd(comment, " }")) {
            m.Entry.Description = comment;
            m.Commented = true;
            FComments = true;
        }
        FMessages.push_back(std::move(m));
    }
}

// "    " + FitToWidth("Property " + Name) + " : " + type + clauses + ";", or "    Property " +
// Name + clause + ";" for a property without a field.
void UnitReader::ReadPublishedPart(size_t from, size_t to)
{
    // How many constants of a name have been given away, so that a repeated property name moves on
    // to the next one.
    std::unordered_map<Line, size_t> constantsTaken;
    for (size_t i = from; i < to; ++i) {
        Line line = FLines[i];
        if (!Cut(line, TwoSteps) || !Cut(line, "Property ") || !CutEnd(line, ";"))
            continue;
        const Line name = line.substr(0, line.find_first_of(" ;"));
        line.remove_prefix(name.size());
        if (name.empty())
            continue;
        PropertyEntry p(std::string(name), {}, std::string(Cell::Yes), std::string(Cell::No), std::string(Cell::No));
        const std::string n(name);
        // The clauses are cut from the end, in the reverse of their written order. "Property Width
        // : Integer Read FWidth Write SetWidth Default DefWidthValue;" loses Default, then Write,
        // then Read, and " : Integer" is left. Cutting in another order would leave clauses
        // unrecognised.
        if (CutEnd(line, " Default Def", n, "Value"))
            p.Default = Cell::Default;
        else if (CutEnd(line, " Stored Store", n))
            p.Default = Cell::StoredFunc;
        else if (CutEnd(line, " Stored True"))
            p.Default = Cell::StoredTrue;
        else if (CutEnd(line, " Stored False"))
            p.Default = Cell::StoredFalse;
        if (CutEnd(line, " Write F", n))
            p.Write = Cell::Field;
        else if (CutEnd(line, " Write Set", n))
            p.Write = Cell::ProcFunc;
        if (CutEnd(line, " Read F", n))
            p.Read = Cell::Field;
        else if (CutEnd(line, " Read Get", n))
            p.Read = Cell::ProcFunc;
        if (HasField(p)) {
            const size_t blanks = CutBlanks(line);
            if (blanks == 0 || !Cut(line, ": ") || line.empty())
                continue;
            // The 9 is the length of "Property ", which is padded together with the name; one
            // blank belongs to the " : ".
            FWidth.Padded(9 + name.size(), blanks - 1);
            p.TypeName = line;
        } else if (!line.empty()) {
            // Without a field nothing may be left after the clauses; a remainder means a form that
            // is not understood, and the line is not proposed.
            continue;
        }
        const ProposedConstant* constant = nullptr;
        // A property with a default clause but no constant left is still proposed, with a null
        // Constant and no value.
        if (auto c = FConstants.find(name); c != FConstants.end() && CellIs(p.Default, Cell::Default))
            if (size_t& taken = constantsTaken[name]; taken < c->second.size()) {
                constant = &c->second[taken++];
                p.DefaultValue = constant->Value;
                // The declaration shows no type in this case, so the comment of the constant is
                // where it comes from.
                if (!HasField(p))
                    p.TypeName = constant->TypeName;
            }
        FProperties.push_back({std::move(p), FLines[i], constant});
    }
}

// The class heading "  TName = Class (TAncestor)" and its four parts; gives the line after them.
size_t UnitReader::ReadClass(size_t classLine)
{
    size_t at = classLine + 1;
    std::array<size_t, 5> heads{};
    const std::array<Line, 5> names{Private, Protected, Public, Published, ClassEnd};
    // Each heading is sought after the last one found. One that is missing leaves the position as
    // it was, so the headings after it can still be found.
    for (size_t k = 0; k < heads.size(); ++k) {
        heads[k] = Find(names[k], at, FLines.size());
        if (heads[k] != None)
            at = heads[k] + 1;
    }
    // Without a ClassEnd the class is taken to end right after the last heading found, which
    // leaves that last part empty rather than running into the implementation.
    const size_t end = heads[4] != None ? heads[4] : at;
    // A part runs from its heading to the next heading there is.
    auto part = [&](size_t k) -> std::pair<size_t, size_t> {
        if (heads[k] == None)
            return {0, 0};
        for (size_t next = k + 1; next < heads.size(); ++next)
            if (heads[next] != None)
                return {heads[k] + 1, heads[next]};
        return {heads[k] + 1, end};
    };
    auto [privateFrom, privateTo] = part(0);
    ReadPrivatePart(privateFrom, privateTo);
    auto [protectedFrom, protectedTo] = part(1);
    FBase.OverrideLoaded = Find(LoadedDeclaration, protectedFrom, protectedTo) != None;
    FBase.OverridePaint = Find(PaintDeclaration, protectedFrom, protectedTo) != None;
    auto [publicFrom, publicTo] = part(2);
    FBase.OverrideConstructor = Find(ConstructorDeclaration, publicFrom, publicTo) != None;
    FBase.OverrideDestructor = Find(DestructorDeclaration, publicFrom, publicTo) != None;
    auto [publishedFrom, publishedTo] = part(3);
    ReadPublishedPart(publishedFrom, publishedTo);
    return end;
}

// The items of "  ControlStyle := [" in the constructor, each perhaps after its comment.
void UnitReader::ReadControlStyle(size_t from)
{
    // As many blanks as "  ControlStyle := [" has characters, so that the items stand in the
    // column after the bracket.
    const std::string ItemIndent(IndentStep.size() + 17, ' ');
    for (size_t i = from; i < FLines.size() && FLines[i] != "End;"; ++i) {
        if (FLines[i] != ControlStyleOpening)
            continue;
        // Comment lines are not indented this far and are skipped; the search ends at the item
        // closed by "];" or at the end of the constructor.
        for (size_t k = i + 1; k < FLines.size() && FLines[k] != "End;"; ++k) {
            Line item = FLines[k];
            if (!Cut(item, ItemIndent))
                continue;
            const bool last = CutEnd(item, "];");
            if (!last && !CutEnd(item, ", "))
                continue;
            for (size_t f = 0; f < StandardStyleFlags.size(); ++f) {
                if (item != StandardStyleFlags[f].Name)
                    continue;
                // The same index is used for both lists, so StyleFlags must keep the order of
                // StandardStyleFlags.
                FBase.StyleFlags[f].Checked = true;
                // k begins one line after the opening, so there is always a line before the item.
                Line comment = FLines[k - 1];
                if (Cut(comment, IndentStep) && Cut(comment, "{ ") && CutEnd(comment, " }") &&
                    comment == StandardStyleFlags[f].Description)
                    FComments = true;
            }
            if (last)
                break;
        }
        return;
    }
}

void UnitReader::ReadImplementation(size_t from)
{
    const std::string& className = FBase.ClassName;
    // emplace keeps the first place of a line that occurs more than once.
    for (size_t i = from; i < FLines.size(); ++i)
        FImplementationLines.emplace(FLines[i], i);
    for (size_t i = from; i < FLines.size(); ++i) {
        Line line = FLines[i];
        if (!Cut(line, "  RegisterComponents('") || !CutEnd(line, "',[", className, "]);"))
            continue;
        // The page as a Pascal string: every quote in it doubled.
        std::string page;
        // A doubled quote is added once and its second half skipped: A''B gives A'B. A single
        // quote, as in A'B, would end the string early, so the line is rejected and the search
        // goes on.
        bool doubled = true;
        for (size_t k = 0; k < line.size() && doubled; ++k) {
            page += line[k];
            if (line[k] == '\'')
                doubled = k + 1 < line.size() && line[++k] == '\'';
        }
        if (!doubled)
            continue;
        FBase.PalettePage = page;
        break;
    }
    const size_t constructor =
        Find("Constructor " + className + ".Create ( AOwner : TComponent);", from, FLines.size());
    if (constructor != None)
        ReadControlStyle(constructor + 1);
    FBase.CreateInitSection = Find(InitModuleHead, from, FLines.size()) != None;
    // The comment before a handler, which names the message's description too.
    for (ProposedMessage& m : FMessages) {
        const std::string method = RemoveUnderscore(m.Entry.Name);
        const auto head = FImplementationLines.find("Procedure " + className + "." + method + "( Var Msg : " +
                                                    (HasOwnRecordType(m.Entry) ? "T" + method : "TMessage") + " );");
        if (head == FImplementationLines.end() || head->second == 0)
            continue;
        Line comment = FLines[head->second - 1];
        if (!Cut(comment, "{ ") || !CutEnd(comment, " }"))
            continue;
        FComments = true;
        // A description found in the class stands; the comment here only fills in for a handler
        // that had none there.
        if (!m.Commented)
            m.Entry.Description = comment;
    }
    // The comment a write procedure's body has.
    for (const ProposedProperty& p : FProperties) {
        if (!HasWriteProcedure(p.Entry))
            continue;
        const auto head = FImplementationLines.find("Procedure " + className + ".Set" + p.Entry.Name + "(Const New" +
                                                    p.Entry.Name + " : " + p.Entry.TypeName + ");");
        if (head == FImplementationLines.end())
            continue;
        // Looked for only inside the body of the property's own write procedure, and one hit is
        // enough, since it does no more than show that comments were switched on.
        const std::string comment = "  { Modify field F" + p.Entry.Name + " only if changed }";
        // The body ends at its "End;", or where another method begins.
        for (size_t i = head->second + 1; i < FLines.size() && FLines[i] != "End;" &&
                                          !FLines[i].starts_with("Procedure ") && !FLines[i].starts_with("Function  ");
             ++i)
            if (FLines[i] == comment) {
                FComments = true;
                break;
            }
    }
}

ComponentDescription UnitReader::Verified(int16_t width, size_t& standing) const
{
    // All proposals go in at once, so the unit is written a single time for each width tried.
    ComponentDescription d = FBase;
    d.NameColumnWidth = width;
    d.EnableComments = FComments;
    for (const ProposedProperty& p : FProperties)
        d.Properties.push_back(p.Entry);
    for (const ProposedMessage& m : FMessages)
        d.Messages.push_back(m.Entry);
    // The set below holds views into this string, so it must live as long as the set does.
    const std::string unit = UnitTextOf(d, FResult.CreatedOn, FResult.LastUpdate);
    std::unordered_set<Line> written;
    for (Line line : LinesOf(unit))
        written.insert(line);

    standing = 0;
    d.Properties.clear();
    for (const ProposedProperty& p : FProperties) {
        // The whole line is compared, so a wrong width, a misread clause or a line edited by hand
        // makes the proposal fall.
        if (!written.contains(p.Declaration))
            continue;
        ++standing;
        PropertyEntry entry = p.Entry;
        if (p.Constant) {
            // The constant is counted apart from its property: if only its line differs, the
            // property stays and loses just its default value.
            if (written.contains(p.Constant->Text))
                ++standing;
            else
                entry.DefaultValue.clear();
        }
        d.Properties.push_back(std::move(entry));
    }
    d.Messages.clear();
    for (const ProposedMessage& m : FMessages)
        if (written.contains(m.Declaration)) {
            ++standing;
            d.Messages.push_back(m.Entry);
        }
    return d;
}

// Gives what the unit does not show the value a reading of the written unit finds again.
void UnitReader::Normalise(ComponentDescription& d) const
{
    // The flags appear only in the constructor, so without one they could not be read back.
    if (!d.OverrideConstructor)
        for (StyleFlag& flag : d.StyleFlags)
            flag.Checked = false;
    // Becomes true if there is anything a comment is written for: a message, a checked flag or a
    // write procedure. With none of these the unit looks the same with comments on or off, and
    // EnableComments is set to false below.
    bool commented = !d.Messages.empty();
    for (const StyleFlag& flag : d.StyleFlags)
        commented = commented || flag.Checked;
    size_t shortest = None;
    bool padded = false;
    // Notes the shortest name and whether any is shorter than the column. The max keeps a negative
    // width from turning into a huge unsigned number.
    auto name = [&](size_t length) {
        shortest = std::min(shortest, length);
        padded = padded || length < static_cast<size_t>(std::max<int16_t>(d.NameColumnWidth, 0));
    };
    for (PropertyEntry& p : d.Properties) {
        commented = commented || HasWriteProcedure(p);
        if (!HasField(p) && !HasDefaultConstant(p))
            p.TypeName.clear();
        if (!HasDefaultConstant(p))
            p.DefaultValue.clear();
        // A field's name counts its F, a declaration the 9 characters of "Property ": Width gives
        // 6 and 14.
        if (HasField(p))
            name(1 + p.Name.size()), name(9 + p.Name.size());
        if (HasDefaultConstant(p))
            name(IndentStep.size() + 3 + p.Name.size() + 5);
    }
    // The comparison gives 1 if the name has an underscore, which the method drops: WM_PAINT
    // counts 10 + 8 - 1 = 17, the same length that ReadPrivatePart records.
    for (const MessageEntry& m : d.Messages)
        name(10 + m.Name.size() - (m.Name.find('_') != std::string::npos));
    d.EnableComments = d.EnableComments && commented;
    // A description reaches the unit only through comments, so without them it cannot be kept.
    if (!d.EnableComments)
        for (MessageEntry& m : d.Messages)
            m.Description.clear();
    // Every width up to the shortest name writes the same text, so one fixed choice among them is
    // stored: 32, or the shortest length if that is less.
    if (!padded)
        d.NameColumnWidth = UnpaddedWidth(shortest);
}

DescribedUnit UnitReader::Read()
{
    ReadBanner();
    size_t classLine = None;
    for (size_t i = FBannerEnd + 1; i < FLines.size() && classLine == None; ++i) {
        Line line = FLines[i];
        constexpr Line Heading = " = Class (";
        if (!Cut(line, IndentStep) || !CutEnd(line, ")"))
            continue;
        const size_t at = line.find(Heading);
        // Refuses a heading without a class name, one indented deeper than a single step, and one
        // with nothing between the brackets.
        if (at == 0 || at == std::string_view::npos || line[0] == ' ' || at + Heading.size() == line.size())
            continue;
        FBase.ClassName = line.substr(0, at);
        FBase.AncestorClass = line.substr(at + Heading.size());
        classLine = i;
    }
    if (classLine == None)
        throw ENotAGeneratedUnit("it declares no class as the generator does (\"  TName = Class (TAncestor)\")");
    ReadUses(FBannerEnd + 1, classLine);
    ReadConstants(FBannerEnd + 1, classLine);
    const size_t classEnd = ReadClass(classLine);
    const size_t implementation = Find(Implementation, classEnd, FLines.size());
    // A unit without this line is still described; what only the implementation shows, such as the
    // palette page, keeps its initial value.
    if (implementation != None)
        ReadImplementation(implementation + 1);

    // The width that lets most of the proposed lines stand: those the padding tells of, or
    // the one that pads nothing.
    std::vector<std::pair<size_t, size_t>> told(FWidth.Exact.begin(), FWidth.Exact.end());
    // The widths come from the map in ascending order and the sort is stable, so of two with
    // equally many votes the smaller is tried first.
    std::stable_sort(told.begin(), told.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<int16_t> widths;
    // Each candidate costs a complete writing of the unit, so the two with the most votes are
    // tried, and then the one that pads nothing.
    for (size_t k = 0; k < told.size() && k < 2; ++k)
        widths.push_back(static_cast<int16_t>(told[k].first));
    widths.push_back(UnpaddedWidth(FWidth.AtMost));
    size_t best = 0;
    bool first = true;
    for (int16_t width : widths) {
        size_t standing = 0;
        ComponentDescription d = Verified(width, standing);
        // The first candidate is taken even if no line stands, so that there is always a
        // description; after that a tie keeps the earlier one.
        if (first || standing > best) {
            first = false;
            best = standing;
            FResult.Description = std::move(d);
        }
    }
    Normalise(FResult.Description);
    // A member is not moved by a plain return, so the move is spelled out; the reader is spent
    // afterwards.
    return std::move(FResult);
}

} // namespace

DescribedUnit DescribeUnit(std::string_view unitText) { return UnitReader(unitText).Read(); }
