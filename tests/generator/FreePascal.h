// Compiling generated units with Free Pascal against the LCL units and the compatibility
// package compat/fpc, with the options of compat/fpc/tamrix.cfg that the README gives
// (compiling units only, no linking).
#pragma once

#include "tests/support/RunProgram.h"

#include <filesystem>
#include <string>

namespace free_pascal {

// The Lazarus folder whose LCL units are installed; empty when there is none.
inline std::filesystem::path FindLclUnits()
{
    for (const std::filesystem::path root : {"/usr/lib/lazarus", "/usr/share/lazarus"}) {
        std::error_code ec;
        for (const auto& version : std::filesystem::directory_iterator(root, ec)) {
            std::filesystem::path units = version.path() / "lcl" / "units" / "x86_64-linux";
            if (std::filesystem::exists(units / "controls.ppu"))
                return version.path();
        }
    }
    return {};
}

struct Compiled {
    int Status = 0; // 0 when the compiler accepted the unit and every unit it uses
    std::string Output;
};

// Compiles the unit file in dir (and the units it names there), its compiled units going to dir/out.
inline Compiled Compile(const std::filesystem::path& dir, const std::string& unitFile)
{
    std::filesystem::create_directories(dir / "out");
    const std::filesystem::path compat = std::filesystem::path(TAMRIX_SOURCE_DIR) / "compat" / "fpc";
    const TProgramResult run = RunProgram(TProgram{"fpc", "@" + (compat / "tamrix.cfg").string(),
                                                   "-Fu" + compat.string(), "-Cn", "-vewn", "-FUout", unitFile}
                                              .InDirectory(dir)
                                              .WithErrors(TErrorOutput::WithOutput));
    return {run.Status, run.Started() ? run.Out : run.Problem};
}

} // namespace free_pascal
