// A fresh settings directory for one test: TAMRIX_SETTINGS_DIR points at it while the
// test runs, and it is removed afterwards.
#pragma once

#include "tests/support/TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

// Swaps one environment variable of the whole process for the path of a TTempDir and puts the old
// value back at the end, so objects that overlap must go in the reverse order of their making. The
// destructor restores the variable before FDir removes the folder.
class TempSettingsDir {
public:
    TempSettingsDir() : FDir("tamrix-settings"), FPath(FDir.Path())
    {
        if (const char* old = std::getenv("TAMRIX_SETTINGS_DIR"))
            FOld = old;
        ::setenv("TAMRIX_SETTINGS_DIR", FPath.c_str(), 1);
    }
    ~TempSettingsDir()
    {
        if (FOld.empty())
            ::unsetenv("TAMRIX_SETTINGS_DIR");
        else
            ::setenv("TAMRIX_SETTINGS_DIR", FOld.c_str(), 1);
    }
    const std::filesystem::path& Path() const { return FPath; }

    void Write(std::string_view name, std::string_view text) const
    {
        // The unnamed stream closes at the end of this statement, so the text is in the file when
        // Write returns.
        std::ofstream(FPath / std::string(name), std::ios::binary) << text;
    }
    std::string Read(std::string_view name) const
    {
        std::ifstream in(FPath / std::string(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    // Declared before FPath, which is initialized from it.
    TTempDir FDir;
    std::filesystem::path FPath;
    std::string FOld;
};
