// tamrix-ide as a script runs it: in a folder of the test's own, with a settings directory
// and a project folder, its status and its output and error text caught.
#pragma once

#include "tests/support/RunProgram.h"
#include "tests/support/TempDir.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

class TIdeRun {
public:
    TIdeRun();

    const std::filesystem::path& Dir() const { return FDir.Path(); }
    std::filesystem::path Settings() const { return FDir / "settings"; }
    std::filesystem::path ProjectFolder() const { return FDir / "project"; }

    // A Delphi.ini whose [Experts] names these libraries, key = path.
    void WriteSettings(const std::vector<std::pair<std::string, std::string>>& experts) const;

    using TResult = TProgramResult;
    // Runs tamrix-ide --script with the script's text and the further arguments, in folder
    // (the project folder by default). It is killed after a minute.
    TResult Run(const std::string& script, const std::vector<std::string>& arguments = {},
                const std::filesystem::path& folder = {}) const;

    static void Write(const std::filesystem::path& file, const std::string& text);
    static std::string Read(const std::filesystem::path& file);

private:
    TTempDir FDir{"tamrix-ide-test"};
};
