#include "host/ExpertLibraries.h"

#include <algorithm>

#include <dlfcn.h>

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

} // namespace

TExpertLibraries::TExpertLibraries(TIToolServices* services, TReport report)
    : FServices(services), FReport(std::move(report))
{
}

TExpertLibraries::~TExpertLibraries() { Unload(); }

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
    std::error_code error;
    if (path.empty() || !fs::exists(path, error)) {
        FReport(Who(path) + " cannot be found.");
        return false;
    }
    // A path with a folder in it: the loader must not search for the name elsewhere.
    const fs::path absolute = fs::absolute(path, error);
    TLibrary library{path, dlopen(absolute.c_str(), RTLD_NOW | RTLD_LOCAL), nullptr};
    if (!library.Handle) {
        const char* why = dlerror();
        FReport(Who(path) + " is not an expert library: " + (why ? why : "it cannot be loaded") + ".");
        return false;
    }
    auto entry = reinterpret_cast<TExpertInitProc>(dlsym(library.Handle, ExpertEntryPointName));
    if (!entry) {
        FReport(Who(path) + " is not an expert library: it has no entry point " + ExpertEntryPointName + ".");
        dlclose(library.Handle);
        return false;
    }
    const size_t firstExpert = FExperts.size();
    bool accepted = false;
    Loading.push_back({&FExperts, &path});
    bool completed = CallExpert(Who(path), FReport, [&] {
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
        CallExpert(Who(entry.Library) + " (releasing an expert)", FReport, [&] { entry.Expert->Release(); });
    }
}

void TExpertLibraries::Close(TLibrary& library)
{
    if (library.Terminate)
        CallExpert(Who(library.Path) + " (terminating)", FReport, [&] { library.Terminate(); });
    library.Terminate = nullptr;
    dlclose(library.Handle);
    library.Handle = nullptr;
}

void TExpertLibraries::Unload()
{
    Release(0);
    while (!FLibraries.empty()) {
        Close(FLibraries.back());
        FLibraries.pop_back();
    }
}
