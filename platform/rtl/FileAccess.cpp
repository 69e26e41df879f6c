#include "platform/rtl/FileAccess.h"

#include <cerrno>
#include <cstring>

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

// Devices, FIFOs and the process's own descriptors are streams to write into, not files to
// replace.
std::optional<std::string> WriteInto(const fs::path& path, std::string_view data)
{
    const int fd = open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return "Cannot write file " + Quoted(path) + ": " + std::strerror(errno);
    const bool written = WriteAll(fd, data);
    const int error = errno;
    if (close(fd) != 0 || !written)
        return "Cannot write file " + Quoted(path) + ": " + std::strerror(written ? errno : error);
    return std::nullopt;
}

// Writes data, synced, to a new temporary file beside path with the given mode (and, when
// owner is given, its owner and group as far as the process may give them), for the caller
// to put under path's name; answers why it failed, with no temporary left behind.
std::optional<std::string> WriteTemporaryBeside(const fs::path& path, std::string_view data, mode_t mode,
                                                const struct stat* owner, std::string& temporary)
{
    temporary = path.string() + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return "Cannot create file " + Quoted(path) + ": " + std::strerror(errno);
    auto fail = [&](const char* what, int why) -> std::optional<std::string> {
        close(fd);
        unlink(temporary.c_str());
        return std::string("Cannot ") + what + " file " + Quoted(path) + ": " + std::strerror(why);
    };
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
    if (close(fd) != 0) {
        const int why = errno;
        unlink(temporary.c_str());
        return "Cannot write file " + Quoted(path) + ": " + std::strerror(why);
    }
    return std::nullopt;
}

// The mode an ordinary new file gets: 0666 less the umask (mkstemp makes its file private).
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
    const std::string lexical = requested.lexically_normal().string();
    if (lexical.rfind("/dev/", 0) == 0 || lexical.rfind("/proc/", 0) == 0)
        return WriteInto(requested, data);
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

    std::string temporary;
    if (auto failure = WriteTemporaryBeside(path, data, replacing ? old.st_mode & 07777 : NewFileMode(),
                                            replacing ? &old : nullptr, temporary))
        return failure;
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int why = errno;
        unlink(temporary.c_str());
        return "Cannot replace file " + Quoted(path) + ": " + std::strerror(why);
    }
    return std::nullopt;
}

std::optional<std::string> CreateFileAtomically(const fs::path& path, std::string_view data, bool& created)
{
    created = false;
    std::string temporary;
    if (auto failure = WriteTemporaryBeside(path, data, NewFileMode(), nullptr, temporary))
        return failure;
    // Linking fails, and nothing is replaced, when the name is taken meanwhile.
    const bool linked = link(temporary.c_str(), path.c_str()) == 0;
    const int why = errno;
    unlink(temporary.c_str());
    if (!linked && why != EEXIST)
        return "Cannot create file " + Quoted(path) + ": " + std::strerror(why);
    created = linked;
    return std::nullopt;
}
