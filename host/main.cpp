// tamrix-ide: the IDE that hosts expert libraries. In a window for a person, or headless,
// driven by a script of the same person's actions.
//   tamrix-ide [PROJECT.dpr]
//   tamrix-ide --script FILE [PROJECT.dpr]
#include "commandline/CommandLine.h"
#include "commandline/ProgramFailure.h"
#include "host/ExpertCall.h"
#include "host/Ide.h"
#include "host/ScriptedRun.h"
#include "platform/display/Display.h"
#include "platform/module/Module.h"
#include "platform/win/Settings.h"

#include <filesystem>
#include <iostream>
#include <memory>

#include <dlfcn.h>

namespace fs = std::filesystem;

namespace {

// The expert library that comes with the IDE lies beside the shared platform library the
// program runs on, wherever the two were put: lib/ of the build folder, the toolkit's own
// library folder once installed (the program's run path finds the platform library there).
fs::path BundledLibrary()
{
    Dl_info platform{};
    if (dladdr(reinterpret_cast<const void*>(&SettingsDirectory), &platform) == 0 || !platform.dli_fname)
        return "libtamrix.so";
    return fs::absolute(platform.dli_fname).lexically_normal().parent_path() / "libtamrix.so";
}

constexpr TExitStatus ExitExpertCrashed{ExpertCrashStatus, "an expert library crashed"};

std::string ExitStatuses()
{
    return ExitStatusSection({
        {ExitDone, "the script ran to its end, or the person left the IDE"},
        {ExitFailed, "the script failed, the script or the project file could not be read, a save failed that the "
                     "script did not expect (expect-message), or memory ran out"},
        {ExitBadInput, "a script or a project file that does not read as one, or no display without --script"},
        {ExitExpertCrashed, "the line before names it and the call"},
    });
}

// The IDE in windows for a person.
int RunForAPerson(TIde::TOptions options)
{
    std::string why;
    if (!TSdlVideo::Available(&why))
        throw EProgramFailure(ExitBadInput,
                              "no display to show the IDE on (" + why + "); --script FILE runs it headless");
    options.Errors = &std::cerr;
    std::unique_ptr<TIde> ide = OpenIde(options);
    TDisplay display;
    const int status = RunIde(*ide, std::cerr);
    ide->Close();
    ide.reset();
    return status;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"The IDE that hosts the Tamrix ToolKit's experts: in a window, or headless from a script.",
                 "tamrix-ide"};
    std::string scriptFile, projectFile;
    app.add_option("--script", scriptFile, "Run headless, driven by this script of user actions");
    app.add_option("PROJECT", projectFile, "The project (.dpr) whose folder new modules are saved into");
    app.set_version_flag("--version", std::string("tamrix-ide ") + TAMRIX_VERSION);
    app.footer(ExitStatuses());
    if (std::optional<int> status = ParseCommandLine(app, argc, argv))
        return *status;
    TIde::TOptions options;
    if (!projectFile.empty())
        options.ProjectFile = projectFile;
    options.BundledLibrary = BundledLibrary();
    InstallExpertFaultHandler("tamrix-ide");
    if (!scriptFile.empty())
        return RunScripted(options, scriptFile, std::cout, std::cerr);
    return RunToExitStatus("tamrix-ide", std::cerr, [&] { return RunForAPerson(options); });
}
