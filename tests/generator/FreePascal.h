// Compiling generated units with Free Pascal against the LCL units and the compatibility
// package compat/fpc, with the options of compat/fpc/tamrix.cfg that the README gives
// (compiling units only, no linking).
#pragma once

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace free_pascal {

// The Lazarus folder whose LCL units are installed; empty when there is none.
inline std::filesystem::path FindLclUnits() {
    for (const std::filesystem::path root : {"/usr/lib/lazarus", "/usr/share/lazarus"}) {
        std::error_code ec;
        for (const auto& version : std::filesystem::directory_iterator(root, ec)) {
            std::filesystem::path units = version.path() / "lcl" / "units" / "x86_64-linux";
            if (std::filesystem::exists(units / "controls.ppu")) return version.path();
        }
    }
    return {};
}

inline std::string RunAndCapture(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) {
        status = -1;
        return "cannot start: " + command;
    }
    std::array<char, 4096> buffer;
    size_t got;
    while ((got = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), got);
    status = ::pclose(pipe);
    return output;
}

struct Compiled {
    int Status = 0;  // 0 when the compiler accepted the unit and every unit it uses
    std::string Output;
};

// Compiles the unit file in dir (and the units it names there), its compiled units going to dir/out.
inline Compiled Compile(const std::filesystem::path& dir, const std::string& unitFile) {
    std::filesystem::create_directories(dir / "out");
    const std::filesystem::path compat = std::filesystem::path(TAMRIX_SOURCE_DIR) / "compat" / "fpc";
    const std::string command = "cd '" + dir.string() + "' && fpc @'" + (compat / "tamrix.cfg").string() + "' -Fu'" +
                                compat.string() + "' -Cn -vewn -FUout '" + unitFile + "'";
    Compiled result;
    result.Output = RunAndCapture(command, result.Status);
    return result;
}

}  // namespace free_pascal
