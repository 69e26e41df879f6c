/*
 * Tells why a name cannot serve as a plain file name, answering the first reason found.
 */
#include "host/ModuleName.h"

namespace {

// A file system name holds at most this many bytes.
constexpr size_t MaxFileName = 255;

// Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed and pass for
// a control character.
bool IsControl(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

} // namespace

std::string ModuleNameProblem(const std::string& moduleName)
{
    if (moduleName.empty())
        return "it is empty";
    for (char c : moduleName) {
        if (c == '/' || c == '\\')
            return "it holds a folder separator";
        if (IsControl(c))
            return "it holds a control character";
    }
    if (moduleName == "." || moduleName == "..")
        return "it names a folder";
    if (moduleName.size() > MaxFileName)
        return "it is longer than " + std::to_string(MaxFileName) + " characters";
    return {};
}
