/*
 * Tests the memory, file and resource streams, and the byte copy routine, through their observable
 * size, position, capacity and contents. The memory stream tests provoke failing growth in two
 * ways, by a subclass that refuses large allocations and by a global growth limit, and check that
 * a failed write changes nothing. Many checks depend on the position the preceding call left
 * behind, so the order of statements within a test matters.
 */
#include "platform/classes/Classes.h"
#include "platform/module/Module.h"
#include "platform/rtl/SysUtils.h"

#include "tests/support/TempSettingsDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A memory stream whose heap runs out beyond a given capacity, counting its reallocations.
class TLimitedMemoryStream : public TMemoryStream {
public:
    // The default lets every request through, so a test that only counts reallocations need not
    // set it.
    int32_t Limit = INT32_MAX;
    int Reallocations = 0;

protected:
    void* Realloc(void* memory, int32_t newCapacity) override
    {
        // A new capacity of zero releases the memory, so it does not count as growth or copying.
        if (newCapacity != 0)
            ++Reallocations;
        // Returning null imitates an exhausted heap; the base function is not called, so the old
        // block stays valid and the stream can keep its contents.
        return newCapacity > Limit ? nullptr : TMemoryStream::Realloc(memory, newCapacity);
    }
};

// Reads the whole stream from the start and leaves the position at its end, so a write that
// follows appends.
std::string Contents(TStream& stream)
{
    std::string text(size_t(stream.Size()), '\0');
    stream.SetPosition(0);
    stream.ReadBuffer(text.data(), int32_t(text.size()));
    return text;
}

} // namespace

TEST(MemoryStream, GrowsSeeksAndReads)
{
    TMemoryStream stream;
    stream.WriteBuffer("hello", 5);
    EXPECT_EQ(stream.Size(), 5);
    EXPECT_EQ(stream.Capacity(), 8192);
    // From size 5 this moves to position 7, so the one byte written next makes the size 8, with
    // two zeros at 5 and 6.
    stream.Seek(2, soFromEnd); // past the end: the gap reads as zeros
    stream.WriteBuffer("!", 1);
    EXPECT_EQ(Contents(stream), std::string("hello\0\0!", 8));

    stream.SetPosition(1);
    char two[2];
    EXPECT_EQ(stream.Read(two, 2), 2);
    EXPECT_EQ(std::string(two, 2), "el");
    stream.SetPosition(7);
    // Only one byte is left at position 7 of 8, so Read returns a short count, whereas ReadBuffer
    // treats a short read as an error.
    EXPECT_EQ(stream.Read(two, 2), 1);
    EXPECT_THROW(stream.ReadBuffer(two, 2), EReadError);
    // Nine bytes back from the end at 8 would be position -1.
    EXPECT_THROW(stream.Seek(-9, soFromEnd), EStreamError);

    stream.SetSize(3);
    // The position was beyond the new end, so shrinking pulls it back to 3.
    EXPECT_EQ(stream.Position(), 3);
    EXPECT_EQ(Contents(stream), "hel");
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Capacity(), 0);
}

TEST(MemoryStream, FailedGrowthRaisesAndLeavesTheStreamAsItWas)
{
    TLimitedMemoryStream stream;
    stream.Limit = 8192;
    std::string block(8000, 'x');
    stream.WriteBuffer(block.data(), int32_t(block.size()));
    // 200 + 8000 = 8200 bytes, eight more than the limit of 8192.
    stream.SetPosition(200); // the write would end beyond the 8 KB the heap can give
    EXPECT_THROW(stream.WriteBuffer(block.data(), int32_t(block.size())), EStreamError);
    EXPECT_EQ(stream.Size(), 8000);
    EXPECT_EQ(stream.Position(), 200);
    EXPECT_TRUE(Contents(stream) == block);
    EXPECT_THROW(stream.SetSize(9000), EStreamError);
    EXPECT_EQ(stream.Size(), 8000);
    EXPECT_EQ(stream.Capacity(), 8192);

    // Two bytes from here would end at INT32_MAX + 1, so the end must be checked for overflow
    // before any growth is tried.
    stream.SetPosition(INT32_MAX - 1);
    EXPECT_THROW(stream.Write("ab", 2), EStreamError) << "a Longint cannot address beyond";
}

TEST(MemoryStream, ShowsItsCapacityInBlocksWhileCopyingItselfOnlyAFewTimes)
{
    TLimitedMemoryStream stream;
    const std::string line(37, 'l');
    std::string expected;
    for (int i = 0; i < 10000; ++i) { // 370,000 bytes a line at a time
        stream.WriteBuffer(line.data(), int32_t(line.size()));
        expected += line;
        // The reported capacity is the size rounded up to whole 8192-byte blocks: 37 bytes show
        // 8192, and 8214 bytes show 16384.
        ASSERT_EQ(stream.Capacity(), (stream.Size() + 8191) / 8192 * 8192) << "after " << stream.Size() << " bytes";
    }
    EXPECT_TRUE(Contents(stream) == expected);
    // Reallocating for each new block would take 46 calls, so this bound fails if the memory
    // really grows one block at a time.
    EXPECT_LE(stream.Reallocations, 12) << "46 blocks of 8 KB, reached by growing half again each time";

    stream.SetSize(100); // shrinking gives the memory back
    EXPECT_EQ(stream.Capacity(), 8192);
    EXPECT_EQ(Contents(stream), expected.substr(0, 100));
    // The gap runs from 100 to 8200, which gives the 8100 zeros. Old text left behind by the
    // shrink must not show through there.
    stream.SetPosition(8200); // past the end: growing again zeroes only the gap
    stream.WriteBuffer("z", 1);
    EXPECT_EQ(Contents(stream), expected.substr(0, 100) + std::string(8100, '\0') + "z");
    EXPECT_EQ(stream.Capacity(), 16384);
}

TEST(MemoryStream, TheGrowthLimitMakesEveryStreamFailToGrowBeyondIt)
{
    TMemoryStream stream;
    stream.WriteBuffer("abc", 3);
    // The limit also applies to a stream that already exists. It is shared state, so it has to be
    // lifted with -1 before the test ends or later tests would run under it.
    SetMemoryStreamGrowthLimit(8192);
    std::string block(9000, 'x');
    try {
        stream.WriteBuffer(block.data(), int32_t(block.size()));
        ADD_FAILURE() << "grew beyond the limit";
    } catch (const EStreamError& e) {
        EXPECT_EQ(e.Message(), "Out of memory while expanding memory stream");
    }
    EXPECT_EQ(Contents(stream), "abc");
    // Contents left the position at 3, so this appends and ends at 8003, still under 8192.
    stream.WriteBuffer(block.data(), 8000); // within the limit
    EXPECT_EQ(stream.Size(), 8003);
    SetMemoryStreamGrowthLimit(-1);
    stream.WriteBuffer(block.data(), int32_t(block.size()));
    EXPECT_EQ(stream.Size(), 17003);
}

TEST(FileStream, CreatesReadsAndReportsMissingFiles)
{
    TempSettingsDir dir;
    auto path = dir.Path() / "data.bin";
    {
        // The inner scope ends this stream's lifetime before the same file is opened for reading.
        TFileStream out(path, fmCreate);
        out.WriteBuffer("abcdef", 6);
    }
    TFileStream in(path, fmOpenRead);
    EXPECT_EQ(Contents(in), "abcdef");
    in.Seek(-2, soFromEnd);
    char two[2];
    in.ReadBuffer(two, 2);
    EXPECT_EQ(std::string(two, 2), "ef");
    EXPECT_THROW(in.WriteBuffer("x", 1), EWriteError);

    EXPECT_THROW(TFileStream(dir.Path() / "missing", fmOpenRead), EFOpenError);
    EXPECT_THROW(TFileStream(dir.Path() / "no" / "dir", fmCreate), EFCreateError);

    TMemoryStream copy;
    copy.LoadFromFile(path);
    EXPECT_EQ(copy.Position(), 0);
    EXPECT_EQ(Contents(copy), "abcdef");
}

TEST(ResourceStream, ReadsTheModulesBundledData)
{
    TResourceStream stream(HInstance, "greeting");
    EXPECT_EQ(Contents(stream), "Hello from the test program");
    EXPECT_THROW(stream.Write("x", 1), EStreamError);
    try {
        // The constructor itself raises, so FAIL is reached only if the resource is found.
        TResourceStream missing(HInstance, "TNOSUCHFORM");
        FAIL();
    } catch (const EResNotFound& e) {
        EXPECT_EQ(e.Message(), "Resource TNOSUCHFORM not found");
    }
}

// Every count the short copies handle, and the ones around them, at unaligned places.
TEST(CopyBytes, CopiesExactlyTheCountAtAnyOffset)
{
    char source[160], target[160], expected[160];
    for (int i = 0; i < 160; ++i)
        source[i] = char(i * 7 + 1);
    // The largest case ends at 13 + 80 = 93, well inside the 160-byte arrays, which leaves
    // untouched bytes on both sides of it to compare.
    for (size_t offset : {0u, 1u, 3u, 13u})
        for (size_t count = 0; count <= 80; ++count) {
            // Filling both arrays with the same marker and comparing them whole also catches bytes
            // written before or after the requested range.
            std::memset(target, '#', sizeof target);
            std::memset(expected, '#', sizeof expected);
            std::memcpy(expected + offset, source + offset, count);
            CopyBytes(target + offset, source + offset, count);
            ASSERT_EQ(std::memcmp(target, expected, sizeof target), 0) << "count " << count << " offset " << offset;
        }
}
