/*
 * Settings are read and written as text through the private profile functions, with FFileName
 * passed to each call. ReadString and WriteString do that work, and the integer and boolean
 * methods convert on top of them. KeyNames fetches a section's key list for ReadSection and
 * ReadSectionValues; the latter then looks up each key's value separately.
 */
#include "platform/classes/IniFiles.h"

#include "platform/classes/Strings.h"
#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Profile.h"

#include <vector>

namespace {

constexpr size_t MaxSectionName = 127;
constexpr int16_t ValueBufferSize = 256;
constexpr int16_t SectionBufferSize = 8192;

// Section names are cut to 127 characters for reading, writing and erasing alike, so a longer name
// still reaches the same section. Two names that differ only after that point share one section.
std::string SectionArg(std::string_view section) { return std::string(section.substr(0, MaxSectionName)); }

} // namespace

TClass TIniFile::StaticClassType()
{
    static const TClassInfo info("TIniFile", "IniFiles", TObject::StaticClassType(), nullptr, {});
    return &info;
}

std::string TIniFile::ReadString(std::string_view section, std::string_view ident, std::string_view defaultValue) const
{
    char buffer[ValueBufferSize];
    std::string def(defaultValue);
    int16_t n = GetPrivateProfileString(SectionArg(section).c_str(), std::string(ident).c_str(), def.c_str(), buffer,
                                        ValueBufferSize, FFileName.c_str());
    // The returned count leaves out the terminating null, so at most 255 characters come back; a
    // longer value is cut.
    return std::string(buffer, size_t(n));
}

void TIniFile::WriteString(std::string_view section, std::string_view ident, std::string_view value)
{
    if (!WritePrivateProfileString(SectionArg(section).c_str(), std::string(ident).c_str(), std::string(value).c_str(),
                                   FFileName.c_str()))
        throw EInOutError("Unable to write to " + FFileName);
}

int32_t TIniFile::ReadInteger(std::string_view section, std::string_view ident, int32_t defaultValue) const
{
    // Text that StrToIntDef cannot parse gives defaultValue rather than an exception.
    return StrToIntDef(ReadString(section, ident, ""), defaultValue);
}

void TIniFile::WriteInteger(std::string_view section, std::string_view ident, int32_t value)
{
    WriteString(section, ident, IntToStr(value));
}

bool TIniFile::ReadBool(std::string_view section, std::string_view ident, bool defaultValue) const
{
    return ReadInteger(section, ident, defaultValue ? 1 : 0) != 0;
}

void TIniFile::WriteBool(std::string_view section, std::string_view ident, bool value)
{
    WriteString(section, ident, value ? "1" : "0");
}

// The key names as the class library fetches them: into one buffer of 8,192 bytes, so a
// longer list is cut at its end.
static std::vector<std::string> KeyNames(const std::string& fileName, std::string_view section)
{
    std::vector<char> buffer(SectionBufferSize);
    // A null key name asks for the section's key names instead of a value. They arrive one after
    // another, each ended by a null character.
    int16_t n = GetPrivateProfileString(SectionArg(section).c_str(), nullptr, "", buffer.data(), SectionBufferSize,
                                        fileName.c_str());
    std::vector<std::string> names;
    for (int16_t i = 0; i < n;) {
        std::string name(buffer.data() + i);
        // Steps over the name and its null. For "A", null, "BC", null, n is 5 and i runs 0, 2, 5.
        i = static_cast<int16_t>(i + name.size() + 1);
        if (!name.empty())
            names.push_back(std::move(name));
    }
    return names;
}

void TIniFile::ReadSection(std::string_view section, TStrings* strings) const
{
    strings->BeginUpdate();
    for (const std::string& name : KeyNames(FFileName, section))
        strings->Add(name);
    strings->EndUpdate();
}

void TIniFile::ReadSectionValues(std::string_view section, TStrings* strings) const
{
    strings->BeginUpdate();
    // Values come through ReadString, so the 255-character limit holds here too.
    for (const std::string& name : KeyNames(FFileName, section))
        strings->Add(name + "=" + ReadString(section, name, ""));
    strings->EndUpdate();
}

void TIniFile::EraseSection(std::string_view section)
{
    // A null key removes the section with its keys, not just one value.
    if (!WritePrivateProfileString(SectionArg(section).c_str(), nullptr, nullptr, FFileName.c_str()))
        throw EInOutError("Unable to write to " + FFileName);
}
