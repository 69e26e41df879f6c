// The error of a script that cannot be read or whose command failed: where, and what was
// expected and found.
#pragma once

#include "platform/rtl/Export.h"
#include "platform/rtl/SysUtils.h"

#include <string>

class TAMRIX_PLATFORM_EXPORT EScriptError : public Exception {
public:
    // Message() reads "FILE:LINE: text"; a line of 0 leaves the line out.
    EScriptError(const std::string& fileName, int line, const std::string& text);
    ~EScriptError() override;

    const std::string& FileName() const { return FFileName; }
    int Line() const { return FLine; }
    const std::string& Text() const { return FText; }

private:
    std::string FFileName;
    int FLine;
    std::string FText;
};
