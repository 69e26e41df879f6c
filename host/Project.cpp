/*
 * Reads an Object Pascal project file as far as its heading and uses clause, and adds units to
 * that clause. TPascalScanner cuts the text into tokens, and ReadHead follows them to the list of
 * units and the offset for a new entry. WithUnit inserts the entry there and runs ReadHead over
 * the result before answering it. AddUnit reads the file again each time, so the offset belongs to
 * the text being changed and FUnits follows the disk.
 */
#include "host/Project.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

#include <optional>

namespace fs = std::filesystem;

namespace {

// Object Pascal's tokens as far as a project's head needs them: identifiers, strings and
// single symbols, with comments ({...}, (*...*), //) and compiler directives skipped.
class TPascalScanner {
public:
    // Keeps a reference, not a copy: the text must outlive the scanner.
    explicit TPascalScanner(const std::string& text) : FText(text) {}

    // A string's Text is its contents, without the outer quotes and with doubled ones made single.
    // At the end of the text, Text is empty and Start is the text's length.
    struct TToken {
        enum TKind { tkEnd, tkIdent, tkString, tkSymbol } Kind = tkEnd;
        std::string Text;
        size_t Start = 0; // byte offset of the token in the text
    };

    TToken Next()
    {
        SkipBlanks();
        TToken token;
        token.Start = FAt;
        if (FAt >= FText.size())
            return token;
        char c = FText[FAt];
        if (IsIdentStart(c)) {
            token.Kind = TToken::tkIdent;
            while (FAt < FText.size() && (IsIdentStart(FText[FAt]) || (FText[FAt] >= '0' && FText[FAt] <= '9')))
                token.Text += FText[FAt++];
        } else if (c == '\'') {
            token.Kind = TToken::tkString;
            ++FAt;
            for (;;) {
                // A string may not run over a line's end.
                if (FAt >= FText.size() || FText[FAt] == '\r' || FText[FAt] == '\n')
                    Fail("an unterminated string");
                // A quote ends the string unless another follows it: 'It''s' reads as It's, and ''
                // as an empty string.
                if (FText[FAt] == '\'' && (FAt + 1 >= FText.size() || FText[FAt + 1] != '\'')) {
                    ++FAt;
                    break;
                }
                if (FText[FAt] == '\'')
                    ++FAt;
                token.Text += FText[FAt++];
            }
        } else {
            token.Kind = TToken::tkSymbol;
            token.Text = std::string(1, c);
            ++FAt;
        }
        return token;
    }

    static bool IsSymbol(const TToken& token, char symbol)
    {
        return token.Kind == TToken::tkSymbol && token.Text[0] == symbol;
    }

    // Counts the line feeds before the scanner's position. For an unterminated comment that is
    // still at its opening, so the message names the line where it begins.
    [[noreturn]] void Fail(const std::string& what) const
    {
        int line = 1;
        for (size_t i = 0; i < FAt && i < FText.size(); ++i)
            line += FText[i] == '\n';
        throw EParserError("The project's head holds " + what + " at line " + std::to_string(line));
    }

private:
    static bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

    void SkipBlanks()
    {
        while (FAt < FText.size()) {
            char c = FText[FAt];
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f') {
                ++FAt;
            } else if (c == '{') {
                SkipTo("}", "an unterminated comment");
            } else if (c == '(' && FAt + 1 < FText.size() && FText[FAt + 1] == '*') {
                // Steps over the opening first, so that the star in "(*)" is not taken for the
                // closing one too.
                FAt += 2;
                SkipTo("*)", "an unterminated comment");
            } else if (c == '/' && FAt + 1 < FText.size() && FText[FAt + 1] == '/') {
                while (FAt < FText.size() && FText[FAt] != '\n')
                    ++FAt;
            } else {
                return;
            }
        }
    }

    void SkipTo(const char* end, const char* problem)
    {
        size_t found = FText.find(end, FAt);
        if (found == std::string::npos)
            Fail(problem);
        FAt = found + std::string(end).size();
    }

    const std::string& FText;
    size_t FAt = 0;
};

// The head of a project: its units, and where a new entry goes.
struct TProjectHead {
    std::vector<std::string> Units;
    bool HasUses = false;
    size_t InsertAt = 0; // the uses clause's closing ";", or just after the heading's ";"
};

TProjectHead ReadHead(const std::string& text)
{
    using TToken = TPascalScanner::TToken;
    TPascalScanner scanner(text);
    TProjectHead head;
    TToken token = scanner.Next();
    if (token.Kind != TToken::tkIdent || (!SameText(token.Text, "program") && !SameText(token.Text, "library")))
        scanner.Fail("no \"program\" or \"library\" heading");
    if (scanner.Next().Kind != TToken::tkIdent)
        scanner.Fail("no project name");
    token = scanner.Next();
    if (TPascalScanner::IsSymbol(token, '(')) {
        // program Name(Input, Output);
        while (token.Kind != TToken::tkEnd && !TPascalScanner::IsSymbol(token, ')'))
            token = scanner.Next();
        token = scanner.Next();
    }
    // A symbol, not a string that holds one: "program P ';'" is no heading.
    if (!TPascalScanner::IsSymbol(token, ';'))
        scanner.Fail("no \";\" after the project's name");
    // In "program P;" the semicolon is at offset 9, so a new clause would go in at 10.
    head.InsertAt = token.Start + 1;
    token = scanner.Next();
    if (token.Kind != TToken::tkIdent || !SameText(token.Text, "uses"))
        return head;
    head.HasUses = true;
    for (;;) {
        token = scanner.Next();
        if (token.Kind != TToken::tkIdent)
            scanner.Fail("no unit name in the uses clause");
        head.Units.push_back(token.Text);
        token = scanner.Next();
        if (token.Kind == TToken::tkIdent && SameText(token.Text, "in")) {
            // The file name must be there but is not kept: "uses A, B in 'B.pas';" gives the units
            // A and B.
            if (scanner.Next().Kind != TToken::tkString)
                scanner.Fail("no file name after \"in\"");
            token = scanner.Next();
        }
        if (TPascalScanner::IsSymbol(token, ';')) {
            // At the semicolon, not after it, so that a further entry still falls inside the
            // clause.
            head.InsertAt = token.Start;
            return head;
        }
        if (!TPascalScanner::IsSymbol(token, ','))
            scanner.Fail("no \",\" or \";\" after a unit");
    }
}

// The reverse of the scanner's reading of strings: O'Neil.pas becomes 'O''Neil.pas'.
std::string QuotedPascal(const std::string& text)
{
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

} // namespace

TProject::TProject() : FFolder(fs::current_path()) {}

TProject TProject::Open(const fs::path& file)
{
    TProject project;
    project.FUnits = ReadHead(ReadRegularFile(file, ProjectFileLimit)).Units;
    // Made absolute before the parent is taken: a bare "P.dpr" has an empty parent path, and a
    // later change of the current directory must not move the project.
    project.FFile = fs::absolute(file);
    project.FFolder = project.FFile.parent_path();
    return project;
}

std::vector<std::string> TProject::UsesClause(const std::string& text) { return ReadHead(text).Units; }

namespace {

// Pascal identifiers ignore letter case, so "forms" finds "Forms".
bool Names(const std::vector<std::string>& units, const std::string& name)
{
    for (const std::string& unit : units)
        if (SameText(unit, name))
            return true;
    return false;
}

} // namespace

void TProject::AddUnit(const std::string& name, const std::string& fileName)
{
    if (!Exists()) {
        // Without a project file there is no clause to write to, and fileName goes unused.
        if (!Names(FUnits, name))
            FUnits.push_back(name);
        return;
    }
    // The file as it is now: another program may have changed it since it was opened.
    const std::string text = ReadRegularFile(FFile, ProjectFileLimit);
    // Brings the list up to date even when the unit turns out to be named already and nothing is
    // written.
    FUnits = ReadHead(text).Units;
    if (Names(FUnits, name))
        return;
    // Written before the list grows: if WithUnit or the writing throws, FUnits does not name a
    // unit the file lacks.
    WriteFileAtomically(FFile, WithUnit(text, name, fileName));
    FUnits.push_back(name);
}

std::string TProject::WithUnit(const std::string& text, const std::string& name, const std::string& fileName)
{
    const TProjectHead head = ReadHead(text);
    if (Names(head.Units, name))
        return text;
    // One CR LF anywhere in the text makes the new lines end that way too.
    const std::string lineBreak = text.find("\r\n") != std::string::npos ? "\r\n" : "\n";
    const std::string entry = name + " in " + QuotedPascal(fileName);
    std::string changed = text;
    // "uses A;" becomes "uses A," with "B in 'B.pas';" indented on the next line; the old
    // semicolon closes the new entry.
    if (head.HasUses)
        changed.insert(head.InsertAt, "," + lineBreak + "  " + entry);
    else
        changed.insert(head.InsertAt, lineBreak + lineBreak + "uses" + lineBreak + "  " + entry + ";");
    // Only a text that reads as the same project with this one unit more is written: an entry
    // that would break it (a name that is no identifier, a file name that ends its string)
    // must not cost the person their project.
    std::vector<std::string> expected = head.Units;
    expected.push_back(name);
    bool readsBack = false;
    try {
        // The name "B, C" would parse, but as two units where one is expected, so comparing the
        // lists catches what parsing alone lets through. A text that does not parse leaves
        // readsBack false and ends in the same error.
        readsBack = ReadHead(changed).Units == expected;
    } catch (const EParserError&) {
    }
    if (!readsBack)
        throw EParserError("The project would not read back with the unit " + name + " in " + QuotedPascal(fileName));
    return changed;
}
