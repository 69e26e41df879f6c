#include "host/ExpertLibraries.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The libraries whose entry point is running: RegisterExpert is a plain procedure, and an
// expert registered during the call belongs to the innermost.
struct TLoading {
    std::vector<TExpertLibraries::TEntry>* Experts;
    const fs::path* Library;
};
std::vector<TLoading> Loading;

std::string Who(const fs::path& library) { return "The expert library " + library.string(); }

// The name under which the loader knows the file open as fd.
std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

// The loader's words with the file's own path for the descriptor's.
std::string LoaderError(const std::string& descriptorPath, const fs::path& path)
{
    const char* why = dlerror();
    std::string text = why ? why : "it cannot be loaded";
    for (size_t at = 0; (at = text.find(descriptorPath, at)) != std::string::npos; at += path.string().size())
        text.replace(at, descriptorPath.size(), path.string());
    return text;
}

} // namespace

TExpertLibraries::TExpertLibraries(TIToolServices* services, TReport report)
    : FServices(services), FReport(std::move(report))
{
}

TExpertLibraries::~TExpertLibraries()
{
    Unload();
    for (int fd : FKeptOpen)
        close(fd);
}

bool TExpertLibraries::RegisterExpert(TIExpert* expert)
{
    // Outside an entry point, or twice, the caller keeps the expert.
    if (!expert || Loading.empty())
        return false;
    auto& experts = *Loading.back().Experts;
    if (std::any_of(experts.begin(), experts.end(), [&](const TEntry& e) { return e.Expert == expert; }))
        return false;
    experts.push_back({expert, *Loading.back().Library});
    return true;
}

bool TExpertLibraries::Load(const fs::path& path)
{
    // Opened without waiting (a FIFO has no writer), checked, and then that very file is
    // loaded through its descriptor: no other file can take its place in between, and the
    // loader neither searches for the name nor cuts it.
    const int fd = path.empty() ? -1 : open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (path.empty() || errno == ENOENT)
            FReport(Who(path) + " cannot be found.");
        else
            FReport(Who(path) + " cannot be opened: " + std::strerror(errno) + ".");
        return false;
    }
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        FReport(Who(path) + " is not an expert library: it is not a regular file.");
        close(fd);
        return false;
    }
    const std::string loadedAs = DescriptorPath(fd);
    // The loader knows a library by its name: while a library stays loaded its descriptor
    // stays open (Close), so no other can have this name.
    TLibrary library{path, nullptr, nullptr, fd};
    {
        TInsideExpert inside({path.string(), "loading the library"});
        library.Handle = dlopen(loadedAs.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (!library.Handle) {
        FReport(Who(path) + " is not an expert library: " + LoaderError(loadedAs, path) + ".");
        close(fd);
        return false;
    }
    auto entry = reinterpret_cast<TExpertInitProc>(dlsym(library.Handle, ExpertEntryPointName));
    if (!entry) {
        FReport(Who(path) + " is not an expert library: it has no entry point " + ExpertEntryPointName + ".");
        Close(library);
        return false;
    }
    const size_t firstExpert = FExperts.size();
    bool accepted = false;
    Loading.push_back({&FExperts, &path});
    bool completed =
        CallExpert({path.string(), std::string("its entry point ") + ExpertEntryPointName}, Who(path), FReport, [&] {
            try {
                accepted = entry(FServices, &TExpertLibraries::RegisterExpert, &library.Terminate);
            } catch (...) {
                Loading.pop_back();
                throw;
            }
            Loading.pop_back();
        });
    if (completed && !accepted)
        FReport(Who(path) + " registered no experts: its entry point " + ExpertEntryPointName + " answered false.");
    if (!completed || !accepted) {
        Release(firstExpert);
        Close(library);
        return false;
    }
    FLibraries.push_back(library);
    return true;
}

void TExpertLibraries::Release(size_t firstExpert)
{
    while (FExperts.size() > firstExpert) {
        TEntry entry = FExperts.back();
        FExperts.pop_back();
        CallExpert({entry.Library.string(), "Release of an expert", true},
                   Who(entry.Library) + " (releasing an expert)", FReport, [&] { entry.Expert->Release(); });
    }
}

void TExpertLibraries::Close(TLibrary& library)
{
    if (library.Terminate)
        CallExpert({library.Path.string(), "its termination procedure", true}, Who(library.Path) + " (terminating)",
                   FReport, [&] { library.Terminate(); });
    library.Terminate = nullptr;
    {
        TInsideExpert inside({library.Path.string(), "unloading the library"});
        dlclose(library.Handle);
    }
    library.Handle = nullptr;
    // A library the loader keeps (one that cannot be unloaded) keeps its name, and with it
    // the descriptor, so that no later library is mistaken for it.
    if (void* still = dlopen(DescriptorPath(library.Descriptor).c_str(), RTLD_LAZY | RTLD_NOLOAD)) {
        dlclose(still);
        FKeptOpen.push_back(library.Descriptor);
    } else {
        close(library.Descriptor);
    }
    library.Descriptor = -1;
}

void TExpertLibraries::Unload()
{
    Release(0);
    while (!FLibraries.empty()) {
        Close(FLibraries.back());
        FLibraries.pop_back();
    }
}
