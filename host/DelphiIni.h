// The host's settings file, "Delphi.ini" in the settings directory: written with the era's
// palette and the bundled expert library when there is none, and read for the expert
// libraries to load.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The text of the default file: the standard palette pages, the component library and, in
// [Experts], expertLibrary.
std::string DefaultDelphiIni(const std::filesystem::path& expertLibrary);

// Writes the default file when the settings directory holds no "Delphi.ini" in any letter
// case, creating the directory; an existing file is never replaced, not even by another
// program writing one at the same moment. A file without an [Experts] section (one that
// another program of the toolkit wrote, say) gets the default section added at its end,
// every other byte kept, through an atomic replace. Answers whether it wrote the file;
// EFCreateError when it cannot.
bool EnsureDelphiIni(const std::filesystem::path& expertLibrary);

// One entry of [Experts]: its key and the library's path. A relative path is taken from
// the settings directory.
struct TExpertSetting {
    std::string Key;
    std::filesystem::path Library;
};
struct TExpertSettings {
    // Every entry with a key, in the order of the file (of a key given twice, the first).
    std::vector<TExpertSetting> Entries;
    // What was left out, each a sentence: an entry without a key, a file that was refused.
    std::vector<std::string> Problems;
};
// The [Experts] section of a settings file's text, read whole.
TExpertSettings ReadExpertSettings(std::string_view text, const std::filesystem::path& settingsDirectory);
// The same of "Delphi.ini" in the settings directory: no entries when the file is missing;
// a file that cannot be read, is no regular file, is too large or binary is a problem.
TExpertSettings ExpertSettings();
// The file that holds the settings, whatever the letter case of its name.
std::filesystem::path DelphiIniPath();
