// Replacing files atomically without losing their mode or owner, and refusing files that are
// not to be replaced.
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class FileAccess : public testing::Test {
protected:
    void SetUp() override
    {
        FDir = fs::temp_directory_path() / ("file-access-" + std::to_string(getpid()));
        fs::create_directories(FDir);
    }
    void TearDown() override { fs::remove_all(FDir); }

    fs::path Write(const char* name, const std::string& data, mode_t mode) const
    {
        const fs::path path = FDir / name;
        std::ofstream(path, std::ios::binary) << data;
        chmod(path.c_str(), mode);
        return path;
    }
    static std::string Read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static struct stat Stat(const fs::path& path)
    {
        struct stat info {};
        stat(path.c_str(), &info);
        return info;
    }
    size_t Entries() const { return size_t(std::distance(fs::directory_iterator(FDir), fs::directory_iterator())); }

    fs::path FDir;
};

TEST_F(FileAccess, ReplacingKeepsTheModeAndTheOwner)
{
    for (mode_t mode : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        const fs::path path = Write("kept", "old", mode);
        WriteFileAtomically(path, "new");
        EXPECT_EQ(Read(path), "new");
        EXPECT_EQ(Stat(path).st_mode & 07777, mode);
    }
    // A file that belongs to someone else keeps its owner when the process may give it.
    const fs::path path = Write("theirs", "old", 0666);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 4321, 4321), 0);
        WriteFileAtomically(path, "new");
        EXPECT_EQ(Stat(path).st_uid, 4321u);
        EXPECT_EQ(Stat(path).st_gid, 4321u);
    }
    // A new file gets the mode an ordinary new file has.
    const mode_t mask = umask(022);
    WriteFileAtomically(FDir / "fresh", "new");
    umask(mask);
    EXPECT_EQ(Stat(FDir / "fresh").st_mode & 07777, 0644u);
}

TEST_F(FileAccess, AReadOnlyFileIsRefusedAndLeftAsItWas)
{
    const fs::path path = Write("locked", "old", 0444);
    try {
        WriteFileAtomically(path, "new");
        FAIL() << "replaced a read-only file";
    } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message(), "Cannot replace file \"" + path.string() + "\": it is read-only");
    }
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), 1u); // no temporary file left beside it
}

TEST_F(FileAccess, ReadingRefusesWhatIsNoFileOfASaneSize)
{
    Write("big", std::string(2048, 'x'), 0644);
    EXPECT_EQ(ReadWholeFile(FDir / "big", 2048).size(), 2048u);
    EXPECT_THROW(ReadWholeFile(FDir / "big", 2047), EFOpenError);
    EXPECT_THROW(ReadWholeFile("/dev/zero", 4096), EFOpenError);
    EXPECT_THROW(ReadWholeFile(FDir), EFOpenError);
    EXPECT_THROW(ReadRegularFile("/dev/null"), EFOpenError);
    // A person may name a device: it reads to its end.
    EXPECT_EQ(ReadWholeFile("/dev/null"), "");
}

} // namespace
