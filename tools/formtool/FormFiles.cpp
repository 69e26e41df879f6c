#include "tools/formtool/FormFiles.h"

#include "platform/vcl/SysUtils.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw EFOpenError("Cannot open file \"" + path.string() + "\": " + std::strerror(errno));
    std::ostringstream contents;
    contents << in.rdbuf();
    if (in.bad())
        throw EFOpenError("Cannot read file \"" + path.string() + "\"");
    return std::move(contents).str();
}

namespace {

void WriteStraight(const std::filesystem::path& path, std::string_view data)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(data.data(), static_cast<std::streamsize>(data.size())) || !out.flush())
        throw EFCreateError("Cannot write file \"" + path.string() + "\"");
}

} // namespace

void WriteFileAtomically(const std::filesystem::path& requested, std::string_view data)
{
    // Devices and the process's own descriptors (/dev/stdout, /dev/null) are streams to
    // write into, not files to replace.
    const std::string lexical = requested.lexically_normal().string();
    if (lexical.rfind("/dev/", 0) == 0 || lexical.rfind("/proc/", 0) == 0) {
        WriteStraight(requested, data);
        return;
    }
    // A link is followed so that the file it names is replaced and the link stays.
    std::error_code error;
    const std::filesystem::path path =
        std::filesystem::exists(requested, error) ? std::filesystem::canonical(requested, error) : requested;
    if (error)
        throw EFCreateError("Cannot write file \"" + requested.string() + "\": " + error.message());
    if (std::filesystem::exists(path, error) && !std::filesystem::is_regular_file(path, error)) {
        WriteStraight(path, data);
        return;
    }
    std::string temporary = path.string() + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        throw EFCreateError("Cannot create file \"" + path.string() + "\": " + std::strerror(errno));
    auto fail = [&](const char* what) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        throw EFCreateError(std::string("Cannot ") + what + " file \"" + path.string() + "\": " +
                            std::strerror(error));
    };
    // mkstemp makes the file private; give it the mode an ordinary new file would have.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0)
        fail("create");
    for (size_t written = 0; written < data.size();) {
        const ssize_t n = write(fd, data.data() + written, data.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail("write");
        }
        written += static_cast<size_t>(n);
    }
    if (fsync(fd) != 0)
        fail("write");
    if (close(fd) != 0) {
        unlink(temporary.c_str());
        throw EFCreateError("Cannot write file \"" + path.string() + "\"");
    }
    if (rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temporary.c_str());
        throw EFCreateError("Cannot replace file \"" + path.string() + "\": " + std::strerror(error));
    }
}
