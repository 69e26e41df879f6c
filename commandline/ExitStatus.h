// How the toolkit's programs end. 0, 1 and 2 mean the same in every program, so that a script
// that calls any of them tells the outcomes apart the same way; a status from 3 on is a
// program's own, for an outcome that only it has, and its name says which.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TExitStatus {
    int Code;
    // The words that --help and the manual page begin the status with.
    std::string_view Name;
};

inline constexpr TExitStatus ExitDone{0, "done"};
// What was asked could not be done: a file could not be read or written, a script failed, an
// error that no one foresaw, or memory ran out.
inline constexpr TExitStatus ExitFailed{1, "failed"};
// The program was called wrongly or given an input it cannot take, and did nothing: the
// command line, a file that is not what it must be, a script that does not read, no display
// to show a window on.
inline constexpr TExitStatus ExitBadInput{2, "bad usage or bad input"};

// The first status a program may give an outcome of its own.
inline constexpr int FirstOwnExitStatus = 3;

// One status as a program's --help explains it: what it means in that program, after its name
// (nothing when the name says it all).
struct TExitStatusHelp {
    TExitStatus Status;
    std::string_view Details;
};

// The "Exit status:" section of a program's --help, one status after the other:
// "  1  failed: details", wrapped under the text. A program lists 0, 1 and 2 with their shared
// names and its own statuses from 3 on, in ascending order; std::logic_error otherwise.
std::string ExitStatusSection(const std::vector<TExitStatusHelp>& statuses);
