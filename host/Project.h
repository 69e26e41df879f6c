// The open project: its file (PROJECT.dpr), its folder, where new modules are saved, and the
// units its uses clause names, which the IDE offers experts as the project's units.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The most a project file may hold: far more than any project's head and uses clause.
inline constexpr size_t ProjectFileLimit = size_t(16) << 20;

class TProject {
public:
    // No project: the folder is the current directory and there are no units.
    TProject();
    // The project of that file. EFOpenError when it cannot be read, is not a regular file (a
    // FIFO is not waited on) or holds more than ProjectFileLimit; EParserError when it is not
    // a program or library, or its uses clause is malformed.
    static TProject Open(const std::filesystem::path& file);

    bool Exists() const { return !FFile.empty(); }
    const std::filesystem::path& File() const { return FFile; }
    const std::filesystem::path& Folder() const { return FFolder; }
    // The uses clause's units in order, for "Name in 'FILE'" entries and plain names alike.
    const std::vector<std::string>& Units() const { return FUnits; }

    // Puts "name in 'fileName'" at the end of the uses clause (making one when there is
    // none) of the project file as it is now, and writes the file back atomically; without a
    // project file only the list grows. A unit already named (in any letter case) is left
    // alone. EFOpenError or EParserError when the file cannot be read again or the entry would
    // break it (WithUnit), EFCreateError when it cannot be written; the file stays as it was.
    void AddUnit(const std::string& name, const std::string& fileName);

    // A project file's text with "name in 'fileName'" added, as AddUnit writes it; the text as
    // it is when the unit is named already. EParserError as UsesClause, and when the new text
    // would not read as the same project with exactly that unit more.
    static std::string WithUnit(const std::string& text, const std::string& name, const std::string& fileName);

    // The units named by a project file's text; EParserError as Open.
    static std::vector<std::string> UsesClause(const std::string& text);

private:
    std::filesystem::path FFile;
    std::filesystem::path FFolder;
    std::vector<std::string> FUnits;
};
