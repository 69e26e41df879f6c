// What the IDE remembers of a project's modules between its sessions: for each module, the
// bytes an expert last handed over that were saved into the project folder. They are kept in
// the project folder's ".tamrix" folder, one file per module named after it, where a person
// can see them and delete them (the IDE then merges nothing and replaces as before).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TModuleMemory {
public:
    explicit TModuleMemory(std::filesystem::path projectFolder) : FProjectFolder(std::move(projectFolder)) {}

    // The bytes last remembered for the module; nothing when none are, or they cannot be read.
    std::optional<std::string> Remembered(const std::string& moduleName) const;
    // EFCreateError when the folder or the file cannot be written.
    void Remember(const std::string& moduleName, std::string_view bytes) const;

    std::filesystem::path Folder() const { return FProjectFolder / ".tamrix"; }

private:
    std::filesystem::path FProjectFolder;
};

// A module's file in the project folder that was changed since an expert last handed the
// module over: what was remembered, and the file's text now.
struct TChangedFile {
    std::string Remembered, Text;
};
// Nothing when there is no such file or memory, or the file holds what was handed over.
std::optional<TChangedFile> ChangedSinceHandedOver(const TModuleMemory& memory, const std::filesystem::path& file,
                                                   const std::string& moduleName);

// The module handed over now merged into the changed file, keeping its changes: a three-way
// merge of lines whose base is what was remembered.
struct TModuleMerge {
    std::string Text;                  // with conflict markers where both changed the same lines
    std::vector<size_t> ConflictLines; // where each conflict's "<<<<<<<" stands, from 1
};
TModuleMerge MergeHandedOver(const TChangedFile& changed, const std::string& handedOver, const std::string& fileName);
