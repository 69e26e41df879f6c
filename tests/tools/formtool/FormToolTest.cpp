// formtool as a person runs it: files in, files out, exit status and messages.
#include "platform/classes/FormStream.h"
#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <csignal>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs the built formtool as a child process and checks its exit status, its messages and the
// files it leaves; the FormDump tests call DumpForm in this process instead. FormToolProgram makes
// the command, RunTool runs it and folds the answer into a Result, and RunFormTool joins the two
// where no environment or limit is needed. The fixture gives a test a folder, P names a file in
// it, and Read and Write move bytes in and out with their line ends unchanged.
struct Result {
    int status;
    std::string output; // stdout and stderr together
};

// formtool with these arguments, its standard error joining its output.
TProgram FormToolProgram(std::vector<std::string> arguments)
{
    // The caller gives the verb and what follows it: {"dump", "a.txt"} becomes the tool's path,
    // "dump", "a.txt".
    arguments.insert(arguments.begin(), std::string(TAMRIX_BINARY_DIR) + "/bin/formtool");
    TProgram tool(std::move(arguments));
    tool.WithErrors(TErrorOutput::WithOutput);
    return tool;
}

Result RunTool(const TProgram& tool)
{
    const TProgramResult r = RunProgram(tool);
    // A tool that did not start gives status -1 and the reason as its output, so a failed check
    // prints why.
    return {r.Status, r.Problem + r.Out};
}

Result RunFormTool(std::vector<std::string> arguments) { return RunTool(FormToolProgram(std::move(arguments))); }

// A windowing library of SDL's file name that lacks SDL's functions, found before the system's.
TProgram WithBrokenSdl(TProgram tool)
{
    // DISPLAY is set so that a missing desktop is not what the tool complains of; the loader
    // searches LD_LIBRARY_PATH before the system's folders.
    tool.WithEnvironment("DISPLAY", ":0").WithEnvironment("LD_LIBRARY_PATH", TAMRIX_BINARY_DIR "/broken-sdl");
    return tool;
}

// For messages only: nothing is quoted, so an argument with a space looks like two.
std::string Joined(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments)
        line += (line.empty() ? "" : " ") + argument;
    return line;
}

// A file that does not exist reads as empty text, so a test that a file is absent asks fs::exists
// instead.
std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces what the file held. The stream closes within the statement, so a tool started next sees
// the whole data.
void Write(const fs::path& path, const std::string& data) { std::ofstream(path, std::ios::binary) << data; }

class FormTool : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side apart; tests within one process
        // share the path, and TearDown clears it between them.
        FDir = fs::temp_directory_path() / ("formtool-test-" + std::to_string(getpid()));
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }
    std::string P(const char* name) const { return (FDir / name).string(); }

    fs::path FDir;
};

// Laid out just as the tool writes text, two spaces of indent and a line break at the end, because
// the tests compare converted text with it byte for byte.
const char* const Form = "object Form1: TForm1\n  Caption = 'x'\n  CtOrd = (2, 1, 0)\nend\n";

TEST_F(FormTool, ConvertsTextToBinaryAndBack)
{
    Write(P("a.txt"), Form);
    ASSERT_EQ(RunFormTool({"convert", P("a.txt"), P("a.dfm")}).status, 0);
    // The expected bytes come from the library's own conversion, called in this process, so this
    // checks that the tool stores that result unchanged.
    EXPECT_EQ(Read(P("a.dfm")), ObjectTextToBinary(Form));
    ASSERT_EQ(RunFormTool({"convert", P("a.dfm"), P("b.txt")}).status, 0);
    EXPECT_EQ(Read(P("b.txt")), Form);
    // Only the two outputs: no temporary file is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator()), 3);
}

// 2 for bad usage or bad input, 1 for a file that cannot be read; the output stays as it was.
TEST_F(FormTool, FailuresExitWithTheirStatusAndLeaveTheOutputAlone)
{
    // Known content in the output file shows both a truncated and a rewritten output.
    Write(P("out"), "old");
    Write(P("bad.txt"), "object Form1: TForm1\n  Caption = 'x\nend\n");
    // Four bytes of signature, a length of 6 and the six letters of the class name make 11: the
    // stream ends where more of the object should follow.
    Write(P("bad.dfm"), std::string("TPF0\x06TForm1", 11));
    Write(P("dlg.txt"), "object Dlg: TForm\nend\n");
    fs::create_directories(P("folder"));
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string message;
    };
    // The messages are looked for as parts of the output. /dev/zero has no end, so a tool that
    // tried to read it whole would hang; it has to be refused for its kind.
    const Case cases[] = {
        {{"convert", P("bad.txt"), P("out")}, 2, "bad.txt: Unterminated string on line 2 while reading Form1.Caption"},
        {{"convert", P("bad.dfm"), P("out")}, 2, "bad.dfm: Unexpected end of stream"},
        {{"convert", P("bad.txt")}, 2, "OUT is required"},
        {{"frobnicate"}, 2, "A subcommand is required"},
        {{"convert", P("missing"), P("out")}, 1, "Cannot open file \"" + P("missing") + "\""},
        {{"dump", P("missing")}, 1, "No such file or directory"},
        {{"render", P("missing"), "--png", P("out")}, 1, "No such file or directory"},
        {{"convert", P("folder"), P("out")}, 1, "it is a folder"},
        // A folder given as the script runs nothing: that is no pass.
        {{"run", P("dlg.txt"), "--script", P("folder")}, 1, "it is a folder"},
        {{"run", P("dlg.txt"), "--script", "/dev/zero"}, 1, "it is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const Result result = RunFormTool(c.arguments);
        EXPECT_EQ(result.status, c.status);
        EXPECT_NE(result.output.find(c.message), std::string::npos) << result.output;
        // Checked after each row, also those that do not name this file.
        EXPECT_EQ(Read(P("out")), "old");
    }
}

// A file of another kind is told to be no stored form by every verb, before any windowing
// library could speak (a broken one stands ready to).
TEST_F(FormTool, AFileThatIsNoStoredFormIsSaidToBeOne)
{
    Write(P("README.md"), "# Tamrix ToolKit\n\nA component wizard.\n");
    Write(P("s.script"), "click OK\n");
    const std::string message = "formtool: " + P("README.md") +
                                ": no stored form (a text form begins with \"object\", a binary one with \"TPF0\")\n";
    const std::string md = P("README.md"), script = P("s.script");
    // render gets no --png here; the check for README.png below covers a picture named after the
    // input.
    const std::vector<std::string> runs[] = {{"dump", md},
                                             {"convert", md, P("out")},
                                             {"render", md},
                                             {"run", md, "--script", script},
                                             {"run", md, "--show", "--script", script},
                                             {"view", md}};
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(Joined(arguments));
        const Result r = RunTool(WithBrokenSdl(FormToolProgram(arguments)));
        EXPECT_EQ(r.status, 2);
        // The whole output is compared, so a further complaint, such as one about the broken
        // library, would fail the test.
        EXPECT_EQ(r.output, message);
    }
    EXPECT_FALSE(fs::exists(P("out")));
    EXPECT_FALSE(fs::exists(P("README.png")));
    // A text form may begin after blank lines, in any letter case.
    Write(P("a.txt"), std::string("\r\n  OBJECT") + (Form + 6));
    // Form + 6 is the text after its own six letters "object", so the file holds a blank line and
    // then "  OBJECT Form1: TForm1" and the rest.
    EXPECT_EQ(RunFormTool({"dump", P("a.txt")}).status, 0);
}

TEST_F(FormTool, TellsItsVersionAndEveryVerbWithTheExitStatuses)
{
    const Result version = RunFormTool({"--version"});
    EXPECT_EQ(version.status, 0);
    // rfind from position 0 can match only there, so the output has to begin with the name.
    EXPECT_EQ(version.output.rfind("formtool ", 0), 0u) << version.output;
    const Result help = RunFormTool({"--help"});
    EXPECT_EQ(help.status, 0);
    for (const char* word :
         {"convert", "dump", "render", "run", "view", "Exit status:\n  0  done\n  1  failed", "  2  bad usage"})
        EXPECT_NE(help.output.find(word), std::string::npos) << word << "\n" << help.output;
}

TEST_F(FormTool, ControlCharactersNeverReachTheTerminal)
{
    // A binary form naming a property with an escape sequence that would retitle the terminal.
    const std::string evil = "\x1b]0;owned\x07";
    // The literal is split before "Form1" because F is a hexadecimal digit and would be taken into
    // the \x05 escape. The name's length byte is computed from evil, here 10: the escape
    // character, eight printable ones and the bell. The closing zeros are made by count, since a
    // plain literal would end at the first.
    Write(P("evil.dfm"), std::string("TPF0\x05"
                                     "TForm\x05"
                                     "Form1") +
                             char(evil.size()) + evil + "\x02\x01" + std::string(2, '\0'));
    const std::vector<std::string> runs[] = {{"dump", P("evil.dfm")}, {"convert", P("evil.dfm"), P("out.txt")}};
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(Joined(arguments));
        const Result result = RunFormTool(arguments);
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(result.output.find_first_of("\x1b\x07"), std::string::npos) << result.output;
        // The doubled backslashes stand for the printed characters \x1B and \x07: the name is
        // still shown, with its control bytes spelled out.
        EXPECT_NE(result.output.find("Invalid property name \"\\x1B]0;owned\\x07\""), std::string::npos)
            << result.output;
    }
}

#if defined(__SANITIZE_ADDRESS__)
// GCC defines __SANITIZE_ADDRESS__, while Clang answers through __has_feature; one name of our own
// serves both.
#define TAMRIX_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature is asked in an #if of its own, as a preprocessor without __has_feature could not
// parse the call even behind a defined() test on the same line.
#define TAMRIX_ADDRESS_SANITIZER 1
#endif
#endif

TEST_F(FormTool, RunningOutOfMemoryIsReportedNotAborted)
{
#ifdef TAMRIX_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer reserves more memory than the limit leaves";
#else
    // An 8192 x 8192 run-length picture whose jumps reach its top row: 256 MB of pixels
    // from a few bytes, more than the process may have.
    std::string bmp = "BM";
    // Appends the low bytes of a number, lowest first, as a BMP stores them: put(8192, 4) adds 00
    // 20 00 00.
    auto put = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            bmp += char(value >> (8 * i));
    };
    std::string codes;
    // A jump of 0 columns and 255 rows. 33 of them make 8415 rows, enough to pass the height of
    // 8192, where 32 would stop at 8160. The length 4 is given because the literal begins with a
    // zero byte.
    for (int i = 0; i < 33; ++i)
        codes += std::string("\0\x02\0\xff", 4);
    // File header, info header and one palette entry: the pixel codes begin at byte 58.
    const uint32_t pixelsAt = 14 + 40 + 4;
    // With "BM" these three numbers fill the 14 bytes of the file header: the file's size, here 58
    // + 132 = 190, a reserved zero and where the codes begin.
    put(pixelsAt + uint32_t(codes.size()), 4), put(0, 4), put(pixelsAt, 4);
    // The info header: its own size, width, height, one plane, 8 bits a pixel, run-length
    // compression and the size of the codes.
    put(40, 4), put(8192, 4), put(8192, 4), put(1, 2), put(8, 2), put(1, 4), put(uint32_t(codes.size()), 4);
    // The first four numbers end the info header, the third of them saying that one colour is
    // used; the last is that colour, the only palette entry.
    put(0, 4), put(0, 4), put(1, 4), put(0, 4), put(0, 4);
    bmp += codes;
    // A stored picture is its class name behind a length byte, then the size of the data in four
    // bytes, lowest first, then the data.
    std::string data = "\x07TBitmap";
    const uint32_t size = uint32_t(bmp.size());
    for (int i = 0; i < 4; ++i)
        data += char(size >> (8 * i));
    data += bmp;
    std::string hex;
    // Read as unsigned char so that a byte of 128 or more does not become a negative index: 0xFF
    // gives 15 and 15, "FF".
    for (unsigned char c : data) {
        static const char digits[] = "0123456789ABCDEF";
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    Write(P("huge.txt"),
          "object Form1: TForm\n  object Image1: TImage\n    Picture.Data = {" + hex + "}\n  end\nend\n");
    // The limit is 204,800,000 bytes, while 8192 x 8192 pixels of four bytes need 268,435,456, so
    // the pixels cannot be had however little else the tool uses.
    const Result result = RunTool(
        FormToolProgram({"render", P("huge.txt"), "--png", P("huge.png")}).WithAddressSpaceLimit(200000 * 1024));
    // A tool that aborted would have ended by a signal, which RunTool shows as -1.
    EXPECT_EQ(result.status, 1) << result.output;
    EXPECT_NE(result.output.find("formtool: out of memory"), std::string::npos) << result.output;
    EXPECT_FALSE(fs::exists(P("huge.png")));
#endif
}

TEST_F(FormTool, OutputThroughALinkReplacesTheFileAndKeepsTheLink)
{
    Write(P("a.txt"), Form);
    Write(P("target"), "old");
    // A new file renamed over the link's own name would replace the link and leave the target old;
    // the two checks below tell that apart from writing to where the link points.
    fs::create_symlink(P("target"), P("link"));
    ASSERT_EQ(RunFormTool({"convert", P("a.txt"), P("link")}).status, 0);
    EXPECT_TRUE(fs::is_symlink(P("link")));
    EXPECT_EQ(Read(P("target")), ObjectTextToBinary(Form));
}

TEST_F(FormTool, ConvertsToStandardOutput)
{
    Write(P("a.dfm"), ObjectTextToBinary(Form));
    // Here the output is the pipe the test reads, which no finished file can be moved over. As
    // errors join that pipe, the comparison also shows that no message was mixed into the form.
    const Result result = RunFormTool({"convert", P("a.dfm"), "/dev/stdout"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.output, Form);
}

TEST_F(FormTool, UnwritableOutputExitsWithOne)
{
    Write(P("a.txt"), Form);
    // The folder of the output is missing, so the input is good and only the writing can fail.
    const Result result = RunFormTool({"convert", P("a.txt"), P("no-such-dir/out")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.output.find("Cannot create file"), std::string::npos) << result.output;
}

} // namespace

#include "platform/classes/ClassRegistry.h"
#include "platform/classes/Component.h"
#include "platform/controls/Forms.h"
#include "tools/formtool/FormDump.h"

namespace {

TEST(FormDump, ListsEveryPublishedPropertyOfRegisteredClassesAndStoredValuesOfOthers)
{
    // The registry belongs to this process. TUnknownForm is left out of it, so one dump shows both
    // kinds of class.
    RegisterClass(TComponent::StaticClassType());
    // C1 stores a Tag and C2 stores none: the Tag = 0 of C2 must come from the component itself,
    // while the unregistered form has only its stored Caption to show.
    EXPECT_EQ(DumpForm("object Form1: TUnknownForm\n  Caption = 'x'\n  object C1: TComponent\n    Tag = 5\n"
                       "  end\n  object C2: TComponent\n  end\nend\n"),
              "TUnknownForm Form1  (class not registered: stored values only)\n"
              "  Caption = 'x'\n"
              "  TComponent C1\n"
              "    Name = 'C1'\n"
              "    Tag = 5\n"
              "  TComponent C2\n"
              "    Name = 'C2'\n"
              "    Tag = 0\n");
}

TEST(FormDump, EventsOnlyWithTheirHandlerAndClientSizesOfTheStoredBounds)
{
    // The text stores the outer size and no client size, so the client sizes in the dump have to
    // be worked out from it.
    const std::string dump = DumpForm("object Form1: TForm\n  Left = 0\n  Top = 0\n  Width = 528\n"
                                      "  Height = 392\n  OnClick = FormClick\nend\n");
    EXPECT_NE(dump.find("  OnClick = FormClick\n"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("(assigned)"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("OnResize"), std::string::npos) << dump;
    // A real form with the same bounds gives the expected numbers, so no frame or caption size is
    // written into the test.
    TForm sized(nullptr);
    sized.SetBounds(0, 0, 528, 392);
    // Were the client width of a new form the same, the dump could print the right number without
    // using the stored bounds.
    ASSERT_NE(sized.ClientWidth(), TForm(nullptr).ClientWidth());
    EXPECT_NE(dump.find("  ClientWidth = " + std::to_string(sized.ClientWidth()) + "\n"), std::string::npos) << dump;
    EXPECT_NE(dump.find("  ClientHeight = " + std::to_string(sized.ClientHeight()) + "\n"), std::string::npos) << dump;
}

TEST_F(FormTool, DumpPrintsTheTreeAndRejectsBadInput)
{
    Write(P("a.txt"), Form);
    const Result result = RunFormTool({"dump", P("a.txt")});
    EXPECT_EQ(result.status, 0);
    EXPECT_NE(result.output.find("TForm1 Form1"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("  CtOrd = (2, 1, 0)\n"), std::string::npos) << result.output;
    // After the signature comes a length of 1 and then nothing, so the stream ends inside the
    // first name. With no zero byte in it the literal needs no explicit length.
    Write(P("bad.dfm"), "TPF0\x01");
    const Result bad = RunFormTool({"dump", P("bad.dfm")});
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.output.find("Unexpected end of stream"), std::string::npos) << bad.output;
}

} // namespace

namespace {

// Width and Height are outer sizes, unlike the client sizes of other forms here, so its picture is
// 200 x 120. The ModalResult of OK lets a script close the form with a click.
const char* const Dialog = "object Dlg: TForm\n"
                           "  Width = 200\n  Height = 120\n  BorderStyle = bsDialog\n  Caption = 'Shown'\n"
                           "  object Name1: TEdit\n    Left = 8\n    Top = 8\n    Width = 100\n    Height = 24\n  end\n"
                           "  object OK: TButton\n    Left = 110\n    Top = 60\n    Width = 70\n    Height = 25\n"
                           "    Caption = 'OK'\n    ModalResult = 1\n  end\n"
                           "end\n";

// Width and height from a PNG's header chunk.
std::pair<uint32_t, uint32_t> PngSize(const std::string& png)
{
    // PNG numbers have their highest byte first. Each byte goes through uint8_t because a signed
    // char would spread its sign over the higher bits: 00 00 00 C8 has to give 200.
    auto be32 = [&](size_t at) {
        return uint32_t(uint8_t(png[at])) << 24 | uint32_t(uint8_t(png[at + 1])) << 16 |
               uint32_t(uint8_t(png[at + 2])) << 8 | uint32_t(uint8_t(png[at + 3]));
    };
    // Eight bytes of signature, four of chunk length and four of chunk name come before the width
    // at 16 and the height at 20, which ends at byte 24. Anything else, a missing file read as
    // empty too, gives 0 x 0.
    if (png.size() < 24 || png.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || png.compare(12, 4, "IHDR") != 0)
        return {0, 0};
    return {be32(16), be32(20)};
}

} // namespace

TEST_F(FormTool, RendersAFormToAPictureOfItsSize)
{
    Write(P("dlg.txt"), Dialog);
    Result r = RunFormTool({"render", P("dlg.txt"), "--png", P("dlg.png")});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(PngSize(Read(P("dlg.png"))), (std::pair<uint32_t, uint32_t>{200, 120}));

    Write(P("bad.txt"), "object Dlg: TForm\n  object X: TNoSuchControl\n  end\nend\n");
    r = RunFormTool({"render", P("bad.txt"), "--png", P("bad.png")});
    // A control of unknown class counts as bad input, unlike the unknown class of the form itself
    // in the next test.
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("TNoSuchControl"), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(P("bad.png")));
}

// A form of a person's project names its own class and handlers, which formtool does not hold:
// it shows as the controls it holds, its handlers unbound.
TEST_F(FormTool, RendersAProjectsFormWithoutItsProgram)
{
    Write(P("form1.txt"), "object Form1: TForm1\n  ClientHeight = 100\n  ClientWidth = 200\n"
                          "  OnCreate = FormCreate\n  object Button1: TButton\n    Left = 8\n    Top = 8\n"
                          "    Width = 75\n    Height = 25\n    Caption = 'OK'\n    OnClick = Button1Click\n"
                          "  end\nend\n");
    const Result r = RunFormTool({"render", P("form1.txt"), "--png", P("form1.png")});
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(PngSize(Read(P("form1.png"))).first, 200u + 8u) << "the client width and the frame";
}

TEST_F(FormTool, APictureThatCannotBeWrittenWholeLeavesTheOldOne)
{
    Write(P("dlg.txt"), Dialog);
    Write(P("dlg.png"), "the old picture");
    // The snapshot comes before the click that closes the form, so the failed write happens while
    // the form is shown.
    Write(P("shot.script"), "snapshot " + P("dlg.png") + "\nclick OK\n");
    // Files of at most 512 bytes: the new picture does not fit, the old one does.
    const std::vector<std::string> runs[] = {{"render", P("dlg.txt"), "--png", P("dlg.png")},
                                             {"run", P("dlg.txt"), "--script", P("shot.script")}};
    for (const std::vector<std::string>& arguments : runs) {
        SCOPED_TRACE(Joined(arguments));
        // With SIGXFSZ ignored the write fails with an error; otherwise the signal would end the
        // tool before it could report or clean up.
        const Result r = RunTool(FormToolProgram(arguments).WithFileSizeLimit(512).IgnoringSignal(SIGXFSZ));
        EXPECT_EQ(r.status, 1) << r.output;
        EXPECT_NE(r.output.find("Cannot write file \"" + P("dlg.png") + "\""), std::string::npos) << r.output;
        EXPECT_EQ(Read(P("dlg.png")), "the old picture");
        // The three are the form, the old picture and the script.
        EXPECT_EQ(std::distance(fs::directory_iterator(FDir), fs::directory_iterator()), 3) << "no temporary file";
    }
}

TEST_F(FormTool, RunsAScriptAgainstTheModalForm)
{
    Write(P("dlg.txt"), Dialog);
    // The typed text is read back from the edit before OK closes the form.
    Write(P("good.script"), "focus Name1\ntype \"abc\"\nexpect Name1.Text \"abc\"\nclick OK\n");
    Result r = RunFormTool({"run", P("dlg.txt"), "--script", P("good.script")});
    EXPECT_EQ(r.status, 0) << r.output;

    Write(P("bad.script"), "focus Name1\nexpect Name1.Text \"zzz\"\nclick OK\n");
    r = RunFormTool({"run", P("dlg.txt"), "--script", P("bad.script")});
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(P("bad.script") + ":2: "), std::string::npos) << r.output;

    r = RunFormTool({"run", P("dlg.txt"), "--script", P("missing.script")});
    EXPECT_NE(r.status, 0) << r.output;
}

// After the key that closed its form a script may check the closed form; an action on it,
// or a key with no form left to take it, fails and says why.
TEST_F(FormTool, AScriptGoesOnAfterItsFormClosesWithChecksButNoActions)
{
    // OK is the default button, so Enter presses it while the edit has the focus, and its
    // ModalResult closes the form.
    Write(P("probe.txt"), "object Probe: TForm\n  object Name1: TEdit\n    Left = 8\n    Top = 8\n  end\n"
                          "  object OK: TButton\n    Left = 8\n    Top = 40\n    Caption = 'OK'\n    Default = True\n"
                          "    ModalResult = 1\n  end\nend\n");
    struct Case {
        const char* Script;
        int Status;
        const char* Output;
    } cases[] = {
        {"type \"abc\"\nkey Enter\nexpect Probe.ModalResult 1\nexpect Probe.Visible False\nexpect Name1.Text \"abc\"\n"
         "print Probe.OK.Caption\n",
         0, "Probe.OK.Caption = \"OK\"\n"},
        {"key Enter\nclick OK\n", 1, ":2: click: raised \"OK is not showing: Probe is closed\"\n"},
        {"key Enter\nkey Enter\n", 1, ":2: key: raised \"No form is shown\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Script);
        Write(P("probe.script"), c.Script);
        const Result r = RunFormTool({"run", P("probe.txt"), "--script", P("probe.script")});
        EXPECT_EQ(r.status, c.Status) << r.output;
        // Failures begin with the script's path, so {"key Enter\nclick OK\n"} answers with that
        // path followed by ":2: click: raised" and the reason; a passing script answers only with
        // what it printed.
        EXPECT_EQ(r.output, c.Status ? P("probe.script") + c.Output : std::string(c.Output));
    }
}

TEST_F(FormTool, RunsTheWizardWithItsHandlersTheAncestorsAndTheSettingsDirectory)
{
    ::setenv("TAMRIX_SETTINGS_DIR", FDir.c_str(), 1);
    // Gives the wizard one palette page to find; the script's first line expects its name, which
    // shows that the tool read this directory.
    Write(FDir / "Delphi.ini", "[CompLib.Dcl.Palette]\r\nSamples=1\r\n");
    Write(P("wizard.script"), "expect ComPalete.Text \"Samples\"\nkey Enter\nset VCLName.Text \"TX\"\n"
                              "set CompFileName.Text \"X\"\nkey Enter\nexpect ClassOutLine.Items.Count 21\n"
                              "click-item ClassOutLine \"TControl\"\nexpect ListMsg.RowCount 9\n"
                              "snapshot " +
                                  P("page2.png") + "\n");
    Result r =
        RunFormTool({"run", std::string(TAMRIX_SOURCE_DIR) + "/wizard/TamrixDlg.txt", "--script", P("wizard.script")});
    ::unsetenv("TAMRIX_SETTINGS_DIR");
    EXPECT_EQ(r.status, 0) << r.output;
    // Only the width of the picture is compared, 520 + 8 = 528.
    EXPECT_EQ(PngSize(Read(P("page2.png"))).first, 528u) << "520 and the dialog frame";
    // Looked for after the tool has ended, because the key is written when the session closes.
    EXPECT_NE(Read(FDir / "Delphi.ini").find("RCIncludePath="), std::string::npos) << "written back at the end";
}

TEST_F(FormTool, RenderDumpAndConvertNeverChangeASettingsFile)
{
    // They show the wizard (which reads the settings when it is made and writes its key back
    // when it goes) and run no session: a settings folder stays as it was, an empty one empty.
    const std::string wizard = std::string(TAMRIX_SOURCE_DIR) + "/wizard/TamrixDlg.txt";
    fs::create_directories(FDir / "settings");
    const std::string settings = (FDir / "settings").string();
    const std::vector<std::string> verbs[] = {
        {"render", wizard, "--png", P("wizard.png")}, {"dump", wizard}, {"convert", wizard, P("wizard.dfm")}};
    for (const std::vector<std::string>& verb : verbs) {
        // Its messages only, without what it prints.
        const TProgramResult run = RunProgram(
            FormToolProgram(verb).WithEnvironment("TAMRIX_SETTINGS_DIR", settings).WithErrors(TErrorOutput::Collected));
        // Built here instead of by RunTool, which would take the printed form from Out as the
        // message.
        const Result r{run.Status, run.Problem + run.Err};
        EXPECT_EQ(r.status, 0) << Joined(verb) << ": " << r.output;
        // Catches a settings file made where there was none; the second half of the test catches
        // one rewritten.
        EXPECT_TRUE(fs::is_empty(FDir / "settings")) << Joined(verb) << " wrote a settings file";
    }
    Write(FDir / "settings" / "Delphi.ini", "[CompLib.Dcl.Palette]\r\nSamples=1\r\n");
    EXPECT_EQ(RunTool(FormToolProgram({"render", wizard, "--png", P("wizard.png")})
                          .WithEnvironment("TAMRIX_SETTINGS_DIR", settings))
                  .status,
              0);
    // Compared as a whole, so an added key or a changed line end would show.
    EXPECT_EQ(Read(FDir / "settings" / "Delphi.ini"), "[CompLib.Dcl.Palette]\r\nSamples=1\r\n");
}

TEST_F(FormTool, ViewWithABrokenWindowingLibrarySaysWhatIsWrong)
{
    Write(P("dlg.txt"), Dialog);
    // A library of SDL's file name that lacks SDL's functions is found before the system's.
    const Result r = RunTool(WithBrokenSdl(FormToolProgram({"view", P("dlg.txt")})));
    EXPECT_EQ(r.status, 2) << r.output;
    // An exact match: DISPLAY is set by WithBrokenSdl, so the reason given has to be the library
    // and the function it lacks, not the desktop.
    EXPECT_EQ(r.output, "formtool: no display to show the form on (the windowing library libSDL2-2.0.so.0 is "
                        "broken: it has no SDL_SetHint)\n");
}

TEST_F(FormTool, ViewWithoutADesktopSaysSoAndNothingElse)
{
    Write(P("dlg.txt"), Dialog);
    // Any of these may be set on a person's desktop: the first three lead to a running display,
    // and SDL_VIDEODRIVER can name a driver that needs none. They are removed for the tool only;
    // the test keeps its own environment.
    const Result r = RunTool(FormToolProgram({"view", P("dlg.txt")})
                                 .WithoutEnvironment("DISPLAY")
                                 .WithoutEnvironment("WAYLAND_DISPLAY")
                                 .WithoutEnvironment("XDG_RUNTIME_DIR")
                                 .WithoutEnvironment("SDL_VIDEODRIVER"));
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_EQ(r.output, "formtool: no display to show the form on (no desktop to show windows on (neither DISPLAY "
                        "nor XDG_RUNTIME_DIR is set))\n");
}
