/*
 * Prepares folders and files for a test and runs the IDE on a script as a separate process. The
 * constructor makes the settings and project folders, WriteSettings names the expert libraries,
 * and Run stores the script and starts the program with that settings folder in its environment.
 * Settings must be written before Run to have an effect on it.
 */
#include "IdeRun.h"

#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;

TIdeRun::TIdeRun()
{
    fs::create_directories(Settings());
    fs::create_directories(ProjectFolder());
}

// Binary mode keeps CR LF and zero bytes as given; an existing file is replaced.
void TIdeRun::Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

std::string TIdeRun::Read(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void TIdeRun::WriteSettings(const std::vector<std::pair<std::string, std::string>>& experts) const
{
    std::string text = "[CompLib.Dcl.Palette]\r\nSamples=TGauge\r\n\r\n[Experts]\r\n";
    for (const auto& [key, library] : experts)
        text += key + "=" + library + "\r\n";
    Write(Settings() / "Delphi.ini", text);
}

TIdeRun::TResult TIdeRun::Run(const std::string& script, const std::vector<std::string>& arguments,
                              const fs::path& folder) const
{
    // Each run rewrites this one file, so its name is predictable in the error texts that tests
    // compare.
    const fs::path scriptFile = FDir / "run.script";
    Write(scriptFile, script);
    TProgram ide{TAMRIX_IDE, "--script", scriptFile.string()};
    ide.Arguments.insert(ide.Arguments.end(), arguments.begin(), arguments.end());
    return RunProgram(ide.InDirectory(folder.empty() ? ProjectFolder() : folder)
                          .WithEnvironment("TAMRIX_SETTINGS_DIR", Settings().string())
                          .WithTimeout(std::chrono::minutes(1)));
}
