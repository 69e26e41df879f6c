/*
 * Keeps each module's last handed-over bytes in a file and uses them as the base of a three-way
 * merge. ChangedSinceHandedOver compares the project's file with that copy, and MergeHandedOver
 * takes the pair it answers together with the newly handed-over text. The functions share only
 * what is on disk, so Remember belongs after the comparison: called first, it would replace the
 * base the merge needs.
 */
#include "host/ModuleMemory.h"

#include "merge/LineMerge.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

namespace fs = std::filesystem;

std::optional<std::string> TModuleMemory::Remembered(const std::string& moduleName) const
{
    std::error_code error;
    // With the error code, a missing folder or a refused access counts as nothing remembered
    // instead of throwing; so does a folder of that name.
    if (!fs::is_regular_file(Folder() / moduleName, error))
        return std::nullopt;
    try {
        return ReadWholeFile(Folder() / moduleName);
    } catch (const Exception&) {
        // The file can still go or prove unreadable after the check above.
        return std::nullopt;
    }
}

void TModuleMemory::Remember(const std::string& moduleName, std::string_view bytes) const
{
    std::error_code error;
    fs::create_directories(Folder(), error);
    // The return value is no use here: it is false also when the folder was there already.
    if (error)
        throw EFCreateError("Cannot create folder \"" + Folder().string() + "\": " + error.message());
    WriteFileAtomically(Folder() / moduleName, bytes);
}

std::optional<TChangedFile> ChangedSinceHandedOver(const TModuleMemory& memory, const fs::path& file,
                                                   const std::string& moduleName)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return std::nullopt;
    std::optional<std::string> remembered = memory.Remembered(moduleName);
    if (!remembered)
        return std::nullopt;
    std::string text;
    try {
        text = ReadWholeFile(file);
    } catch (const Exception&) {
        return std::nullopt;
    }
    // Compared byte for byte, so a file that differs in its line breaks alone counts as changed.
    if (text == *remembered)
        return std::nullopt;
    return TChangedFile{std::move(*remembered), std::move(text)};
}

TModuleMerge MergeHandedOver(const TChangedFile& changed, const std::string& handedOver, const std::string& fileName)
{
    // The file may have been saved with line feeds alone: the other two texts follow it.
    const std::string base = WithLineBreaksOf(changed.Remembered, changed.Text);
    const std::string ours = WithLineBreaksOf(handedOver, changed.Text);
    // Base first, then the expert's text, then the person's; the labels name the last two in that
    // order.
    MergeResult merged = MergeLines(base, ours, changed.Text, {"handed over", fileName});
    TModuleMerge result{std::move(merged.Text), {}};
    for (const MergeConflict& conflict : merged.Conflicts)
        result.ConflictLines.push_back(conflict.MergedLine);
    return result;
}
