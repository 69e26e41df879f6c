#include "platform/rtl/FileAccess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string Quoted(const fs::path& path)
{
    std::string quoted = path.string();
    quoted.insert(quoted.begin(), '"');
    quoted.push_back('"');
    return quoted;
}

// Writes all of data to fd; false with errno set when it cannot.
bool WriteAll(int fd, std::string_view data)
{
    for (size_t written = 0; written < data.size();) {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// Beyond the process's file size limit a write fails (EFBIG) and is reported like any
// failed write, instead of the signal ending the process with its temporary file behind. A
// handler of the program's own is left alone.
void IgnoreFileSizeSignal()
{
    static const bool ignored = [] {
        struct sigaction current {};
        if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL)
            signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

// Devices, FIFOs and the process's own descriptors are streams to write into, not files to
// replace.
std::optional<std::string> WriteInto(const fs::path& path, std::string_view data)
{
    IgnoreFileSizeSignal();
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return "Cannot write file " + Quoted(path) + ": " + std::strerror(errno);
    const bool written = WriteAll(fd, data);
    const int error = errno;
    if (close(fd) != 0 || !written)
        return "Cannot write file " + Quoted(path) + ": " + std::strerror(written ? errno : error);
    return std::nullopt;
}

// A named temporary file is "<file>.tamrix-<pid>-XXXXXX" beside its file: whose it is shows
// in its name, so that one left by a process that died while writing can be told from one
// being written now.
std::string TemporaryPrefix(const fs::path& path) { return path.filename().string() + ".tamrix-"; }

std::string TemporaryName(const fs::path& path)
{
    return (path.parent_path() / (TemporaryPrefix(path) + std::to_string(getpid()) + "-XXXXXX")).string();
}

// A temporary name for path not taken when it is made (a name is taken only by linking).
std::string FreshTemporaryName(const fs::path& path)
{
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    std::string name = TemporaryName(path);
    for (size_t i = name.size() - 6; i < name.size(); ++i)
        name[i] = Letters[random() % (sizeof Letters - 1)];
    return name;
}

// Removes what processes that are gone left beside path of their temporary files for it.
void RemoveStaleTemporaries(const fs::path& path)
{
    const std::string prefix = TemporaryPrefix(path);
    std::error_code error;
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const size_t dash = name.find('-', prefix.size());
        if (dash == std::string::npos || dash == prefix.size() || name.size() != dash + 7 ||
            name.find_first_not_of("0123456789", prefix.size()) != dash)
            continue;
        const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
        std::error_code kind;
        if (pid > 0 && kill(pid_t(pid), 0) != 0 && errno == ESRCH && it->is_regular_file(kind))
            unlink(it->path().c_str());
    }
}

// Whether files without a name can be made and then named (through /proc/self/fd).
bool UnnamedFilesCanBeNamed()
{
    static const bool can = access("/proc/self/fd", F_OK) == 0;
    return can;
}

// The complete new contents, not yet under the file's name: a file without any name where the
// file system makes them (so that a process killed while writing leaves nothing behind), else
// a named temporary file.
struct TTemporary {
    int Descriptor = -1;
    std::string Name; // empty while the file has no name
};

// Gives the temporary the name `name`, which must not exist yet.
bool LinkTemporary(const TTemporary& temporary, const std::string& name)
{
    if (temporary.Name.empty()) {
        const std::string self = "/proc/self/fd/" + std::to_string(temporary.Descriptor);
        return linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0;
    }
    return link(temporary.Name.c_str(), name.c_str()) == 0;
}

// Lets the temporary go: closed, and its name (if any) removed.
void DropTemporary(TTemporary& temporary)
{
    if (temporary.Descriptor >= 0)
        close(temporary.Descriptor);
    if (!temporary.Name.empty())
        unlink(temporary.Name.c_str());
    temporary = TTemporary{};
}

// Writes data, synced, to a new temporary file beside path with the given mode (and, when
// owner is given, its owner and group as far as the process may give them), for the caller
// to put under path's name; answers why it failed, with no temporary left behind. Stale
// temporary files of path are removed first.
std::optional<std::string> WriteTemporaryBeside(const fs::path& path, std::string_view data, mode_t mode,
                                                const struct stat* owner, TTemporary& temporary)
{
    IgnoreFileSizeSignal();
    RemoveStaleTemporaries(path);
    temporary = TTemporary{};
    if (UnnamedFilesCanBeNamed()) {
        const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
        temporary.Descriptor = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    }
    if (temporary.Descriptor < 0) {
        // A file system without unnamed files, or none to be had.
        temporary.Name = TemporaryName(path);
        temporary.Descriptor = mkstemp(temporary.Name.data());
        if (temporary.Descriptor < 0) {
            const int why = errno;
            temporary = TTemporary{};
            return "Cannot create file " + Quoted(path) + ": " + std::strerror(why);
        }
    }
    auto fail = [&](const char* what, int why) -> std::optional<std::string> {
        DropTemporary(temporary);
        return std::string("Cannot ") + what + " file " + Quoted(path) + ": " + std::strerror(why);
    };
    const int fd = temporary.Descriptor;
    if (owner) {
        // The owner first: changing it clears the set-user and set-group bits that the
        // mode then restores. Only the superuser may give a file away; a group the user
        // belongs to may still be kept.
        if (fchown(fd, owner->st_uid, owner->st_gid) != 0)
            (void)fchown(fd, uid_t(-1), owner->st_gid);
    }
    if (fchmod(fd, mode) != 0)
        return fail("create", errno);
    if (!WriteAll(fd, data) || fsync(fd) != 0)
        return fail("write", errno);
    return std::nullopt;
}

// The mode an ordinary new file gets: 0666 less the umask (a temporary file starts private).
mode_t NewFileMode()
{
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

} // namespace

std::string ShownSize(size_t bytes)
{
    if (bytes >= (size_t(1) << 20) && bytes % (size_t(1) << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

TFileReadResult ReadFileWhole(const fs::path& path, size_t limit, TFileKinds kinds)
{
    TFileReadResult result;
    const bool regularOnly = kinds == TFileKinds::RegularOnly;
    // Without waiting: opening a FIFO for reading would block until a writer comes.
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (regularOnly ? O_NONBLOCK : 0));
    if (fd < 0) {
        result.Missing = errno == ENOENT;
        result.Reason = std::strerror(errno);
        result.Failure = "Cannot open file " + Quoted(path) + ": " + result.Reason;
        return result;
    }
    auto fail = [&](const std::string& why) {
        close(fd);
        result.Data.clear();
        result.Reason = why;
        result.Failure = "Cannot read file " + Quoted(path) + ": " + why;
        return result;
    };
    struct stat info {};
    if (fstat(fd, &info) != 0)
        return fail(std::strerror(errno));
    if (S_ISDIR(info.st_mode))
        return fail("it is a folder");
    if (regularOnly && !S_ISREG(info.st_mode))
        return fail("it is not a regular file");
    const std::string tooLarge = "it is larger than " + ShownSize(limit);
    if (S_ISREG(info.st_mode) && uint64_t(info.st_size) > limit)
        return fail(tooLarge);
    if (S_ISREG(info.st_mode))
        result.Data.reserve(size_t(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(std::strerror(errno));
        if (n == 0)
            break;
        // A file that grows while it is read, or a device without end, stops at the limit.
        if (size_t(n) > limit - result.Data.size())
            return fail(tooLarge);
        result.Data.append(buffer, size_t(n));
    }
    close(fd);
    return result;
}

std::optional<std::string> ReplaceFileAtomically(const fs::path& requested, std::string_view data)
{
    // A device or one of the process's own descriptors (/dev/stdout, /proc/self/fd/1) is
    // written into as it is; a regular file there, or a new one (a RAM disk's, under
    // /dev/shm), is replaced or made as any other.
    const std::string lexical = requested.lexically_normal().string();
    if (lexical.rfind("/dev/", 0) == 0 || lexical.rfind("/proc/", 0) == 0) {
        struct stat target {};
        if (stat(requested.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
            return WriteInto(requested, data);
    }
    std::error_code error;
    const fs::path path = fs::exists(requested, error) ? fs::canonical(requested, error) : requested;
    if (error)
        return "Cannot write file " + Quoted(requested) + ": " + error.message();

    struct stat old {};
    const bool replacing = stat(path.c_str(), &old) == 0;
    if (replacing && !S_ISREG(old.st_mode))
        return WriteInto(path, data);
    // A file its user may not write is not replaced behind their back, and neither is one
    // that nobody may write (which the superuser could otherwise replace unasked).
    if (replacing && access(path.c_str(), W_OK) != 0)
        return "Cannot replace file " + Quoted(path) + ": " + std::strerror(errno);
    if (replacing && (old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
        return "Cannot replace file " + Quoted(path) + ": it is read-only";

    TTemporary temporary;
    if (auto failure = WriteTemporaryBeside(path, data, replacing ? old.st_mode & 07777 : NewFileMode(),
                                            replacing ? &old : nullptr, temporary))
        return failure;
    // A file without a name gets one beside the file for the moment of the rename: no other
    // way replaces a file atomically.
    int why = EEXIST;
    for (int attempt = 0; temporary.Name.empty() && why == EEXIST && attempt < 100; ++attempt) {
        const std::string name = FreshTemporaryName(path);
        if (LinkTemporary(temporary, name))
            temporary.Name = name;
        else
            why = errno;
    }
    if (temporary.Name.empty()) {
        DropTemporary(temporary);
        return "Cannot replace file " + Quoted(path) + ": " + std::strerror(why);
    }
    if (close(temporary.Descriptor) != 0) {
        const int closeWhy = errno;
        temporary.Descriptor = -1;
        DropTemporary(temporary);
        return "Cannot write file " + Quoted(path) + ": " + std::strerror(closeWhy);
    }
    temporary.Descriptor = -1;
    if (rename(temporary.Name.c_str(), path.c_str()) != 0) {
        const int renameWhy = errno;
        DropTemporary(temporary);
        return "Cannot replace file " + Quoted(path) + ": " + std::strerror(renameWhy);
    }
    return std::nullopt;
}

std::optional<std::string> CreateFileAtomically(const fs::path& path, std::string_view data, bool& created)
{
    created = false;
    TTemporary temporary;
    if (auto failure = WriteTemporaryBeside(path, data, NewFileMode(), nullptr, temporary))
        return failure;
    // Linking fails, and nothing is replaced, when the name is taken meanwhile.
    const bool linked = LinkTemporary(temporary, path.string());
    const int why = errno;
    DropTemporary(temporary);
    if (!linked && why != EEXIST)
        return "Cannot create file " + Quoted(path) + ": " + std::strerror(why);
    created = linked;
    return std::nullopt;
}
