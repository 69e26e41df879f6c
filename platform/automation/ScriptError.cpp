/*
 * Composes the located message of a script error for the base class, while keeping file, line and
 * bare text available separately.
 */
#include "platform/automation/ScriptError.h"

namespace {

std::string Located(const std::string& fileName, int line, const std::string& text)
{
    return line > 0 ? fileName + ":" + std::to_string(line) + ": " + text : fileName + ": " + text;
}

} // namespace

EScriptError::EScriptError(const std::string& fileName, int line, const std::string& text)
    : Exception(Located(fileName, line, text)), FFileName(fileName), FLine(line), FText(text)
{
}

EScriptError::~EScriptError() = default;
