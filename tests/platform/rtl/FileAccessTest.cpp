// Replacing files atomically without losing their mode or owner, and refusing files that are
// not to be replaced.
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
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
    // Runs body in a process of its own and answers how that ended: its exit status, or 128
    // and the signal that ended it.
    static int InChild(const std::function<int()>& body)
    {
        const pid_t pid = fork();
        if (pid == 0)
            _exit(body());
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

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

TEST_F(FileAccess, AFileOnTheRamDiskUnderDevIsMadeAndReplacedAsAnyOther)
{
    const fs::path ramDisk = "/dev/shm";
    if (access(ramDisk.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no writable " << ramDisk;
    const fs::path file = ramDisk / ("file-access-" + std::to_string(getpid()) + ".txt");
    WriteFileAtomically(file, "first");
    EXPECT_EQ(Read(file), "first");
    WriteFileAtomically(file, "second");
    EXPECT_EQ(Read(file), "second");
    EXPECT_TRUE(S_ISREG(Stat(file).st_mode));
    fs::remove(file);
    // A device there is still written into, not replaced.
    WriteFileAtomically("/dev/null", "dropped");
    EXPECT_TRUE(S_ISCHR(Stat("/dev/null").st_mode));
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

// Beyond the file size limit a write fails with the system's word for it; the process goes
// on, the old file stays, and no temporary file is left.
TEST_F(FileAccess, AWriteBeyondTheFileSizeLimitFailsAndLeavesNothingBehind)
{
    const fs::path path = Write("limited", "old", 0644);
    const int status = InChild([&] {
        const rlimit limit{1024, 1024};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 10;
        const std::string data(8192, 'x');
        const std::optional<std::string> replaced = ReplaceFileAtomically(path, data);
        if (!replaced || replaced->find("File too large") == std::string::npos)
            return 11;
        bool created = true;
        const std::optional<std::string> made = CreateFileAtomically(FDir / "new", data, created);
        if (!made || created)
            return 12;
        return 0;
    });
    EXPECT_EQ(status, 0) << "128 + " << SIGXFSZ << " is the signal";
    EXPECT_EQ(Read(path), "old");
    EXPECT_EQ(Entries(), 1u);
}

// A process killed while it saves leaves the old file or the new one whole, and no part of a
// temporary file: none has a name before it is complete, and one of a process that is gone
// is removed at the next write of the file.
TEST_F(FileAccess, AProcessKilledWhileSavingLeavesNoPartOfATemporaryFile)
{
    const fs::path path = Write("saved", "old", 0644);
    const std::string data(size_t(32) << 20, 'n');
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t writer = fork();
    if (writer == 0) {
        close(started[0]);
        for (bool told = false;; told = true) {
            if (!told)
                (void)!write(started[1], "x", 1);
            ReplaceFileAtomically(path, data);
        }
    }
    close(started[1]);
    char byte;
    ASSERT_EQ(read(started[0], &byte, 1), 1);
    close(started[0]);
    usleep(150000);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    for (const auto& entry : fs::directory_iterator(FDir))
        if (entry.path() != path) {
            EXPECT_EQ(fs::file_size(entry.path()), data.size()) << "a part of a temporary: " << entry.path();
        }
    const std::string saved = Read(path);
    EXPECT_TRUE(saved == "old" || saved == data);

    // What a process that is gone left for this file goes; what one that lives is writing,
    // and whatever is not of this file's naming, stays.
    const pid_t gone = writer, alive = getpid();
    const std::string gonePart = "saved.tamrix-" + std::to_string(gone) + "-AbC123";
    const std::string alivePart = "saved.tamrix-" + std::to_string(alive) + "-AbC123";
    for (const std::string& name : {gonePart, alivePart, std::string("saved.tamrix-x-AbC123"),
                                    "other.tamrix-" + std::to_string(gone) + "-AbC123"})
        Write(name.c_str(), "part", 0600);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(Read(path), "new");
    EXPECT_FALSE(fs::exists(FDir / gonePart));
    EXPECT_TRUE(fs::exists(FDir / alivePart));
    EXPECT_TRUE(fs::exists(FDir / "saved.tamrix-x-AbC123"));
    EXPECT_TRUE(fs::exists(FDir / ("other.tamrix-" + std::to_string(gone) + "-AbC123")));
    EXPECT_EQ(Entries(), 4u);
}

} // namespace
