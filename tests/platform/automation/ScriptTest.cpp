/*
 * Takes the script front end from single lines to whole files: TokenizeScriptLine splits a line
 * into words, TScript::Parse turns a text into statements, TScript::Load reads a text from disk,
 * and SplitReference cuts a dotted name into parts. Words and ParseError flatten results to
 * strings so that tables of cases can be compared and printed. Bad input is expected as an
 * EScriptError whose message starts with the file, followed by the line number when the fault is
 * in the text. The load test alone touches the file system, in a folder of its own.
 */
#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptLexer.h"
#include "platform/rtl/FileAccess.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts angle brackets round quoted tokens, so the cases can tell a string from a bare word and an
// empty string from no token: type "" gives "type" and "<>".
std::vector<std::string> Words(std::string_view line)
{
    std::vector<std::string> words;
    for (const TScriptToken& token : TokenizeScriptLine(line, "t.script", 1))
        words.push_back(token.Quoted ? "<" + token.Text + ">" : token.Text);
    return words;
}

TEST(ScriptLexer, SplitsWordsStringsAndBrackets)
{
    struct Case {
        std::string_view line;
        std::vector<std::string> words;
    };
    // A # starts a comment even right after a word, but is plain text inside quotes. Spaces inside
    // brackets neither split the word nor survive, so G.Cells[1, 2] is the one word G.Cells[1,2].
    // The trailing \r counts as white space, so lines ending in CR LF read the same.
    const Case cases[] = {
        {"  click   OK  ", {"click", "OK"}},
        {"click OK # press it", {"click", "OK"}},
        {"# only a comment", {}},
        {"type \"a # b\"", {"type", "<a # b>"}},
        {R"(type "say \"hi\" \\ bye")", {"type", R"(<say "hi" \ bye>)"}},
        {"type \"\"", {"type", "<>"}},
        {"set L.Font.Style [fsBold, fsItalic]", {"set", "L.Font.Style", "[fsBold,fsItalic]"}},
        {"expect G.Cells[1, 2] \"x\"", {"expect", "G.Cells[1,2]", "<x>"}},
        {"click\tOK\r", {"click", "OK"}},
        {"click OK#comment", {"click", "OK"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Words(c.line), c.words) << c.line;
}

TEST(ScriptLexer, RejectsMalformedWords)
{
    // In turn: a string left open, an escape other than \" and \\, a backslash with nothing after
    // it, a bracket never closed, one never opened, and a quote touching a word before or after
    // it.
    const std::string_view lines[] = {
        "type \"open", "type \"bad \\n escape\"", "type \"trailing\\", "set A.B [x, y", "set A.B x]", "click a\"b",
        "type \"x\"y",
    };
    for (std::string_view line : lines)
        EXPECT_THROW(TokenizeScriptLine(line, "t.script", 3), EScriptError) << line;
}

// Returns the message in place of the exception. The text for a clean parse begins like none of
// the expected messages, so a bad script that gets through fails its comparison.
std::string ParseError(const std::string& text)
{
    try {
        TScript::Parse(text, "case.script");
    } catch (const EScriptError& e) {
        return e.Message();
    }
    return "(no error)";
}

TEST(Script, ReadsEveryCommandWithItsArguments)
{
    TScript script = TScript::Parse("# a comment line\n"
                                    "click OK\n"
                                    "click Dlg.Grid 10 -4 right\n"
                                    "\n"
                                    "drag Panel1 1 2 3 4\n"
                                    "click-item List \"Two\"\n"
                                    "click-item List 3\n"
                                    "key Tab shift ctrl\n"
                                    "key f12\n"
                                    "set Check.State cbGrayed\n"
                                    "expect Grid.Cells[1,2] \"x\"\n"
                                    "expect-hittest Panel1 5 5 HTCAPTION\n"
                                    "answer ok\n"
                                    "snapshot \"out dir/caf\xC3\xA9.png\" Dlg\n"
                                    "type \"caf\xC3\xA9\"",
                                    "all.script");
    const auto& s = script.Statements();
    // Stops the test here on a wrong count, since the checks below index up to s[12].
    ASSERT_EQ(s.size(), 13u);
    EXPECT_EQ(s[0].Line, 2);
    EXPECT_EQ(s[0].Command, scClick);
    EXPECT_EQ(s[0].Target, "OK");
    // A click without a point leaves the list empty, which keeps it apart from a click at 0 0.
    EXPECT_TRUE(s[0].Numbers.empty());
    EXPECT_EQ(s[0].Button, mbLeft);
    EXPECT_EQ(s[1].Target, "Dlg.Grid");
    EXPECT_EQ(s[1].Numbers, (std::vector<int32_t>{10, -4}));
    EXPECT_EQ(s[1].Button, mbRight);
    EXPECT_EQ(s[2].Line, 5);
    EXPECT_EQ(s[2].Numbers, (std::vector<int32_t>{1, 2, 3, 4}));
    // The item may be given by text or by number; the kind of value keeps the two apart.
    EXPECT_EQ(s[3].Value, TScriptValue::OfString("Two"));
    EXPECT_EQ(s[4].Value, TScriptValue::OfNumber(3));
    EXPECT_EQ(s[5].Key, VK_TAB);
    EXPECT_EQ(s[5].Shift, (TShiftState{ssShift, ssCtrl}));
    EXPECT_EQ(s[6].Key, VK_F12);
    EXPECT_EQ(s[7].Value->Kind, TScriptValue::svIdent);
    EXPECT_EQ(s[8].Target, "Grid.Cells[1,2]");
    // The hit-test name is resolved while parsing and its code is appended after X and Y:
    // HTCAPTION is 2.
    EXPECT_EQ(s[9].Numbers, (std::vector<int32_t>{5, 5, 2}));
    EXPECT_EQ(s[10].Word, "ok");
    EXPECT_EQ(s[11].Word, "out dir/caf\xC3\xA9.png"); // file names stay UTF-8
    EXPECT_EQ(s[11].Target, "Dlg");
    EXPECT_EQ(s[12].Value->Text, "caf\xE9"); // texts become Windows-1252
}

TEST(Script, ReportsTheFirstBadLineWithFileAndLine)
{
    struct Case {
        std::string text;
        std::string message;
    };
    const Case cases[] = {
        {"paint\nclik OK", "case.script:2: unknown command \"clik\""},
        {"\"click\" OK", "case.script:1: unknown command \"click\""},
        {"click", "case.script:1: missing NAME (usage: click NAME [X Y] [left|right|middle])"},
        {"click OK 10", "case.script:1: missing Y"},
        {"click OK 10 20 up", "case.script:1: expected left, right or middle, found \"up\""},
        {"click OK left 10", "case.script:1: unexpected \"10\""},
        {"click A.B.C", "case.script:1: expected NAME (a component name), found \"A.B.C\""},
        {"click \"OK\"", "case.script:1: expected NAME (a component name), found \"OK\""},
        {"dblclick OK 1 2 right", "case.script:1: unexpected \"right\""},
        {"mousedown P 1", "case.script:1: missing Y"},
        {"drag P 1 2 3 x", "case.script:1: expected Y2 (a number), found \"x\""},
        {"type hello", "case.script:1: expected \"TEXT\" (a double-quoted string), found \"hello\""},
        {"key Return", "case.script:1: unknown key \"Return\""},
        {"key Tab shift shift", "case.script:1: \"shift\" given twice"},
        {"key Tab meta", "case.script:1: expected shift, ctrl or alt, found \"meta\""},
        {"set Edit1 5", "case.script:1: expected NAME.PROPERTY, found \"Edit1\""},
        {"set Edit1.Text", "case.script:1: missing VALUE"},
        {"set Edit1.Text 1.5", "case.script:1: expected VALUE (a number, identifier, set or string)"},
        {"expect List.Items[0 5", "case.script:1: unterminated '['"},
        {"expect-hittest P 1 2 HTWHATEVER", "case.script:1: unknown hit-test code \"HTWHATEVER\""},
        {"answer Maybe", "case.script:1: unknown button \"Maybe\""},
        {"paint now", "case.script:1: unexpected \"now\""},
        {"type \"\xE2\x82\xAC ok\"\ntype \"\xE4\xB8\x80\"", "case.script:2: not UTF-8 text, or a character"},
        {"type \"\xC3\"", "case.script:1: not UTF-8 text"},
    };
    // rfind from position 0 can match only at the start, so a case may state the beginning of a
    // message and leave out its tail, such as the usage text.
    for (const Case& c : cases)
        EXPECT_EQ(ParseError(c.text).rfind(c.message, 0), 0u) << c.text << "\n  gave: " << ParseError(c.text);
}

TEST(Script, LoadReadsOnlyARegularFileOfASaneSize)
{
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("script-load-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string fifo = (dir / "fifo.script").string();
    // Opening a FIFO for reading normally waits for a writer, and none comes here, so Load has to
    // refuse it by its type instead of blocking.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string large = (dir / "large.script").string();
    // One byte over the limit, and all of it a comment, so the size is the one thing to object to.
    // The temporary stream closes at the end of the statement, before Load looks at the file.
    std::ofstream(large) << std::string(SettingsFileLimit + 1, '#');
    const std::pair<std::string, std::string> cases[] = {
        {"/nonexistent/x.script", "No such file or directory"},
        {dir.string(), "it is a folder"},
        {fifo, "it is not a regular file"},
        {large, "it is larger than 1 MB"},
    };
    for (const auto& [file, why] : cases) {
        try {
            TScript::Load(file);
            ADD_FAILURE() << file << ": no error";
        } catch (const EScriptError& e) {
            EXPECT_EQ(e.Message(), file + ": cannot read the script: " + why);
        }
    }
    std::filesystem::remove_all(dir);
}

TEST(Script, SplitsReferencesOutsideBrackets)
{
    // A dot inside brackets belongs to the index: Cells[1.5,2] stays in one piece, and the split
    // doesn't judge whether 1.5 makes sense as an index.
    EXPECT_EQ(SplitReference("Dlg.Grid.Cells[1.5,2]"), (std::vector<std::string>{"Dlg", "Grid", "Cells[1.5,2]"}));
    EXPECT_EQ(SplitReference("List.Items.Count"), (std::vector<std::string>{"List", "Items", "Count"}));
}

} // namespace
