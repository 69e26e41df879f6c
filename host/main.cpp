// tamrix-ide: the IDE that hosts expert libraries. In a window for a person, or headless,
// driven by a script of the same person's actions.
//   tamrix-ide [PROJECT.dpr]
//   tamrix-ide --script FILE [PROJECT.dpr]
// Exit status: 0 done, 1 the script failed or cannot be read, 2 bad usage or input (the
// project, no display).
#include "host/Ide.h"
#include "host/ScriptedRun.h"
#include "platform/display/Display.h"
#include "platform/module/Module.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The expert library built beside the program: <program's folder>/../lib/libtamrix.so.
fs::path BundledLibrary()
{
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::path("tamrix-ide") : self).parent_path().parent_path() / "lib" / "libtamrix.so";
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"The IDE that hosts the Tamrix ToolKit's experts: in a window, or headless from a script."};
    std::string scriptFile, projectFile;
    app.add_option("--script", scriptFile, "Run headless, driven by this script of user actions");
    app.add_option("PROJECT", projectFile, "The project (.dpr) whose folder new modules are saved into");
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return ExitBadInput;
    }
    TIde::TOptions options;
    if (!projectFile.empty())
        options.ProjectFile = projectFile;
    options.BundledLibrary = BundledLibrary();
    if (!scriptFile.empty())
        return RunScripted(options, scriptFile, std::cout, std::cerr);

    std::string why;
    if (!TSdlVideo::Available(&why)) {
        std::cerr << "tamrix-ide: no display to show the IDE on (" << why << "); --script FILE runs it headless\n";
        return ExitBadInput;
    }
    options.Errors = &std::cerr;
    std::unique_ptr<TIde> ide;
    try {
        ide = std::make_unique<TIde>(options);
    } catch (const Exception& e) {
        std::cerr << "tamrix-ide: " << (projectFile.empty() ? "" : projectFile + ": ") << e.Message() << "\n";
        return ExitBadInput;
    }
    TDisplay display;
    const int status = RunIde(*ide, std::cerr);
    ide.reset();
    return status;
}
