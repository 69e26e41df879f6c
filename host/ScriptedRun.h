// Running the IDE: headless, driven by a script of a person's actions (what
// `tamrix-ide --script` does, for the program and for whatever runs the IDE in its own
// process), or for a person in windows.
#pragma once

#include "host/Ide.h"

#include <memory>
#include <ostream>
#include <string>

// The IDE with its windows. EProgramFailure (ExitBadInput) when the project file is no
// project; EFOpenError, which names the file, when it cannot be read.
std::unique_ptr<TIde> OpenIde(const TIde::TOptions& options);

// Starts the IDE and runs its message loop until the main window closes or no input can
// come any more; answers ExitDone, or ExitFailed after writing why to errors.
int RunIde(TIde& ide, std::ostream& errors);

// Makes the IDE (headless), runs it on the script file, closes it and answers the exit
// status: ExitFailed when the script cannot be read or fails, or a save failed that it did not
// expect; ExitBadInput when it does not read as a script, or the project is none. Print and
// dump write to out, failures to errors.
int RunScripted(TIde::TOptions options, const std::string& scriptFile, std::ostream& out, std::ostream& errors);
