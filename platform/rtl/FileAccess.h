// Reading files whole within a size limit and replacing files atomically: the file access
// that the profile files, the class library's file helpers and every tool share. Failures
// are answered as a sentence saying why, for the caller to report in its own way.
#pragma once

#include "platform/rtl/Export.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

enum class TFileKinds {
    // A file the program finds by itself (settings, scripts): a regular file only, so that a
    // link to a device or a FIFO neither fills the memory nor blocks.
    RegularOnly,
    // A file a person names: a pipe or a device (standard input) is read as well.
    AnyReadable,
};

// The most a settings or script file, which the programs find and read by themselves, may
// hold; the original platform's profile files held 64 KB.
inline constexpr size_t SettingsFileLimit = size_t(1) << 20;

struct TFileReadResult {
    std::string Data;
    // Empty when the file was read; otherwise the sentence saying so, naming the file
    // ("Cannot read file \"x\": it is a folder"), and its reason alone ("it is a folder").
    std::string Failure;
    std::string Reason;
    bool Missing = false; // the file does not exist
};

// The bytes of path, at most limit of them; a larger file is refused, never cut.
TAMRIX_PLATFORM_EXPORT TFileReadResult ReadFileWhole(const std::filesystem::path& path, size_t limit, TFileKinds kinds);

// Replaces (or creates) path with data so that readers see either the old or the new
// contents, never a part: the data goes to a temporary file beside it, which is then
// renamed over it. The temporary file has no name until it is complete (O_TMPFILE) where the
// file system allows, so a process killed while writing leaves nothing behind; elsewhere it
// is "<file>.tamrix-<pid>-XXXXXX", and such a file of a process that is gone is removed at the
// next write of the same file. A link is followed, so the file it names is replaced and the
// link stays; a device or FIFO (/dev/stdout) is written into. The replacement keeps the mode
// of the file it replaces, and its owner and group as far as the process may give them; a new
// file gets 0666 less the umask. A file the user may not write, or one without any write
// permission, is refused and left as it is. Beyond the process's file size limit the write
// fails (SIGXFSZ is ignored unless the program handles it). Answers nothing on success, else
// why it failed, with no temporary file left behind.
TAMRIX_PLATFORM_EXPORT std::optional<std::string> ReplaceFileAtomically(const std::filesystem::path& path,
                                                                        std::string_view data);

// Creates path with data unless a file of that name exists, which is never replaced, not
// even one another program makes at the same moment: created tells which. Readers see no
// file or the whole of it. Answers nothing on success (created or not), else why it failed.
TAMRIX_PLATFORM_EXPORT std::optional<std::string> CreateFileAtomically(const std::filesystem::path& path,
                                                                       std::string_view data, bool& created);

// A size for people: "1 MB", "640 KB", "12 bytes".
TAMRIX_PLATFORM_EXPORT std::string ShownSize(size_t bytes);
