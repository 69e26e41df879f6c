// The stream family: TStream, the memory streams, a file stream and the resource stream
// over data bundled into a module.
#pragma once

#include "platform/classes/System.h"
#include "platform/rtl/Export.h"
#include "platform/win/Resources.h"

#include <filesystem>
#include <string_view>

enum : uint16_t { soFromBeginning = 0, soFromCurrent = 1, soFromEnd = 2 };

// memcpy for the few bytes a line or a piece of one holds, without the call and with few
// branches, as the lengths of consecutive lines follow no pattern a predictor could learn:
// overlapping moves of 16 bytes cover every count from 16 to 64, of 8 or 4 bytes every count
// from 4 to 16, and three single bytes every count from 1 to 3. Streams that take text a line
// at a time use it.
inline void CopyBytes(char* to, const char* from, size_t count)
{
    struct Sixteen {
        char bytes[16];
    };
    if (count >= 16) {
        if (count > 64) {
            __builtin_memcpy(to, from, count);
            return;
        }
        const size_t last = count - 16;
        const size_t second = last < 16 ? last : 16, third = last < 32 ? last : 32;
        Sixteen a, b, c, d;
        __builtin_memcpy(&a, from, 16);
        __builtin_memcpy(&b, from + second, 16);
        __builtin_memcpy(&c, from + third, 16);
        __builtin_memcpy(&d, from + last, 16);
        __builtin_memcpy(to, &a, 16);
        __builtin_memcpy(to + second, &b, 16);
        __builtin_memcpy(to + third, &c, 16);
        __builtin_memcpy(to + last, &d, 16);
    } else if (count >= 8) {
        uint64_t head, tail;
        __builtin_memcpy(&head, from, 8);
        __builtin_memcpy(&tail, from + count - 8, 8);
        __builtin_memcpy(to, &head, 8);
        __builtin_memcpy(to + count - 8, &tail, 8);
    } else if (count >= 4) {
        uint32_t head, tail;
        __builtin_memcpy(&head, from, 4);
        __builtin_memcpy(&tail, from + count - 4, 4);
        __builtin_memcpy(to, &head, 4);
        __builtin_memcpy(to + count - 4, &tail, 4);
    } else if (count > 0) {
        const char first = from[0], middle = from[count / 2], end = from[count - 1];
        to[0] = first;
        to[count / 2] = middle;
        to[count - 1] = end;
    }
}

class TAMRIX_PLATFORM_EXPORT TStream : public TObject {
public:
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    // Read and Write answer how many bytes they moved; Seek answers the new position.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual int32_t Write(const void* buffer, int32_t count) = 0;
    virtual int32_t Seek(int32_t offset, uint16_t origin) = 0;

    // EReadError / EWriteError when not every byte could be moved.
    void ReadBuffer(void* buffer, int32_t count);
    void WriteBuffer(const void* buffer, int32_t count);
    // Copies count bytes from source (the whole of source from its start when 0);
    // answers the count copied.
    int32_t CopyFrom(TStream* source, int32_t count);

    int32_t Position() { return Seek(0, soFromCurrent); }
    void SetPosition(int32_t value) { Seek(value, soFromBeginning); }
    int32_t Size();
};

// A stream over one block of memory that it may or may not own.
class TAMRIX_PLATFORM_EXPORT TCustomMemoryStream : public TStream {
public:
    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int32_t Read(void* buffer, int32_t count) override;
    // The position may go past the end; a later write fills the gap.
    int32_t Seek(int32_t offset, uint16_t origin) override;
    const void* Memory() const { return FMemory; }
    void* Memory() { return FMemory; }
    void SaveToStream(TStream* stream) const;
    void SaveToFile(const std::filesystem::path& fileName) const;

protected:
    void SetPointer(void* memory, int32_t size);
    int32_t FPosition = 0;

private:
    void* FMemory = nullptr;
    int32_t FSize = 0;
    friend class TMemoryStream;
};

// A memory stream that grows as it is written. A growth that cannot be had raises
// EStreamError "Out of memory while expanding memory stream" and leaves the stream as it was.
//
// Capacity() is the size rounded up to whole blocks of 8 KB, as the class library shows it;
// the block of memory behind it grows by at least half again each time, so that a stream
// written a line at a time copies itself only a few times.
class TAMRIX_PLATFORM_EXPORT TMemoryStream : public TCustomMemoryStream {
public:
    TMemoryStream() = default;
    ~TMemoryStream() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int32_t Write(const void* buffer, int32_t count) override;
    void SetSize(int32_t newSize);
    void Clear();
    int32_t Capacity() const { return FCapacity; }
    void LoadFromStream(TStream* stream);
    void LoadFromFile(const std::filesystem::path& fileName);

protected:
    // Gives a block of newCapacity bytes holding the old contents (or nullptr when it
    // cannot); capacity 0 frees the block. Tests put failures in here.
    virtual void* Realloc(void* memory, int32_t newCapacity);

private:
    void SetCapacity(int32_t newCapacity);
    // Makes room for size bytes without touching their contents.
    void Reserve(int32_t size);
    int32_t FCapacity = 0;  // what Capacity() shows
    int32_t FBlockSize = 0; // what the block behind it holds
};

// Test seam for code that cannot reach the memory stream it writes to (a generation run's
// output stream, made inside the host stream object): while a limit is set, every memory
// stream fails to grow its capacity beyond limit bytes exactly as when the heap has no more
// to give, raising EStreamError and leaving the stream as it was. A negative limit (the
// default) lifts it. Set it only for the span of one test.
TAMRIX_PLATFORM_EXPORT void SetMemoryStreamGrowthLimit(int32_t limit);

enum : uint16_t {
    fmOpenRead = 0x0000,
    fmOpenWrite = 0x0001,
    fmOpenReadWrite = 0x0002,
    fmShareCompat = 0x0000,
    fmShareExclusive = 0x0010,
    fmShareDenyWrite = 0x0020,
    fmShareDenyRead = 0x0030,
    fmShareDenyNone = 0x0040,
    fmCreate = 0xFFFF,
};

// A stream over a file. fmCreate makes (or empties) the file, raising EFCreateError when
// it cannot; the open modes raise EFOpenError. Share modes have no effect here.
class TAMRIX_PLATFORM_EXPORT TFileStream : public TStream {
public:
    TFileStream(const std::filesystem::path& fileName, uint16_t mode);
    ~TFileStream() override;

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int32_t Read(void* buffer, int32_t count) override;
    int32_t Write(const void* buffer, int32_t count) override;
    int32_t Seek(int32_t offset, uint16_t origin) override;
    int Handle() const { return FHandle; }

private:
    int FHandle = -1;
};

// Reads a resource bundled into the module of that instance (tamrix_bundle_resources).
// EResNotFound when the module has none of that name; writing raises EStreamError.
class TAMRIX_PLATFORM_EXPORT TResourceStream : public TCustomMemoryStream {
public:
    TResourceStream(HINSTANCE instance, std::string_view resourceName);

    static TClass StaticClassType();
    TClass ClassType() const override { return StaticClassType(); }

    int32_t Write(const void* buffer, int32_t count) override;
};
