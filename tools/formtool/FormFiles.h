// Reading form files whole and replacing files atomically.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The bytes of a file. Raises EFOpenError when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

// Replaces (or creates) path with data so that readers see either the old or the new
// contents, never a part: the data goes to a temporary file beside it, which is then
// renamed over it. Raises EFCreateError, leaving no temporary file behind, on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view data);
