/*
 * Turns script text into checked statements, or throws EScriptError at the first line that does
 * not fit. Parse takes the text line by line: it converts the line to Windows-1252, has it cut
 * into tokens and looks the first one up in the Commands table. The matching row's function then
 * pulls the remaining tokens through a TArguments cursor and fills one statement. A first word
 * without a row goes to ParseExtension, which searches the extensions the script already holds.
 * Nothing is run here; the table also serves CommandName, which maps a command back to its word.
 */
#include "platform/automation/Script.h"

#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptLexer.h"
#include "platform/automation/ScriptNames.h"
#include "platform/rtl/FileAccess.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/CodePage.h"

namespace {

// Reads one command's arguments in order, failing with the command's usage.
class TArguments {
public:
    // Tokens and file name are kept by reference and the usage as a view, so the caller's objects
    // must outlive this one. Both callers pass named variables or parameters for that reason; a
    // temporary vector would dangle.
    TArguments(const std::vector<TScriptToken>& tokens, std::string_view usage, const std::string& fileName, int line)
        : FTokens(tokens), FUsage(usage), FFileName(fileName), FLine(line)
    {
    }

    // Being noreturn, it lets the readers below use a pointer or optional right after the check
    // that calls it, without a return of their own.
    [[noreturn]] void Fail(const std::string& problem) const
    {
        throw EScriptError(FFileName, FLine, problem + " (usage: " + std::string(FUsage) + ")");
    }

    bool AtEnd() const { return FAt >= FTokens.size(); }
    const TScriptToken* Peek() const { return AtEnd() ? nullptr : &FTokens[FAt]; }

    // Consumes the token before the caller has judged it, which does no harm because a rejected
    // token ends in Fail. The reference points into the caller's vector and stays valid as the
    // cursor moves on.
    const TScriptToken& Next(const std::string& what)
    {
        if (AtEnd())
            Fail("missing " + what);
        return FTokens[FAt++];
    }

    // A control: its name, or the form's name and its name ("Form.Name").
    std::string Control(const std::string& what = "NAME")
    {
        const TScriptToken& token = Next(what);
        // A quoted token is refused even if its text would be a good name, so "Button1" in quotes
        // is not a control.
        if (token.Quoted || !IsReference(token.Text, false))
            Fail("expected " + what + " (a component name), found " + Shown(token));
        return token.Text;
    }

    // NAME.PROPERTY, where the property may be indexed ("Items[2]", "Cells[1,2]") or a
    // property's own ("Items.Count").
    std::string Property()
    {
        const TScriptToken& token = Next("NAME.PROPERTY");
        // At least two parts are needed: Edit1 alone fails, Edit1.Text and Form1.Edit1.Text pass.
        // Whether the component and property exist is not checked here, only the form of the
        // words.
        if (token.Quoted || !IsReference(token.Text, true))
            Fail("expected NAME.PROPERTY, found " + Shown(token));
        return token.Text;
    }

    int32_t Number(const std::string& what)
    {
        const TScriptToken& token = Next(what);
        std::optional<TScriptValue> value = TScriptValue::FromToken(token);
        if (!value || value->Kind != TScriptValue::svNumber)
            Fail("expected " + what + " (a number), found " + Shown(token));
        return value->Number;
    }

    // Looks without consuming, so that a command can choose between an optional number and
    // whatever else may stand in its place.
    bool PeekNumber() const
    {
        const TScriptToken* token = Peek();
        if (!token)
            return false;
        std::optional<TScriptValue> value = TScriptValue::FromToken(*token);
        return value && value->Kind == TScriptValue::svNumber;
    }

    std::string String(const std::string& what)
    {
        const TScriptToken& token = Next(what);
        if (!token.Quoted)
            Fail("expected " + what + " (a double-quoted string), found " + Shown(token));
        return token.Text;
    }

    TScriptValue Value()
    {
        const TScriptToken& token = Next("VALUE");
        std::optional<TScriptValue> value = TScriptValue::FromToken(token);
        if (!value)
            Fail("expected VALUE (a number, identifier, set or string), found " + Shown(token));
        return *value;
    }

    std::string Word(const std::string& what)
    {
        const TScriptToken& token = Next(what);
        if (token.Quoted)
            Fail("expected " + what + ", found " + Shown(token));
        return token.Text;
    }

    // A button name if one comes next; left otherwise.
    TMouseButton OptionalButton()
    {
        // The button is the last argument of the commands that take one, so a leftover token that
        // names no button fails here with a precise message instead of reaching End.
        const TScriptToken* token = Peek();
        if (!token)
            return mbLeft;
        std::optional<TMouseButton> button = token->Quoted ? std::nullopt : MouseButtonOfName(token->Text);
        if (!button)
            Fail("expected left, right or middle, found " + Shown(*token));
        // Peek did not move the cursor; without this step End would report the accepted button as
        // unexpected.
        ++FAt;
        return *button;
    }

    // Called once a row's function is done, so surplus words stop the script: "paint now" fails
    // with unexpected "now".
    void End() const
    {
        if (!AtEnd())
            Fail("unexpected " + Shown(FTokens[FAt]));
    }

    // Renders a token for an error message. It is static and public because ParseExtension also
    // needs it where no TArguments exists, for an unknown command.
    static std::string Shown(const TScriptToken& token)
    {
        return token.Quoted ? TScriptValue::OfString(token.Text).ToString() : "\"" + token.Text + "\"";
    }

private:
    // Identifiers joined by dots; with a property, parts may carry an index ("Items[2]").
    static bool IsReference(const std::string& text, bool property)
    {
        // Splitting respects brackets, so a dot within an index does not make another part.
        std::vector<std::string> parts = SplitReference(text);
        for (const std::string& part : parts) {
            size_t bracket = part.find('[');
            // Without a bracket the position is npos and substr yields the whole part, so one test
            // covers both forms.
            if (!IsValidIdent(part.substr(0, bracket)))
                return false;
            // The first ']' must also be the last character: Cells[1,2] passes, while Items[1][2]
            // and Items[2]x fail. ParsePart in ScriptProperty.cpp relies on this form when it cuts
            // the brackets off.
            if (bracket != std::string::npos && (!property || part.back() != ']' || part.find(']') != part.size() - 1))
                return false;
        }
        // A property needs a component in front of it; a control is at most a form and a name.
        return property ? parts.size() >= 2 : parts.size() <= 2;
    }

    const std::vector<TScriptToken>& FTokens;
    std::string_view FUsage;
    const std::string& FFileName;
    int FLine;
    // Index of the next unread token. It only grows, and equals the token count once all are
    // consumed.
    size_t FAt = 0;
};

using TParse = void (*)(TArguments& args, TScriptStatement& statement);

// One row of the language: the word, its enum value, the usage quoted in failures and the function
// that reads the arguments.
struct TCommandSpec {
    std::string_view Name;
    TScriptCommand Command;
    std::string_view Usage;
    TParse Parse;
};

// Appends X before Y; the order within Numbers is all that tells the two apart.
void Point(TArguments& args, TScriptStatement& s)
{
    s.Numbers.push_back(args.Number("X"));
    s.Numbers.push_back(args.Number("Y"));
}

// Leaves Numbers empty when no point is given, which is how a statement shows that the script
// named no position.
void OptionalPoint(TArguments& args, TScriptStatement& s)
{
    // One number commits to a pair: "click Button1 5" fails with missing Y rather than falling
    // back to no point.
    if (args.PeekNumber())
        Point(args, s);
}

void MouseAt(TArguments& args, TScriptStatement& s)
{
    s.Target = args.Control();
    Point(args, s);
    s.Button = args.OptionalButton();
}

// Names are matched exactly, case included. Each TScriptCommand except scExtension has one row,
// and a new command needs its row here to be both parsed and named. The lambdas capture nothing,
// so they convert to the plain function pointer TParse.
constexpr TCommandSpec Commands[] = {
    {"click", scClick, "click NAME [X Y] [left|right|middle]",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Control();
         OptionalPoint(args, s);
         s.Button = args.OptionalButton();
     }},
    {"dblclick", scDblClick, "dblclick NAME [X Y]",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Control();
         OptionalPoint(args, s);
     }},
    {"mousedown", scMouseDown, "mousedown NAME X Y [left|right|middle]", MouseAt},
    {"mouseup", scMouseUp, "mouseup NAME X Y [left|right|middle]", MouseAt},
    {"mousemove", scMouseMove, "mousemove NAME X Y [left|right|middle]", MouseAt},
    {"drag", scDrag, "drag NAME X1 Y1 X2 Y2",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Control();
         for (const char* what : {"X1", "Y1", "X2", "Y2"})
             s.Numbers.push_back(args.Number(what));
     }},
    {"click-cell", scClickCell, "click-cell GRID COL ROW [left|right|middle]",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Control("GRID");
         s.Numbers.push_back(args.Number("COL"));
         s.Numbers.push_back(args.Number("ROW"));
         s.Button = args.OptionalButton();
     }},
    {"click-item", scClickItem, "click-item LIST \"TEXT\"|INDEX",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Control("LIST");
         // A number is taken as the index; anything else must be a quoted string. The kind of
         // Value records which form the script used.
         if (args.PeekNumber())
             s.Value = TScriptValue::OfNumber(args.Number("INDEX"));
         else
             s.Value = TScriptValue::OfString(args.String("\"TEXT\" or INDEX"));
     }},
    {"focus", scFocus, "focus NAME", [](TArguments& args, TScriptStatement& s) { s.Target = args.Control(); }},
    {"type", scType, "type \"TEXT\"",
     [](TArguments& args, TScriptStatement& s) { s.Value = TScriptValue::OfString(args.String("\"TEXT\"")); }},
    {"key", scKey, "key NAME [shift] [ctrl] [alt]",
     [](TArguments& args, TScriptStatement& s) {
         std::string name = args.Word("NAME (a key)");
         std::optional<uint16_t> key = VirtualKeyOfName(name);
         if (!key)
             args.Fail("unknown key \"" + name + "\"");
         s.Key = *key;
         // Takes modifiers in any order up to the end of the line, so End finds nothing left after
         // this command.
         while (!args.AtEnd()) {
             std::string modifier = args.Word("shift, ctrl or alt");
             // Any other word falls through to ssAlt here, so the check below must come before the
             // flag is used.
             TShiftStateFlag flag = modifier == "shift" ? ssShift : modifier == "ctrl" ? ssCtrl : ssAlt;
             if (modifier != "shift" && modifier != "ctrl" && modifier != "alt")
                 args.Fail("expected shift, ctrl or alt, found \"" + modifier + "\"");
             if (s.Shift.Contains(flag))
                 args.Fail("\"" + modifier + "\" given twice");
             s.Shift.Include(flag);
         }
     }},
    {"set", scSet, "set NAME.PROPERTY VALUE",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Property();
         s.Value = args.Value();
     }},
    {"paint", scPaint, "paint", [](TArguments&, TScriptStatement&) {}},
    {"answer", scAnswer, "answer BUTTON",
     [](TArguments& args, TScriptStatement& s) {
         s.Word = args.Word("BUTTON");
         // The lookup only validates. The statement keeps the word as the script spells it, so
         // "ok" is accepted and stored as "ok".
         if (!ModalResultOfButtonName(s.Word))
             args.Fail("unknown button \"" + s.Word + "\": OK, Cancel, Yes, No, Abort, Retry or Ignore");
     }},
    {"expect", scExpect, "expect NAME.PROPERTY VALUE",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Property();
         s.Value = args.Value();
     }},
    {"expect-bounds", scExpectBounds, "expect-bounds NAME L T W H",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Control();
         for (const char* what : {"L", "T", "W", "H"})
             s.Numbers.push_back(args.Number(what));
     }},
    {"expect-hittest", scExpectHitTest, "expect-hittest NAME X Y CODE",
     [](TArguments& args, TScriptStatement& s) {
         s.Target = args.Control();
         Point(args, s);
         std::string code = args.Word("CODE");
         std::optional<int16_t> value = HitTestCodeOfName(code);
         if (!value)
             args.Fail("unknown hit-test code \"" + code + "\"");
         // The code follows the point as a third number: "expect-hittest Form1 10 5 HTCAPTION"
         // gives 10, 5, 2.
         s.Numbers.push_back(*value);
     }},
    {"expect-message", scExpectMessage, "expect-message \"TEXT\"",
     [](TArguments& args, TScriptStatement& s) { s.Value = TScriptValue::OfString(args.String("\"TEXT\"")); }},
    {"expect-error", scExpectError, "expect-error \"TEXT\"",
     [](TArguments& args, TScriptStatement& s) { s.Value = TScriptValue::OfString(args.String("\"TEXT\"")); }},
    {"print", scPrint, "print NAME.PROPERTY",
     [](TArguments& args, TScriptStatement& s) { s.Target = args.Property(); }},
    {"dump", scDump, "dump [NAME]",
     [](TArguments& args, TScriptStatement& s) {
         // Without a name Target stays empty, which sets a bare dump apart from one of a single
         // component.
         if (!args.AtEnd())
             s.Target = args.Control();
     }},
    {"snapshot", scSnapshot, "snapshot FILE.png [NAME]",
     [](TArguments& args, TScriptStatement& s) {
         // Next accepts both bare and quoted tokens, so a path with blanks can be given in quotes.
         const TScriptToken& file = args.Next("FILE.png");
         // The file system takes UTF-8 names.
         s.Word = Windows1252ToUtf8(file.Text);
         // Only a quoted "" gets this far with no text.
         if (s.Word.empty())
             args.Fail("expected FILE.png");
         if (!args.AtEnd())
             s.Target = args.Control();
     }},
};

} // namespace

std::vector<std::string> SplitReference(std::string_view reference)
{
    // Starts with one empty part, so the result is never empty and back() below is valid even for
    // an empty reference.
    std::vector<std::string> parts(1);
    int depth = 0;
    for (char c : reference) {
        if (c == '.' && depth == 0) {
            parts.emplace_back();
            continue;
        }
        // Depth is above 0 between brackets, where a dot is kept as text: Form1.Grid.Cells[1,2]
        // gives three parts.
        depth += c == '[' ? 1 : c == ']' ? -1 : 0;
        parts.back() += c;
    }
    return parts;
}

// The view points into the constant table and so stays valid throughout the program. scExtension
// has no row and yields an empty name.
std::string_view TScript::CommandName(TScriptCommand command)
{
    for (const TCommandSpec& spec : Commands)
        if (spec.Command == command)
            return spec.Name;
    return {};
}

// The statement must come from this script, since its index refers to FExtensions. The view of an
// extension's name lives only as long as this script holds it.
std::string_view TScript::CommandName(const TScriptStatement& statement) const
{
    if (statement.Command == scExtension)
        return FExtensions.at(statement.Extension).Name;
    return CommandName(statement.Command);
}

TScript TScript::Parse(std::string_view text, const std::string& fileName, std::vector<TScriptExtension> extensions)
{
    TScript script;
    script.FFileName = fileName;
    for (const TScriptExtension& extension : extensions)
        for (const TCommandSpec& spec : Commands)
            if (spec.Name == extension.Name)
                throw EScriptError(fileName, 0, "the command " + extension.Name + " is the language's own");
    // Must precede the loop, because ParseExtension reads FExtensions; it must also follow the
    // name check, which still needs the parameter.
    script.FExtensions = std::move(extensions);
    int line = 0;
    while (!text.empty() || line == 0) {
        ++line;
        size_t end = text.find('\n');
        // With no newline left, npos takes the whole rest. The '\r' of a CRLF ending stays in, and
        // the lexer treats it as a blank.
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Converting line by line lets a bad character be reported with its line number.
        std::optional<std::string> converted = Utf8ToWindows1252(raw);
        if (!converted)
            throw EScriptError(fileName, line, "not UTF-8 text, or a character that Windows-1252 lacks");
        std::vector<TScriptToken> tokens = TokenizeScriptLine(*converted, fileName, line);
        // Blank and comment-only lines have no tokens; skipping them keeps front() below valid,
        // and they still count in the line numbers.
        if (tokens.empty())
            continue;
        const TScriptToken& name = tokens.front();
        const TCommandSpec* spec = nullptr;
        for (const TCommandSpec& candidate : Commands)
            if (!name.Quoted && candidate.Name == name.Text)
                spec = &candidate;
        // A named vector, because TArguments refers to it until End has run.
        std::vector<TScriptToken> rest(tokens.begin() + 1, tokens.end());
        if (!spec) {
            script.FStatements.push_back(script.ParseExtension(name, rest, line));
            continue;
        }
        TArguments args(rest, spec->Usage, fileName, line);
        TScriptStatement statement;
        statement.Line = line;
        statement.Command = spec->Command;
        spec->Parse(args, statement);
        args.End();
        script.FStatements.push_back(std::move(statement));
    }
    return script;
}

TScriptStatement TScript::ParseExtension(const TScriptToken& name, const std::vector<TScriptToken>& arguments,
                                         int line) const
{
    // Extensions are searched in the order given, so the first of two with the same name wins.
    for (size_t i = 0; i < FExtensions.size(); ++i) {
        const TScriptExtension& extension = FExtensions[i];
        if (name.Quoted || extension.Name != name.Text)
            continue;
        TArguments args(arguments, extension.Usage, FFileName, line);
        if (arguments.size() < extension.MinArguments)
            args.Fail("missing arguments");
        // Names the first surplus token: with a maximum of 1 and three arguments, it is
        // arguments[1].
        if (arguments.size() > extension.MaxArguments)
            args.Fail("unexpected " + TArguments::Shown(arguments[extension.MaxArguments]));
        TScriptStatement statement;
        statement.Line = line;
        statement.Command = scExtension;
        // An index, unlike a pointer, still holds after the script has been copied or moved.
        statement.Extension = i;
        // Only the text is passed on, so an extension cannot tell a bare word from a quoted
        // string.
        for (const TScriptToken& token : arguments)
            statement.Arguments.push_back(token.Text);
        return statement;
    }
    throw EScriptError(FFileName, line, "unknown command " + TArguments::Shown(name));
}

TScript TScript::Load(const std::string& fileName, std::vector<TScriptExtension> extensions)
{
    // Only a regular file: a folder or a FIFO given by mistake must not pass as an empty
    // script, nor block.
    TFileReadResult file = ReadFileWhole(fileName, SettingsFileLimit, TFileKinds::RegularOnly);
    if (!file.Failure.empty())
        throw EScriptError(fileName, 0, "cannot read the script: " + file.Reason);
    return Parse(file.Data, fileName, std::move(extensions));
}
