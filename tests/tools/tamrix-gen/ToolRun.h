// tamrix-gen run as a user runs it, in a folder of the test's own: exit status, output and
// messages, and what lands on disk.
#pragma once

#include "tests/support/RunProgram.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

using Result = TProgramResult;

class TamrixGen : public ::testing::Test {
protected:
    fs::path Dir;

    void SetUp() override
    {
        Dir = fs::path(TAMRIX_BINARY_DIR) / "tamrix-gen-test" /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(Dir);
        fs::create_directories(Dir / "settings");
    }

    fs::path Write(const std::string& name, const std::string& text)
    {
        std::ofstream(Dir / name, std::ios::binary) << text;
        return Dir / name;
    }

    // The tool with these arguments, in the test's folder, with a settings folder of the test's
    // own and no SOURCE_DATE_EPOCH unless given.
    TProgram Tool(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), TAMRIX_BINARY_DIR "/bin/tamrix-gen");
        TProgram tool(std::move(arguments));
        tool.InDirectory(Dir)
            .WithoutEnvironment("SOURCE_DATE_EPOCH")
            .WithEnvironment("TAMRIX_SETTINGS_DIR", (Dir / "settings").string());
        return tool;
    }
    Result Run(std::vector<std::string> arguments) const { return RunProgram(Tool(std::move(arguments))); }
};

inline const std::string Example = TAMRIX_SOURCE_DIR "/examples/Blinker.json";
inline const std::string Golden = TAMRIX_SOURCE_DIR "/tests/generator/golden/Blinker.Pas";
