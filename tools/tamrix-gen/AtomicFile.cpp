/*
 * Writes a new file beside the target, gives it ordinary permissions, flushes it and only then
 * renames it over the target. A reader of the path thus meets the old content or the new, never a
 * half-written mix. Failures after the temporary file exists go through one lambda that removes
 * it.
 */
#include "tools/tamrix-gen/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    namespace fs = std::filesystem;
    const fs::path target(path);
    if (target.filename().empty() || fs::is_directory(target)) {
        error = "is a folder, not a file";
        return false;
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    // It must be in the target's own folder, because rename cannot cross file systems.
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();

    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        error = std::string("cannot create a file in ") + folder.string() + ": " + std::strerror(errno);
        return false;
    }
    auto fail = [&](const char* what) {
        // The message is built first, since close and unlink may overwrite errno.
        error = std::string(what) + ": " + std::strerror(errno);
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return false;
    };
    // mkstemp makes the file private; a unit is an ordinary file, readable as the umask allows.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // With a umask of 022 this gives 0644.
    if (::fchmod(fd, 0666 & ~mask) != 0) return fail("cannot set the file's permissions");
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return fail("cannot write");
        data += written;
        left -= static_cast<size_t>(written);
    }
    if (::fsync(fd) != 0) return fail("cannot write");
    if (::close(fd) != 0) {
        // Keeps fail from closing the descriptor a second time.
        fd = -1;
        return fail("cannot write");
    }
    fd = -1;
    if (::rename(temporary.c_str(), path.c_str()) != 0) return fail("cannot replace the file");
    return true;
}
