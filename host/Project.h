// The open project: its file (PROJECT.dpr), its folder, where new modules are saved, and the
// units its uses clause names, which the IDE offers experts as the project's units.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class TProject {
public:
    // No project: the folder is the current directory and there are no units.
    TProject();
    // The project of that file. EFOpenError when it cannot be read; EParserError when it is
    // not a program or library, or its uses clause is malformed.
    static TProject Open(const std::filesystem::path& file);

    bool Exists() const { return !FFile.empty(); }
    const std::filesystem::path& File() const { return FFile; }
    const std::filesystem::path& Folder() const { return FFolder; }
    // The uses clause's units in order, for "Name in 'FILE'" entries and plain names alike.
    const std::vector<std::string>& Units() const { return FUnits; }

    // Puts "name in 'fileName'" at the end of the uses clause (making one when there is
    // none) of the project file as it is now, and writes the file back atomically; without a
    // project file only the list grows. A unit already named (in any letter case) is left
    // alone. EFOpenError or EParserError when the file cannot be read again, EFCreateError
    // when it cannot be written; the file stays as it was then.
    void AddUnit(const std::string& name, const std::string& fileName);

    // The units named by a project file's text; EParserError as Open.
    static std::vector<std::string> UsesClause(const std::string& text);

private:
    std::filesystem::path FFile;
    std::filesystem::path FFolder;
    std::vector<std::string> FUnits;
};
