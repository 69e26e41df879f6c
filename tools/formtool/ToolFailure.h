// How formtool's verbs end: an exit status and, on failure, the message for standard error.
#pragma once

#include <string>
#include <string_view>

constexpr int ExitDone = 0;
// A file could not be read or written, a script failed, or memory ran out.
constexpr int ExitReadWrite = 1;
// Bad usage or bad input.
constexpr int ExitBadInput = 2;

struct TToolFailure {
    int Status;
    std::string Message;
};

// The bytes of a stored form a person named: TToolFailure (ExitReadWrite) when the file
// cannot be read, (ExitBadInput) when it is no stored form at all, since a text form begins
// with "object" and a binary one with "TPF0".
std::string ReadFormFile(const std::string& path);
// Replaces a file atomically; TToolFailure (ExitReadWrite) when it cannot be written.
void WriteOutputFile(const std::string& path, std::string_view data);
