/*
 * Moves bytes between callers and memory blocks, POSIX file descriptors or resource bytes, through
 * the virtual Read, Write and Seek. The base class builds size, positioning, exact-count transfers
 * and stream-to-stream copying on those three, so a short count from Read or Write becomes an
 * exception only in ReadBuffer and WriteBuffer. The growing memory stream routes its allocation
 * through SetCapacity, which keeps the shown capacity apart from the real block size. Sizes and
 * positions are 32-bit, so sums that could pass that range are made in 64 bits first.
 */
#include "platform/classes/Streams.h"

#include "platform/classes/TypInfo.h"
#include "platform/rtl/SysUtils.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

TClass TStream::StaticClassType()
{
    // Built on the first call and kept, so each later call answers the same address, by which the
    // class is known.
    static const TClassInfo info("TStream", "Classes", TObject::StaticClassType(), nullptr, {});
    return &info;
}

void TStream::ReadBuffer(void* buffer, int32_t count)
{
    // A zero count never reaches Read, so a null buffer is fine then.
    if (count != 0 && Read(buffer, count) != count)
        throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int32_t count)
{
    if (count != 0 && Write(buffer, count) != count)
        throw EWriteError("Stream write error");
}

int32_t TStream::Size()
{
    // The size is found by seeking to the end and back, so the stream must be seekable; the
    // position is put back afterwards.
    int32_t position = Seek(0, soFromCurrent);
    int32_t size = Seek(0, soFromEnd);
    Seek(position, soFromBeginning);
    return size;
}

int32_t TStream::CopyFrom(TStream* source, int32_t count)
{
    // Only a zero count rewinds the source; any other count copies from where the source stands.
    if (count == 0) {
        source->SetPosition(0);
        count = source->Size();
    }
    int32_t total = count;
    char buffer[8192];
    while (count > 0) {
        // 20000 bytes go as 8192, 8192 and 3616. A source that runs short raises EReadError after
        // the earlier chunks have been written.
        int32_t chunk = std::min<int32_t>(count, sizeof buffer);
        source->ReadBuffer(buffer, chunk);
        WriteBuffer(buffer, chunk);
        count -= chunk;
    }
    return total;
}

// Memory streams --------------------------------------------------------------------

TClass TCustomMemoryStream::StaticClassType()
{
    static const TClassInfo info("TCustomMemoryStream", "Classes", TStream::StaticClassType(), nullptr, {});
    return &info;
}

void TCustomMemoryStream::SetPointer(void* memory, int32_t size)
{
    // Only the pointer is kept: nothing is copied or freed, and the position stays as it was.
    FMemory = memory;
    FSize = size;
}

int32_t TCustomMemoryStream::Read(void* buffer, int32_t count)
{
    // The position may lie past the end, so this test must come before the subtraction below,
    // which would otherwise go negative.
    if (count <= 0 || FPosition >= FSize)
        return 0;
    int32_t n = std::min(count, FSize - FPosition);
    std::memcpy(buffer, static_cast<const char*>(FMemory) + FPosition, size_t(n));
    FPosition += n;
    return n;
}

int32_t TCustomMemoryStream::Seek(int32_t offset, uint16_t origin)
{
    int64_t base = origin == soFromCurrent ? FPosition : origin == soFromEnd ? FSize : 0;
    int64_t target = base + offset;
    // A position before the start or beyond what a Longint holds is refused.
    if (target < 0 || target > INT32_MAX)
        throw EStreamError("Invalid stream position " + std::to_string(target));
    FPosition = static_cast<int32_t>(target);
    return FPosition;
}

void TCustomMemoryStream::SaveToStream(TStream* stream) const
{
    // Writes the whole block whatever the position is, and leaves the position alone.
    if (FSize != 0)
        stream->WriteBuffer(FMemory, FSize);
}

void TCustomMemoryStream::SaveToFile(const std::filesystem::path& fileName) const
{
    TFileStream file(fileName, fmCreate);
    SaveToStream(&file);
}

// A virtual call in a destructor runs this class's own Realloc, not an override, so the block must
// be one that std::free accepts.
TMemoryStream::~TMemoryStream() { Realloc(Memory(), 0); }

TClass TMemoryStream::StaticClassType()
{
    // Can be given a factory because it has a default constructor; the other streams here are
    // abstract or need constructor arguments.
    static const TClassInfo info("TMemoryStream", "Classes", TCustomMemoryStream::StaticClassType(),
                                 FactoryOf<TMemoryStream>(), {});
    return &info;
}

void* TMemoryStream::Realloc(void* memory, int32_t newCapacity)
{
    // Zero is handled apart because what std::realloc does with size 0 varies between
    // implementations.
    if (newCapacity == 0) {
        std::free(memory);
        return nullptr;
    }
    return std::realloc(memory, size_t(newCapacity));
}

// Capacity is shown in blocks of 8 KB, so that many small writes do not reallocate each time.
static constexpr int32_t MemoryDelta = 0x2000;

// Compared with the rounded capacity, not the bytes asked for: under a limit of 10000 a stream can
// hold 8192 bytes, but one more asks for 16384 and fails.
static int32_t GrowthLimit = -1;

void SetMemoryStreamGrowthLimit(int32_t limit) { GrowthLimit = limit; }

[[noreturn]] static void GrowthFailed() { throw EStreamError("Out of memory while expanding memory stream"); }

void TMemoryStream::SetCapacity(int32_t newCapacity)
{
    if (newCapacity == FCapacity)
        return;
    if (newCapacity > FCapacity && GrowthLimit >= 0 && newCapacity > GrowthLimit)
        GrowthFailed();
    // A shrinking stream gives its memory back; a growing one takes half again as much as it
    // had (or what it needs, if more), so that the block is copied only a few times.
    int32_t block = newCapacity;
    // Growth within the block already held needs no reallocation. Growing 8 KB at a time, the
    // block goes 8192, 16384, 24576, 36864, 55296; the step to capacity 49152 then fits in the
    // last.
    if (newCapacity > FCapacity && newCapacity <= FBlockSize)
        block = FBlockSize;
    else if (newCapacity > FBlockSize)
        block = static_cast<int32_t>(
            std::min<int64_t>(INT32_MAX, std::max<int64_t>(newCapacity, int64_t(FBlockSize) + FBlockSize / 2)));
    if (block != FBlockSize) {
        // Kept in a local until checked, as a failed std::realloc leaves the old block valid and
        // FMemory must still point to it.
        void* memory = Realloc(Memory(), block);
        if (block != 0 && !memory)
            GrowthFailed();
        FMemory = memory;
        FBlockSize = block;
    }
    FCapacity = newCapacity;
}

void TMemoryStream::Reserve(int32_t size)
{
    // Rounds up to whole blocks: 8192 stays 8192, 8193 becomes 16384, and 0 stays 0, which frees
    // the block.
    int64_t rounded = (int64_t(size) + MemoryDelta - 1) / MemoryDelta * MemoryDelta;
    SetCapacity(static_cast<int32_t>(std::min<int64_t>(rounded, INT32_MAX)));
}

void TMemoryStream::SetSize(int32_t newSize)
{
    if (newSize < 0)
        throw EStreamError("Invalid stream size " + std::to_string(newSize));
    // Must come first: it may move the block, and if it raises, size and position are still
    // unchanged.
    Reserve(newSize);
    if (newSize > FSize)
        std::memset(static_cast<char*>(Memory()) + FSize, 0, size_t(newSize - FSize));
    FSize = newSize;
    FPosition = std::min(FPosition, newSize);
}

int32_t TMemoryStream::Write(const void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    // With size 10 and position 20, writing 5 bytes zeroes bytes 10 to 19 and leaves size and
    // position at 25.
    int64_t end = int64_t(FPosition) + count;
    if (end > FCapacity) {
        if (end > INT32_MAX)
            GrowthFailed();
        Reserve(static_cast<int32_t>(end)); // raises before anything changes
    }
    // Only a gap left by seeking past the end is zeroed; the rest is written over at once.
    if (FPosition > FSize)
        std::memset(static_cast<char*>(Memory()) + FSize, 0, size_t(FPosition - FSize));
    CopyBytes(static_cast<char*>(Memory()) + FPosition, static_cast<const char*>(buffer), size_t(count));
    FPosition = static_cast<int32_t>(end);
    FSize = std::max(FSize, FPosition);
    return count;
}

void TMemoryStream::Clear()
{
    SetCapacity(0);
    FSize = 0;
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream* stream)
{
    // Size puts the position back, so the read below still starts at the beginning.
    stream->SetPosition(0);
    int32_t count = stream->Size();
    SetSize(count);
    if (count != 0)
        stream->ReadBuffer(Memory(), count);
    FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::filesystem::path& fileName)
{
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(&file);
}

// File stream -----------------------------------------------------------------------

TFileStream::TFileStream(const std::filesystem::path& fileName, uint16_t mode)
{
    // Tested before the masking below, since fmCreate has both low bits set and would match no
    // access mode there.
    if (mode == fmCreate) {
        FHandle = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (FHandle < 0)
            throw EFCreateError("Cannot create file " + fileName.string());
        return;
    }
    // Only the low two bits choose the access; fmOpenReadWrite with fmShareDenyNone is 0x42, which
    // masks to 2.
    int access = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
    FHandle = ::open(fileName.c_str(), access | O_CLOEXEC);
    if (FHandle < 0)
        throw EFOpenError("Cannot open file " + fileName.string());
}

TFileStream::~TFileStream()
{
    if (FHandle >= 0)
        ::close(FHandle);
}

TClass TFileStream::StaticClassType()
{
    static const TClassInfo info("TFileStream", "Classes", TStream::StaticClassType(), nullptr, {});
    return &info;
}

// Moves count bytes through read or write, which may move fewer at a time; answers how
// many moved before the end of the file or an error.
template <typename Transfer>
static int32_t TransferAll(int32_t count, Transfer transfer)
{
    int32_t total = 0;
    while (count > total) {
        ssize_t n = transfer(total, size_t(count - total));
        // A signal interrupted the call before any byte moved, so it is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        total += static_cast<int32_t>(n);
    }
    return total;
}

int32_t TFileStream::Read(void* buffer, int32_t count)
{
    return TransferAll(count,
                       [&](int32_t done, size_t n) { return ::read(FHandle, static_cast<char*>(buffer) + done, n); });
}

int32_t TFileStream::Write(const void* buffer, int32_t count)
{
    return TransferAll(
        count, [&](int32_t done, size_t n) { return ::write(FHandle, static_cast<const char*>(buffer) + done, n); });
}

int32_t TFileStream::Seek(int32_t offset, uint16_t origin)
{
    // Any origin other than the current position or the end counts from the beginning.
    int whence = origin == soFromCurrent ? SEEK_CUR : origin == soFromEnd ? SEEK_END : SEEK_SET;
    off_t position = ::lseek(FHandle, offset, whence);
    if (position < 0 || position > INT32_MAX)
        throw EStreamError("Invalid stream position");
    return static_cast<int32_t>(position);
}

// Resource stream -------------------------------------------------------------------

TResourceStream::TResourceStream(HINSTANCE instance, std::string_view resourceName)
{
    TResourceData data = FindResourceData(instance, resourceName);
    if (!data.Found)
        throw EResNotFound("Resource " + std::string(resourceName) + " not found");
    // The stream refers to the module's bytes without copying them, so they must outlive it. The
    // cast only suits SetPointer's parameter; Write below refuses to change them.
    SetPointer(const_cast<unsigned char*>(data.Bytes.data()), static_cast<int32_t>(data.Bytes.size()));
}

TClass TResourceStream::StaticClassType()
{
    static const TClassInfo info("TResourceStream", "Classes", TCustomMemoryStream::StaticClassType(), nullptr, {});
    return &info;
}

int32_t TResourceStream::Write(const void*, int32_t)
{
    throw EStreamError("Can't write to a read-only resource stream");
}
