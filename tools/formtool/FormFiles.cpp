/*
 * Reads and writes the tool's files, turning platform exceptions into EProgramFailure so that
 * callers get an exit status with the message.
 */
#include "tools/formtool/FormFiles.h"

#include "commandline/ProgramFailure.h"
#include "platform/classes/FormStream.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

#include <cctype>

namespace {

std::string ReadInputFile(const std::string& path)
{
    try {
        return ReadWholeFile(path);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitFailed, e.Message());
    }
}

// Skips leading blanks, then wants "object" in any letter case as a whole word: "  object Form1"
// passes, as does a bare "object", but "objects" fails on the letter after it.
bool BeginsWithObject(std::string_view data)
{
    size_t at = data.find_first_not_of(" \t\r\n");
    if (at == std::string_view::npos || data.size() - at < 6 || !SameText(data.substr(at, 6), "object"))
        return false;
    if (data.size() - at == 6)
        return true;
    // std::isalnum is undefined for negative values, which a plain char above 127 can be.
    const unsigned char next = static_cast<unsigned char>(data[at + 6]);
    return !(std::isalnum(next) || next == '_');
}

} // namespace

std::string ReadFormFile(const std::string& path)
{
    std::string data = ReadInputFile(path);
    if (!IsBinaryForm(data) && !BeginsWithObject(data))
        throw EProgramFailure(ExitBadInput, path + ": no stored form (a text form begins with \"object\", a binary "
                                                   "one with \"TPF0\")");
    return data;
}

void WriteOutputFile(const std::string& path, std::string_view data)
{
    try {
        WriteFileAtomically(path, data);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitFailed, e.Message());
    }
}
