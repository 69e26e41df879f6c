/*
 * Answers the Windows profile calls on top of TProfileDocument. Each read or write resolves the
 * file name, loads the whole file afresh and works on that copy; a write then saves the copy back
 * as a whole. Names and values are checked before a write touches the file, and results are cut to
 * fit the caller's buffer. The calls without a file name pass win.ini to the private ones.
 */
#include "platform/win/Profile.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win/ProfileDocument.h"
#include "platform/win/Settings.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const char* const WinIni = "win.ini";

// Backslashes separate directories as they did on the original platform; the last
// component matches without regard to case.
fs::path ResolveProfilePath(const char* fileName)
{
    std::string name = fileName ? fileName : "";
    std::replace(name.begin(), name.end(), '\\', '/');
    size_t slash = name.rfind('/');
    if (slash == std::string::npos)
        return SettingsFilePath(name);
    // A slash at the very start means the root; the empty text before it would otherwise give an
    // empty path.
    fs::path directory = slash == 0 ? fs::path("/") : fs::path(name.substr(0, slash));
    return FindFileNoCase(directory, name.substr(slash + 1));
}

// Needs size of at least 1, which GetPrivateProfileString checks first: with 0, size - 1 would
// turn into a huge count. A size of 8 copies at most 7 characters.
int16_t CopyString(std::string_view text, char* buffer, int16_t size)
{
    size_t count = std::min(text.size(), size_t(size - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int16_t>(count);
}

// Names "A" and "B" make the four bytes A, NUL, B, NUL. A size of 5 takes them with the closing
// NUL and answers 4; a size of 4 keeps two bytes, adds two NULs and answers 2. An empty list
// leaves a single NUL and answers 0.
int16_t CopyList(const std::vector<std::string>& names, char* buffer, int16_t size)
{
    std::string list;
    for (const std::string& name : names) {
        list += name;
        list += '\0';
    }
    if (list.size() + 1 <= size_t(size)) {
        std::memcpy(buffer, list.data(), list.size());
        buffer[list.size()] = '\0';
        return static_cast<int16_t>(list.size());
    }
    // Only size 1 gets here with a list that does not fit; size - 2 would be negative below.
    if (size < 2) {
        buffer[0] = '\0';
        return 0;
    }
    std::memcpy(buffer, list.data(), size_t(size - 2));
    buffer[size - 2] = '\0';
    buffer[size - 1] = '\0';
    return static_cast<int16_t>(size - 2);
}

bool HasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

// Checks the names trimmed, as they will be written. A key starting with '[' would be read back as
// a section header, one starting with ';' as a comment, and one holding '=' would be split too
// early.
bool WritableNames(const char* section, const char* key, const char* value)
{
    std::string sectionName = Trim(section);
    if (sectionName.empty() || HasLineBreak(sectionName) || sectionName.find(']') != std::string::npos)
        return false;
    if (key) {
        std::string keyName = Trim(key);
        if (keyName.empty() || HasLineBreak(keyName) || keyName.find('=') != std::string::npos || keyName[0] == '[' ||
            keyName[0] == ';')
            return false;
    }
    return !(value && HasLineBreak(value));
}

} // namespace

int16_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                                int16_t size, const char* fileName)
{
    if (!buffer || size <= 0)
        return 0;
    TProfileDocument doc = TProfileDocument::Load(ResolveProfilePath(fileName));
    // The two list forms come before the lookup and don't use defaultValue: a missing section
    // gives an empty list.
    if (!section)
        return CopyList(doc.SectionNames(), buffer, size);
    if (!key)
        return CopyList(doc.KeyNames(section), buffer, size);
    if (auto value = doc.Value(section, key))
        return CopyString(*value, buffer, size);
    // Windows drops the default's trailing blanks.
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && fallback.back() == ' ')
        fallback.remove_suffix(1);
    return CopyString(fallback, buffer, size);
}

uint16_t GetPrivateProfileInt(const char* section, const char* key, int16_t defaultValue, const char* fileName)
{
    // The default passes through as its 16 bits, so -1 comes back as 65535.
    if (!section || !key)
        return static_cast<uint16_t>(defaultValue);
    auto value = TProfileDocument::Load(ResolveProfilePath(fileName)).Value(section, key);
    if (!value)
        return static_cast<uint16_t>(defaultValue);
    uint32_t result = 0;
    for (char c : *value) {
        if (c < '0' || c > '9')
            break;
        // Keeps the low 16 bits at each digit, so a long number wraps instead of overflowing:
        // "65537" gives 1.
        result = (result * 10 + uint32_t(c - '0')) & 0xFFFF;
    }
    return static_cast<uint16_t>(result);
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* fileName)
{
    // Windows flushes its cache on (nullptr, nullptr, nullptr); nothing is cached here.
    if (!section)
        return !key && !value;
    if (SettingsReadOnly() || !WritableNames(section, key, value))
        return false;
    fs::path path = ResolveProfilePath(fileName);
    TProfileDocument doc = TProfileDocument::Load(path);
    if (!key || !value) {
        // Both texts come from the same document, so differences in how Text writes line ends
        // cannot pass for a change.
        std::string before = doc.Text();
        if (!key)
            doc.DeleteSection(section);
        else
            doc.DeleteKey(section, key);
        // Deleting what is not there leaves the file alone (and creates none).
        if (doc.Text() == before)
            return true;
    } else {
        // SetValue writes new names just as it gets them, so they are trimmed here; the delete
        // calls trim for themselves when they search.
        doc.SetValue(Trim(section), Trim(key), value);
    }
    return doc.Save(path);
}

int16_t GetProfileString(const char* section, const char* key, const char* defaultValue, char* buffer, int16_t size)
{
    return GetPrivateProfileString(section, key, defaultValue, buffer, size, WinIni);
}

uint16_t GetProfileInt(const char* section, const char* key, int16_t defaultValue)
{
    return GetPrivateProfileInt(section, key, defaultValue, WinIni);
}

bool WriteProfileString(const char* section, const char* key, const char* value)
{
    return WritePrivateProfileString(section, key, value, WinIni);
}
