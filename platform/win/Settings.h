// Where the profile files live: one settings directory, file names matched as the
// original file system did, without regard to case.
#pragma once

#include "platform/rtl/Export.h"

#include <filesystem>
#include <string_view>

// A program that only shows forms (formtool's render, dump and convert) reads the settings but
// runs no session that would change them: once read-only, every profile write answers false
// and leaves the files as they are.
TAMRIX_PLATFORM_EXPORT void SetSettingsReadOnly(bool readOnly);
bool SettingsReadOnly();

// $TAMRIX_SETTINGS_DIR, else $XDG_CONFIG_HOME/tamrix, else ~/.config/tamrix.
TAMRIX_PLATFORM_EXPORT std::filesystem::path SettingsDirectory();

// The existing file of that name in the settings directory, whatever its case;
// when there is none, the settings directory joined with fileName as given.
TAMRIX_PLATFORM_EXPORT std::filesystem::path SettingsFilePath(std::string_view fileName);

// The existing entry of that name in directory, whatever its case (an exact match wins);
// directory / name when there is none.
std::filesystem::path FindFileNoCase(const std::filesystem::path& directory, std::string_view name);
