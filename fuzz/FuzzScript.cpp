// libFuzzer target: the automation script parser. Any bytes either parse into statements of
// known commands or are refused with a script error that names the file and a line.
#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const TScript script = TScript::Parse(text, "fuzz.script");
        for (const TScriptStatement& statement : script.Statements())
            if (statement.Line < 1 || TScript::CommandName(statement.Command).empty()) {
                std::fprintf(stderr, "script parser broken: a statement without line or command\n");
                std::abort();
            }
    } catch (const EScriptError& e) {
        if (e.Message().rfind("fuzz.script:", 0) != 0) {
            std::fprintf(stderr, "script parser broken: an error that names no place\n");
            std::abort();
        }
    }
    return 0;
}
