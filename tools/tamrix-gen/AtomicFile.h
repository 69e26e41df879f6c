// Writing a file so that it is either complete or untouched.
#pragma once

#include <string>
#include <string_view>

// Writes the bytes to a temporary file in the target's folder and renames it over the target.
// On failure nothing is left behind, an existing target is kept, and error says why.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);
