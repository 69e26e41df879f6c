// TIniFile: a profile file read and written through the private profile functions, with
// the class library's limits (section names of at most 127 characters, values of at most
// 255, a section's key names read into 8,192 bytes).
#pragma once

#include "platform/classes/System.h"
#include "platform/rtl/Export.h"

#include <string>
#include <string_view>

class TStrings;

class TAMRIX_PLATFORM_EXPORT TIniFile : public TObject {
public:
    // A name without a directory is taken from the settings directory.
    explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(std::string_view section, std::string_view ident, std::string_view defaultValue) const;
    // EInOutError when the file cannot be written.
    void WriteString(std::string_view section, std::string_view ident, std::string_view value);
    // A value that is not a number (decimal, or hexadecimal after '$') gives defaultValue.
    int32_t ReadInteger(std::string_view section, std::string_view ident, int32_t defaultValue) const;
    void WriteInteger(std::string_view section, std::string_view ident, int32_t value);
    // "0" is false, any other number true.
    bool ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const;
    void WriteBool(std::string_view section, std::string_view ident, bool value);
    // Appends the section's key names to strings, in file order.
    void ReadSection(std::string_view section, TStrings* strings) const;
    // Appends the section's items as Name=Value.
    void ReadSectionValues(std::string_view section, TStrings* strings) const;
    void EraseSection(std::string_view section);

private:
    std::string FFileName;
};
