// Reading files whole and replacing files atomically, for the tools and the host.
#pragma once

#include "platform/rtl/Export.h"
#include "platform/rtl/FileAccess.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// The most a file that a person names may hold (forms, descriptions).
inline constexpr size_t InputFileLimit = size_t(256) << 20;

// The bytes of a file, a pipe or a device, at most limit of them. Raises EFOpenError when
// it cannot be read, is a folder or holds more.
TAMRIX_PLATFORM_EXPORT std::string ReadWholeFile(const std::filesystem::path& path, size_t limit = InputFileLimit);

// The same for a file found by the program itself: only a regular file is read (a link to
// a device or a FIFO is refused, without waiting on it).
TAMRIX_PLATFORM_EXPORT std::string ReadRegularFile(const std::filesystem::path& path, size_t limit = SettingsFileLimit);

// Replaces (or creates) path with data so that readers see either the old or the new
// contents, never a part, keeping the replaced file's mode and, where the process may, its
// owner. Raises EFCreateError, leaving no temporary file behind and the file as it was, when
// it cannot write, or when the file is one its user may not write or one that is read-only.
// The details are ReplaceFileAtomically's (platform/rtl/FileAccess.h).
TAMRIX_PLATFORM_EXPORT void WriteFileAtomically(const std::filesystem::path& path, std::string_view data);
