/*
 * Turns the failure sentences of the file access layer into exceptions: both readers go through
 * one helper that raises EFOpenError, and writing raises EFCreateError, so a caller gets its
 * result or an exception.
 */
#include "platform/rtl/FileUtils.h"

#include "platform/rtl/FileAccess.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::string Read(const std::filesystem::path& path, size_t limit, TFileKinds kinds)
{
    TFileReadResult result = ReadFileWhole(path, limit, kinds);
    if (!result.Failure.empty())
        throw EFOpenError(result.Failure);
    // Data is a member, not a local variable, so a plain return would copy it.
    return std::move(result.Data);
}

} // namespace

std::string ReadWholeFile(const std::filesystem::path& path, size_t limit)
{
    return Read(path, limit, TFileKinds::AnyReadable);
}

std::string ReadRegularFile(const std::filesystem::path& path, size_t limit)
{
    return Read(path, limit, TFileKinds::RegularOnly);
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view data)
{
    if (auto failure = ReplaceFileAtomically(path, data))
        throw EFCreateError(*failure);
}
