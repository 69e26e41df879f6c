// A program's command line and its standard output, as every program of the toolkit has them.
#pragma once

#include <CLI/CLI.hpp>

#include <optional>
#include <string_view>

// Reads the command line into app's options. Answers the status to end with at once, or
// nothing when the program goes on: 0 once --help or --version has been shown, ExitBadInput
// when the command line is wrong, said on standard error after the program's name (escaped:
// the words are a person's).
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

// Writes data whole to standard output; EProgramFailure (ExitFailed) when it cannot.
void WriteToStandardOutput(std::string_view data);
