// tamrix-gen as a user runs it: exit status, messages, and what lands on disk.
#include "tests/tools/tamrix-gen/ToolRun.h"

// Runs tamrix-gen with varied arguments, environments and inputs, then checks its exit status,
// both output streams and the files it leaves. The fixture empties the folder Dir before a test
// and makes it the tool's working folder, so a bare name such as Out.Pas in the arguments is the
// file the test later reads as Dir / "Out.Pas". Tests call Run for plain runs, and RunProgram on
// Tool when a run also needs a limit, an environment variable or standard input. The expected
// statuses follow one scheme: 0 for success, even with warnings, 1 for a file that cannot be read
// or written, 2 for a wrong description or command line.
TEST_F(TamrixGen, WritesTheWorkedExampleToStandardOutput)
{
    // Both date options are fixed because the banner carries a creation date; without them the
    // output could not match a stored file on another day.
    Result r = Run({"--date", "1996-03-14", "--date-format", "M/d/yy", Example});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // ReadFile opens in binary mode, so this compares byte for byte, carriage returns included.
    EXPECT_EQ(r.Out, ReadFile(Golden));
    EXPECT_EQ(r.Err, "");
}

TEST_F(TamrixGen, WritesTheOutputFile)
{
    Result r = Run({"--date", "1996-03-14", "--date-format", "M/d/yy", "--output", "Blinker.Pas", Example});
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(ReadFile(Dir / "Blinker.Pas"), ReadFile(Golden));
    // The trailing dot matters: Blinker.Pas itself must exist and does not match, while a name
    // such as Blinker.Pas.tmp does.
    for (const auto& entry : fs::directory_iterator(Dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with("Blinker.Pas.")) << "temporary file left behind";
}

// Beyond the file size limit the write fails with a message and status 1, not by a signal,
// and leaves no temporary file behind.
TEST_F(TamrixGen, AnOutputBeyondTheFileSizeLimitIsAFailedWrite)
{
    // The limit of 512 is far below what the example needs. "File too large" is the system's own
    // text for the error EFBIG, so the tool has to pass the system's reason on.
    Result r = RunProgram(Tool({"--output", "Blinker.Pas", Example}).WithFileSizeLimit(512));
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_NE(r.Err.find("File too large"), std::string::npos) << r.Err;
    // No trailing dot here, so a truncated Blinker.Pas fails the check just as a leftover
    // temporary file does.
    for (const auto& entry : fs::directory_iterator(Dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with("Blinker.Pas")) << entry.path();
}

TEST_F(TamrixGen, TakesTheDateFromTheEnvironmentAndTheSettings)
{
    const std::string bannerLine = "  Create on   : ";
    // Cuts the date out of the banner line, from the end of the label up to the carriage return
    // that ends the line. Output without a banner gives "(none)", which fails the comparison with
    // a readable value instead of throwing from substr.
    auto banner = [&](const Result& r) {
        size_t at = r.Out.find(bannerLine);
        return at == std::string::npos
                   ? std::string("(none)")
                   : r.Out.substr(at + bannerLine.size(), r.Out.find('\r', at) - at - bannerLine.size());
    };
    // 826761600 is 14 March 1996, 00:00 UTC.
    EXPECT_EQ(banner(RunProgram(Tool({Example}).WithEnvironment("SOURCE_DATE_EPOCH", "826761600"))), "3/14/96");
    // The runs build on each other, so their order counts. Before this file exists the date comes
    // out as M/d/yy; from here on sShortDate sets the format, while the day still comes from
    // SOURCE_DATE_EPOCH. Next, --date overrides the variable but keeps the format from WIN.INI.
    Write("settings/WIN.INI", "[Intl]\r\nsShortDate=dd.MM.yyyy\r\n");
    EXPECT_EQ(banner(RunProgram(Tool({Example}).WithEnvironment("SOURCE_DATE_EPOCH", "826761600"))), "14.03.1996");
    EXPECT_EQ(
        banner(RunProgram(Tool({"--date", "2001-12-09", Example}).WithEnvironment("SOURCE_DATE_EPOCH", "826761600"))),
        "09.12.2001");
    // WIN.INI still says dd.MM.yyyy, so this shows --date-format winning over it. Single letters
    // are not padded: 9 December 2001 as yy-M-d is 01-12-9, not 01-12-09.
    EXPECT_EQ(banner(Run({"--date", "2001-12-09", "--date-format", "yy-M-d", Example})), "01-12-9");
}

TEST_F(TamrixGen, BadInputFailsWithoutWritingAnything)
{
    // This text is 65 characters long, which is why the case that appends a NUL byte expects the
    // error at column 66.
    const std::string minimal = R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl"})";
    // One run of the tool: an empty input passes no file name at all, an empty description leaves
    // bad.json absent, and message needs to be only a part of the error output.
    struct Case {
        const char* what;
        std::string input;       // the description file's name
        std::string description; // written to bad.json when not empty
        std::vector<std::string> options;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"bad property cell",
         "bad.json",
         R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl",
             "Properties": [{"Name": "A", "TypeName": "T"}, {"Name": "B", "TypeName": "T"},
                            {"Name": "C", "TypeName": "T", "Read": "Maybe"}]})",
         {},
         2,
         "bad.json:3:68: Properties[2].Read: expected \"No\", \"Field\" or \"Proc/Func\", found \"Maybe\"\n"},
        {"syntax error", "bad.json", "{\n  \"ClassName\": \n}", {}, 2, "bad.json:3:1: not valid JSON"},
        {"number too large for a double",
         "bad.json",
         "[1e400]",
         {},
         2,
         "bad.json:1:2: not valid JSON: number overflow"},
        {"deep nesting where a number is expected",
         "bad.json",
         R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl", "NameColumnWidth": )" +
             std::string(80000, '[') + std::string(80000, ']') + "}",
         {},
         2,
         "Nesting deeper than 64 levels"},
        {"NUL byte and garbage after the description",
         "bad.json",
         minimal + std::string(1, '\0') + "garbage",
         {},
         2,
         "bad.json:1:66: not valid JSON: a NUL byte"},
        {"control characters in a message are escaped",
         "bad.json",
         R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl", "PalettePage": 1, )"
         R"("\u001b]0;owned\u0007": 2})",
         {},
         2,
         "\\x1B]0;owned\\x07: unknown key"},
        {"no description at all", "", "", {}, 2, "DESCRIPTION.json is required"},
        {"missing description file", "missing.json", "", {}, 1, "Cannot open file \"missing.json\""},
        {"folder as description file", "settings", "", {}, 1, "Cannot read file \"settings\": it is a folder"},
        {"bad date", "bad.json", minimal, {"--date", "1996-02-30"}, 2, "--date: expected a date YYYY-MM-DD"},
        {"unknown option", "bad.json", minimal, {"--bogus"}, 2, ""},
    };
    for (const Case& c : cases) {
        // Both files go before each case, so that a description or an output from one case cannot
        // decide the result of the next.
        fs::remove(Dir / "bad.json");
        fs::remove(Dir / "Out.Pas");
        if (!c.description.empty())
            Write("bad.json", c.description);
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {"--output", "Out.Pas"});
        // An empty string pushed here would still count as an argument, and the case without a
        // description would test something else.
        if (!c.input.empty())
            arguments.push_back(c.input);
        Result r = Run(arguments);
        EXPECT_EQ(r.Status, c.status) << c.what << ": " << r.Err;
        // An empty message is found at position 0, so for the unknown option this line passes with
        // any text and the other checks carry the case.
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << c.what << ": " << r.Err;
        EXPECT_EQ(r.Err.find('\x1b'), std::string::npos) << c.what;
        // Keeps messages short whatever the input: the nesting case holds 160,000 brackets, which
        // must not be echoed.
        EXPECT_LT(r.Err.size(), 400u) << c.what;
        EXPECT_FALSE(fs::exists(Dir / "Out.Pas")) << c.what;
        EXPECT_EQ(r.Out, "") << c.what;
    }
}

TEST_F(TamrixGen, WarnsOfUnitsTheUnitNeedsAndWritesItAsDescribed)
{
    const fs::path panel = Write("panel.json", R"({"ClassName": "TMyPanel", "UnitName": "MyPanel",
        "AncestorClass": "TCustomPanel", "StyleFlags": ["csOpaque"], "Units": ["StdCtrls", "ExtCtrls"],
        "Properties": [{"Name": "Shade", "TypeName": "TColor"}, {"Name": "Count", "TypeName": "Integer"}],
        "Messages": ["WM_PAINT", "WM_SIZE"]})");
    Result r = Run({"--output", "MyPanel.pas", "panel.json"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The whole text is compared, so the order of units and names counts too. TCustomPanel is
    // absent because the selected ExtCtrls declares it, and Integer because it needs no unit.
    EXPECT_EQ(r.Err, "panel.json: warning: Units: the unit names what these units declare, and \"Units\" does not "
                     "select them: Graphics (TColor), Messages (WM_PAINT, WM_SIZE), Classes (TComponent, "
                     "RegisterComponents), Controls (csOpaque); the unit does not compile without them\n");
    // The Uses clause holds just the two units the description selects; the warning does not make
    // the tool add the others.
    EXPECT_NE(ReadFile(Dir / "MyPanel.pas").find("Uses\r\n  StdCtrls,\r\n  ExtCtrls;\r\n"), std::string::npos);

    // The worked example selects everything it needs.
    EXPECT_EQ(Run({Example}).Err, "");
    // The prefix is 17 characters long. A description from standard input has no file name, so
    // messages call it <stdin>.
    EXPECT_EQ(RunProgram(Tool({"-"}).WithInputFile(Dir / "panel.json")).Err.substr(0, 17), "<stdin>: warning:");
}

TEST_F(TamrixGen, AFailedRunKeepsTheExistingFile)
{
    Write("Out.Pas", "precious");
    // A Pascal identifier cannot start with a digit, so 1X is rejected as bad input with status 2,
    // and the file already at the output path must stay untouched.
    Write("bad.json", R"({"ClassName": "1X", "UnitName": "X", "AncestorClass": "TControl"})");
    Result r = Run({"--output", "Out.Pas", "bad.json"});
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(ReadFile(Dir / "Out.Pas"), "precious");
}

TEST_F(TamrixGen, OutputIntoAMissingFolderIsAnInputOutputFailure)
{
    Result r = Run({"--output", "no/such/folder/Out.Pas", Example});
    // Status 1, not 2: the description and the arguments are fine, only the file system refuses.
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("Cannot create file \"no/such/folder/Out.Pas\""), std::string::npos) << r.Err;
}

TEST_F(TamrixGen, AnswersHelpAndVersion)
{
    Result help = Run({"--help"});
    EXPECT_EQ(help.Status, 0);
    for (const char* part : {"--date-format", "--list-ancestors", "--list-messages", "--list-style-flags",
                             "Exit status:", "  0  ", "  1  ", "  2  "})
        EXPECT_NE(help.Out.find(part), std::string::npos) << part;
    Result version = Run({"--version"});
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Out.starts_with("tamrix-gen ")) << version.Out;
}

TEST_F(TamrixGen, ReadsTheDescriptionFromStandardInput)
{
    Result r = RunProgram(Tool({"--date", "1996-03-14", "--date-format", "M/d/yy", "-"}).WithInputFile(Example));
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, ReadFile(Golden));
    Write("bad.json", R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": 5})");
    r = RunProgram(Tool({"-"}).WithInputFile(Dir / "bad.json"));
    EXPECT_EQ(r.Status, 2);
    // The number 5 follows 54 characters, hence column 55: positions are reported for standard
    // input as they are for a file.
    EXPECT_TRUE(r.Err.starts_with("<stdin>:1:55: AncestorClass: expected a string")) << r.Err;
}

TEST_F(TamrixGen, RefusesToWriteOverTheDescriptionItself)
{
    const std::string description = ReadFile(Example);
    Write("Blinker.json", description);
    // The folder has to exist, or the path sub/../Blinker.json would not resolve.
    fs::create_directories(Dir / "sub");
    fs::create_symlink(Dir / "Blinker.json", Dir / "link.json");
    fs::create_hard_link(Dir / "Blinker.json", Dir / "hard.json");
    // Each pair reaches one file by a different route. Comparing the names as text would catch
    // only the first, resolving symbolic links still misses the hard link, and standard input has
    // no name to compare.
    const std::vector<std::string> runs[] = {
        {"--output", "Blinker.json", "Blinker.json"}, {"--output", "sub/../Blinker.json", "Blinker.json"},
        {"--output", "link.json", "Blinker.json"},    {"--output", "Blinker.json", "link.json"},
        {"--output", "hard.json", "Blinker.json"},    {"--output", "Blinker.json", "-"}};
    for (const std::vector<std::string>& run : runs) {
        const std::string arguments = run[1] + " " + run[2];
        // The last reads the description from standard input, the file itself.
        Result r = RunProgram(run[2] == "-" ? Tool(run).WithInputFile(Dir / "Blinker.json") : Tool(run));
        EXPECT_EQ(r.Status, 2) << arguments << ": " << r.Err;
        EXPECT_NE(r.Err.find("is the description file itself"), std::string::npos) << arguments << ": " << r.Err;
        EXPECT_EQ(ReadFile(Dir / "Blinker.json"), description) << arguments;
    }
    // The link has to survive as a link; is_symlink looks at the entry itself, so a regular file
    // put in its place would fail here.
    EXPECT_TRUE(fs::is_symlink(Dir / "link.json"));
}

TEST_F(TamrixGen, AReplacedUnitKeepsItsPermissions)
{
    Write("Blinker.Pas", "old");
    fs::permissions(Dir / "Blinker.Pas", fs::perms::owner_read | fs::perms::owner_write);
    Result r = Run({"--output", "Blinker.Pas", Example});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The unit ends in "End." with no line break after it, so this shows both that "old" is gone
    // and that the new text is complete.
    EXPECT_TRUE(ReadFile(Dir / "Blinker.Pas").ends_with("End."));
    EXPECT_EQ(fs::status(Dir / "Blinker.Pas").permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // A read-only unit is not replaced, not even by a user who could.
    fs::permissions(Dir / "Blinker.Pas", fs::perms::owner_read);
    r = Run({"--output", "Blinker.Pas", Example});
    EXPECT_EQ(r.Status, 1) << r.Err;
    EXPECT_NE(r.Err.find("Blinker.Pas"), std::string::npos) << r.Err;
    fs::permissions(Dir / "Blinker.Pas", fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(ReadFile(Dir / "Blinker.Pas").ends_with("End."));
}

TEST_F(TamrixGen, WritesTheGivenDefaultValues)
{
    Write("d.json", R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl", "NameColumnWidth": 20,
        "Properties": [{"Name": "Speed", "TypeName": "Integer", "Default": "Default", "DefaultValue": "10 * 2"},
                       {"Name": "Color", "TypeName": "TColor", "Default": "Default"}]})");
    Result r = Run({"d.json"});
    EXPECT_EQ(r.Status, 0) << r.Err;
    // The value is copied as written, 10 * 2 and not 20, and Color, which gives none, leaves the
    // place before the semicolon blank. Both names have 13 characters and are followed by six
    // spaces, so the equals signs line up.
    EXPECT_NE(r.Out.find("\r\n  DefSpeedValue      = 10 * 2; { Set default value for Speed (Integer) property}\r\n"
                         "  DefColorValue      = ; { Set default value for Color (TColor) property}\r\n"),
              std::string::npos)
        << r.Out;
}

TEST_F(TamrixGen, ListsAncestorsMessagesAndStyleFlags)
{
    Result ancestors = Run({"--list-ancestors"});
    EXPECT_EQ(ancestors.Status, 0) << ancestors.Err;
    std::vector<std::string> classes;
    std::istringstream lines(ancestors.Out);
    // Class lines start in the first column and their properties are indented, so the leading
    // space tells them apart.
    for (std::string line; std::getline(lines, line);)
        if (!line.starts_with(" "))
            classes.push_back(line);
    // An assertion rather than an expectation, because the indexing below would run past the end
    // of a shorter list. The 21 include the repeated TCustomControl.
    ASSERT_EQ(classes.size(), 21u) << ancestors.Out;
    EXPECT_EQ(classes.front(), "TControl (unit Controls)");
    EXPECT_EQ(classes[3], "TCustomControl (unit Controls)");
    EXPECT_EQ(classes[4], classes[3]) << "TCustomControl stands twice, as in the wizard's list";
    EXPECT_EQ(classes.back(), "TWinControl (unit Controls)");
    EXPECT_NE(
        ancestors.Out.find("TControl (unit Controls)\n  Name : TComponentName\n  Tag : Longint\n  Left : Integer\n"),
        std::string::npos)
        << ancestors.Out;
    EXPECT_NE(ancestors.Out.find("TCustomMaskEdit (unit Mask)\n"), std::string::npos);

    Result messages = Run({"--list-messages"});
    EXPECT_EQ(messages.Status, 0);
    // One line per message and no heading, so counting line breaks counts messages.
    EXPECT_EQ(std::count(messages.Out.begin(), messages.Out.end(), '\n'), 232);
    EXPECT_NE(messages.Out.find("\nWM_TIMER                  Indicates timeout interval for a timer has elapsed\n"),
              std::string::npos)
        << messages.Out;
    EXPECT_NE(messages.Out.find("\nLB_GETITEMDATA  "), std::string::npos) << "names without the catalogue's tab";

    Result flags = Run({"--list-style-flags"});
    EXPECT_EQ(flags.Status, 0);
    EXPECT_TRUE(flags.Out.starts_with(
        "csAcceptsControls    The control becomes the parent of any controls dropped on it at design time.\n"))
        << flags.Out;
    EXPECT_EQ(std::count(flags.Out.begin(), flags.Out.end(), '\n'), 10);
}

TEST_F(TamrixGen, ReadsManyPropertiesInLinearTime)
{
    // Reading used to take time that grew with the square of the properties: 300,000 of them
    // took over a minute. The limit is generous; the benchmark shows the time per byte.
    std::string json = R"({"ClassName": "TBig", "UnitName": "Big", "AncestorClass": "TControl", "Properties": [)";
    // The comma goes before each entry but the first, since JSON allows none after the last. Names
    // run from P0 to P299999.
    for (int i = 0; i < 300000; ++i)
        json += (i ? ",\n" : "\n") + std::string(R"({"Name": "P)") + std::to_string(i) + R"(", "TypeName": "Integer"})";
    json += "]}";
    Write("big.json", json);
    Result r = RunProgram(Tool({"--output", "Big.Pas", "big.json"}).WithTimeout(std::chrono::seconds(60)));
    EXPECT_EQ(r.Status, 0) << r.Err;
    // Finding the last property shows that the list was read and written through to its end.
    EXPECT_NE(ReadFile(Dir / "Big.Pas").find("    Property P299999"), std::string::npos);
}

// The README's section "Compiling a generated unit with Free Pascal", command for command.
TEST_F(TamrixGen, TheReadmesFreePascalCommandsCompileTheExample)
{
    Result r = Run({"--output", "Gauge.pas", TAMRIX_SOURCE_DIR "/examples/Gauge.json"});
    // Stops here on failure, as the compiler would have no Gauge.pas to work on.
    ASSERT_EQ(r.Status, 0) << r.Err;
    fs::create_directories(Dir / "out");
    const std::string compat = TAMRIX_SOURCE_DIR "/compat/fpc";
    // The @ argument names a file of compiler options, -Fu adds a folder to search for units, and
    // -FUout puts compiled units into the folder made above. Error output is joined to normal
    // output, so fpc.Out shows all the compiler said when a check fails.
    const Result fpc = RunProgram(TProgram{"fpc", "@" + compat + "/tamrix.cfg", "-Fu" + compat, "-FUout", "Gauge.pas"}
                                      .InDirectory(Dir)
                                      .WithErrors(TErrorOutput::WithOutput));
    EXPECT_EQ(fpc.Status, 0) << fpc.Problem << fpc.Out;
    EXPECT_TRUE(fs::exists(Dir / "out" / "Gauge.ppu")) << fpc.Out;
    EXPECT_TRUE(fs::exists(Dir / "out" / "messages16.ppu")) << "Uses Messages took the package's unit";
}
