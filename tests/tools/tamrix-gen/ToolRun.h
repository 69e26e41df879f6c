// tamrix-gen run as a user runs it, in a folder of the test's own: exit status, output and
// messages, and what lands on disk.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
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

    // Runs the tool with a settings folder of the test's own and no SOURCE_DATE_EPOCH unless given;
    // shell runs before it (a limit to set).
    Result Run(const std::string& arguments, const std::string& environment = "", const std::string& shell = "") {
        const std::string command = "cd '" + Dir.string() + "' && " + shell + " env -u SOURCE_DATE_EPOCH TAMRIX_SETTINGS_DIR='" +
                                    (Dir / "settings").string() + "' " + environment + " '" TAMRIX_BINARY_DIR
                                    "/bin/tamrix-gen' " + arguments + " >out.txt 2>err.txt";
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(Dir / "out.txt"), ReadFile(Dir / "err.txt")};
    }
};

inline const std::string Example = TAMRIX_SOURCE_DIR "/examples/Blinker.json";
inline const std::string Golden = TAMRIX_SOURCE_DIR "/tests/generator/golden/Blinker.Pas";

