// The files a person names to formtool: stored forms read, outputs written.
#pragma once

#include <string>
#include <string_view>

// The bytes of a stored form: EProgramFailure (ExitFailed) when the file cannot be read,
// (ExitBadInput) when it is no stored form at all, since a text form begins with "object" and
// a binary one with "TPF0".
std::string ReadFormFile(const std::string& path);
// Replaces a file atomically; EProgramFailure (ExitFailed) when it cannot be written.
void WriteOutputFile(const std::string& path, std::string_view data);
