/*
 * Wraps whole-file reading and atomic writing so that a platform Exception from either becomes a
 * TToolFailure with ExitReadWrite and the exception's message.
 */
#include "tools/formtool/ToolFailure.h"

#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

std::string ReadInputFile(const std::string& path)
{
    try {
        return ReadWholeFile(path);
    } catch (const Exception& e) {
        throw TToolFailure{ExitReadWrite, e.Message()};
    }
}

void WriteOutputFile(const std::string& path, std::string_view data)
{
    try {
        WriteFileAtomically(path, data);
    } catch (const Exception& e) {
        throw TToolFailure{ExitReadWrite, e.Message()};
    }
}
