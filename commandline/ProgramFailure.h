// The failure that ends a program: its exit status, its message and, when the mistake stands
// in a file, where (FILE:LINE:COLUMN: PATH: message, the form that editors and terminals jump
// to). What a program writes to a terminal is escaped, so that no name or text from outside
// can send the terminal a command.
#pragma once

#include "commandline/ExitStatus.h"
#include "platform/rtl/SysUtils.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

struct TFilePosition {
    TFilePosition(std::string file, size_t line = 0, size_t column = 0, std::string path = {})
        : File(std::move(file)), Line(line), Column(column), Path(std::move(path))
    {
    }

    std::string File;
    size_t Line = 0;   // from 1; 0 for the file as a whole
    size_t Column = 0; // from 1; 0 for the line as a whole
    // Where in the file's structure the mistake stands ("Properties[2].Read"), if it has one.
    std::string Path;
};

// "FILE:LINE:COLUMN: PATH: message", leaving out what the position does not know.
std::string Located(const TFilePosition& where, std::string_view message);

class EProgramFailure : public Exception {
public:
    EProgramFailure(TExitStatus status, std::string message);
    EProgramFailure(TExitStatus status, TFilePosition where, std::string message);
    ~EProgramFailure() override;

    const TExitStatus& Status() const { return FStatus; }
    const std::optional<TFilePosition>& Where() const { return FWhere; }

    // The line for standard error, escaped: the located message as it is (it names its file),
    // any other after the program's name ("tamrix-gen: message").
    std::string Shown(std::string_view program) const;

private:
    TExitStatus FStatus;
    std::optional<TFilePosition> FWhere;
};

// Writes text on a line of its own, escaped.
void WriteLine(std::ostream& out, std::string_view text);

// Runs a program's work and answers the status it ends with: what work answers, or the status
// of the EProgramFailure it raises, whose line goes to errors. Any other error is a failure
// (ExitFailed) that no one foresaw, written after the program's name with its message; so is
// running out of memory.
int RunToExitStatus(std::string_view program, std::ostream& errors, const std::function<int()>& work);
