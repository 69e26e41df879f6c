// Running the IDE: headless, driven by a script of a person's actions (what
// `tamrix-ide --script` does, for the program and for whatever runs the IDE in its own
// process), or for a person in windows.
#pragma once

#include "host/Ide.h"

#include <memory>
#include <ostream>
#include <string>

// The program's exit statuses.
constexpr int ExitScriptFailed = 1; // the script failed or cannot be read, a save failed unexpected
constexpr int ExitBadInput = 2;     // bad usage or input (the project, no display)

// The IDE with its windows; nullptr after writing why to errors when its project cannot be
// opened.
std::unique_ptr<TIde> OpenIde(const TIde::TOptions& options, std::ostream& errors);

// Starts the IDE and runs its message loop until the main window closes or no input can
// come any more; answers 0, or ExitScriptFailed after writing why to errors.
int RunIde(TIde& ide, std::ostream& errors);

// Makes the IDE (headless), runs it on the script file, closes it and answers the exit
// status; print and dump write to out, failures to errors.
int RunScripted(TIde::TOptions options, const std::string& scriptFile, std::ostream& out, std::ostream& errors);
