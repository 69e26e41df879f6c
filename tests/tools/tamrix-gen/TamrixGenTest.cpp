// tamrix-gen as a user runs it: exit status, messages, and what lands on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

struct Result {
    int Status;
    std::string Out, Err;
};

class TamrixGen : public ::testing::Test {
protected:
    fs::path Dir;

    void SetUp() override {
        Dir = fs::path(TAMRIX_BINARY_DIR) / "tamrix-gen-test" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(Dir);
        fs::create_directories(Dir / "settings");
    }

    fs::path Write(const std::string& name, const std::string& text) {
        std::ofstream(Dir / name, std::ios::binary) << text;
        return Dir / name;
    }

    // Runs the tool with a settings folder of the test's own and no SOURCE_DATE_EPOCH unless given.
    Result Run(const std::string& arguments, const std::string& environment = "") {
        const std::string command = "cd '" + Dir.string() + "' && env -u SOURCE_DATE_EPOCH TAMRIX_SETTINGS_DIR='" +
                                    (Dir / "settings").string() + "' " + environment + " '" TAMRIX_BINARY_DIR
                                    "/bin/tamrix-gen' " + arguments + " >out.txt 2>err.txt";
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(Dir / "out.txt"), ReadFile(Dir / "err.txt")};
    }
};

const std::string Example = TAMRIX_SOURCE_DIR "/examples/Blinker.json";
const std::string Golden = TAMRIX_SOURCE_DIR "/tests/generator/golden/Blinker.Pas";

}  // namespace

TEST_F(TamrixGen, WritesTheWorkedExampleToStandardOutput) {
    Result r = Run("--date 1996-03-14 --date-format M/d/yy '" + Example + "'");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, ReadFile(Golden));
    EXPECT_EQ(r.Err, "");
}

TEST_F(TamrixGen, WritesTheOutputFile) {
    Result r = Run("--date 1996-03-14 --date-format M/d/yy --output Blinker.Pas '" + Example + "'");
    EXPECT_EQ(r.Status, 0) << r.Err;
    EXPECT_EQ(r.Out, "");
    EXPECT_EQ(ReadFile(Dir / "Blinker.Pas"), ReadFile(Golden));
    for (const auto& entry : fs::directory_iterator(Dir))
        EXPECT_FALSE(entry.path().filename().string().starts_with("Blinker.Pas.")) << "temporary file left behind";
}

TEST_F(TamrixGen, TakesTheDateFromTheEnvironmentAndTheSettings) {
    const std::string bannerLine = "  Create on   : ";
    auto banner = [&](const Result& r) {
        size_t at = r.Out.find(bannerLine);
        return at == std::string::npos ? std::string("(none)")
                                       : r.Out.substr(at + bannerLine.size(), r.Out.find('\r', at) - at - bannerLine.size());
    };
    // 826761600 is 14 March 1996, 00:00 UTC.
    EXPECT_EQ(banner(Run("'" + Example + "'", "SOURCE_DATE_EPOCH=826761600")), "3/14/96");
    Write("settings/WIN.INI", "[Intl]\r\nsShortDate=dd.MM.yyyy\r\n");
    EXPECT_EQ(banner(Run("'" + Example + "'", "SOURCE_DATE_EPOCH=826761600")), "14.03.1996");
    EXPECT_EQ(banner(Run("--date 2001-12-09 '" + Example + "'", "SOURCE_DATE_EPOCH=826761600")), "09.12.2001");
    EXPECT_EQ(banner(Run("--date 2001-12-09 --date-format yy-M-d '" + Example + "'")), "01-12-9");
}

TEST_F(TamrixGen, BadInputFailsWithoutWritingAnything) {
    const std::string minimal = R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl"})";
    struct Case {
        const char* what;
        std::string input;        // the description file's name
        std::string description;  // written to bad.json when not empty
        std::string options;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {"bad property cell", "bad.json",
         R"({"ClassName": "TX", "UnitName": "X", "AncestorClass": "TControl",
             "Properties": [{"Name": "A", "TypeName": "T"}, {"Name": "B", "TypeName": "T"},
                            {"Name": "C", "TypeName": "T", "Read": "Maybe"}]})",
         "", 2, "bad.json: Properties[2].Read: expected \"No\", \"Field\" or \"Proc/Func\", found \"Maybe\""},
        {"syntax error", "bad.json", "{\n  \"ClassName\": \n}", "", 2, "bad.json: line 3, column 1: not valid JSON"},
        {"missing description file", "missing.json", "", "", 1, "Cannot open file \"missing.json\""},
        {"folder as description file", "settings", "", "", 1, "Cannot read file \"settings\": it is a folder"},
        {"bad date", "bad.json", minimal, "--date 1996-02-30", 2, "--date: expected a date YYYY-MM-DD"},
        {"unknown option", "bad.json", minimal, "--bogus", 2, ""},
    };
    for (const Case& c : cases) {
        fs::remove(Dir / "bad.json");
        fs::remove(Dir / "Out.Pas");
        if (!c.description.empty()) Write("bad.json", c.description);
        Result r = Run(c.options + " --output Out.Pas " + c.input);
        EXPECT_EQ(r.Status, c.status) << c.what << ": " << r.Err;
        EXPECT_NE(r.Err.find(c.message), std::string::npos) << c.what << ": " << r.Err;
        EXPECT_FALSE(fs::exists(Dir / "Out.Pas")) << c.what;
        EXPECT_EQ(r.Out, "") << c.what;
    }
}

TEST_F(TamrixGen, AFailedRunKeepsTheExistingFile) {
    Write("Out.Pas", "precious");
    Write("bad.json", R"({"ClassName": "1X", "UnitName": "X", "AncestorClass": "TControl"})");
    Result r = Run("--output Out.Pas bad.json");
    EXPECT_EQ(r.Status, 2);
    EXPECT_EQ(ReadFile(Dir / "Out.Pas"), "precious");
}

TEST_F(TamrixGen, OutputIntoAMissingFolderIsAnInputOutputFailure) {
    Result r = Run("--output no/such/folder/Out.Pas '" + Example + "'");
    EXPECT_EQ(r.Status, 1);
    EXPECT_NE(r.Err.find("Cannot create file \"no/such/folder/Out.Pas\""), std::string::npos) << r.Err;
}

TEST_F(TamrixGen, AnswersHelpAndVersion) {
    Result help = Run("--help");
    EXPECT_EQ(help.Status, 0);
    EXPECT_NE(help.Out.find("--date-format"), std::string::npos);
    Result version = Run("--version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_TRUE(version.Out.starts_with("tamrix-gen ")) << version.Out;
}
