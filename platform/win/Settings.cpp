/*
 * Works out the settings directory from the environment, read afresh on each call, and finds a
 * file there by name whatever its case. One process-wide flag, set and read through the two
 * functions below, marks the settings read-only.
 */
#include "platform/win/Settings.h"

#include "platform/rtl/SysUtils.h"

#include <cstdlib>
#include <system_error>

namespace fs = std::filesystem;

// A variable set to an empty string counts as unset, so the next fallback is tried.
static const char* NonEmptyEnv(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

namespace {

bool ReadOnly = false;

} // namespace

void SetSettingsReadOnly(bool readOnly) { ReadOnly = readOnly; }

bool SettingsReadOnly() { return ReadOnly; }

fs::path SettingsDirectory()
{
    if (const char* dir = NonEmptyEnv("TAMRIX_SETTINGS_DIR"))
        return dir;
    if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME"))
        return fs::path(config) / "tamrix";
    if (const char* home = NonEmptyEnv("HOME"))
        return fs::path(home) / ".config" / "tamrix";
    return fs::path(".config") / "tamrix";
}

fs::path FindFileNoCase(const fs::path& directory, std::string_view name)
{
    fs::path exact = directory / std::string(name);
    std::error_code ec;
    if (fs::exists(exact, ec))
        return exact;
    // Of several spellings the first in byte order wins, so the choice does not
    // depend on the order the directory happens to list them in.
    fs::path found;
    // A directory that cannot be opened or listed ends the loop through ec. With "A.ini" and
    // "A.INI" present, "a.ini" finds "A.INI".
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (SameText(entry, name) && (found.empty() || entry < found.filename().string()))
            found = it->path();
    }
    return found.empty() ? exact : found;
}

fs::path SettingsFilePath(std::string_view fileName) { return FindFileNoCase(SettingsDirectory(), fileName); }
