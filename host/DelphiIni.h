// The host's settings file, "Delphi.ini" in the settings directory: written with the era's
// palette and the bundled expert library when there is none, and read for the expert
// libraries to load.
#pragma once

#include <filesystem>
#include <string>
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
// The entries of [Experts], in the order of the file; none when the file is missing.
std::vector<TExpertSetting> ExpertSettings();
// The file that holds the settings, whatever the letter case of its name.
std::filesystem::path DelphiIniPath();
