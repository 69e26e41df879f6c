/*
 * Turns the outcome of CLI11's parsing into the toolkit's exit statuses, and writes output through
 * the raw descriptor until nothing is left.
 */
#include "commandline/CommandLine.h"

#include "commandline/ProgramFailure.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <sstream>

#include <unistd.h>

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv)
{
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::ostringstream out, errors;
        // CLI11 has error codes of its own; only its 0 (help or version shown) is kept, and any
        // other becomes ExitBadInput.
        const int status = app.exit(e, out, errors);
        std::cout << out.str() << std::flush;
        if (status == 0)
            return ExitDone.Code;
        std::string said = errors.str();
        if (!said.empty() && said.back() == '\n')
            said.pop_back();
        WriteLine(std::cerr, app.get_name() + ": " + said);
        return ExitBadInput.Code;
    }
}

void WriteToStandardOutput(std::string_view data)
{
    while (!data.empty()) {
        const ssize_t written = ::write(STDOUT_FILENO, data.data(), data.size());
        if (written < 0 && errno == EINTR)
            continue;
        // Zero counts as failure too, or the loop would never end.
        if (written <= 0)
            throw EProgramFailure(ExitFailed, std::string("standard output: ") + std::strerror(errno));
        // A write may take just part of the data, as a pipe can.
        data.remove_prefix(static_cast<size_t>(written));
    }
}
