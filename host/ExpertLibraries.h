// The expert libraries the IDE loaded and the experts they registered, which the IDE owns:
// at the end each expert is released, each library's termination procedure is called and
// the library is unloaded, so that its exit procedures run.
#pragma once

#include "host/ExpertCall.h"
#include "platform/ide/ToolIntf.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class TExpertLibraries {
public:
    TExpertLibraries(TIToolServices* services, TReport report);
    // Unload().
    ~TExpertLibraries();
    TExpertLibraries(const TExpertLibraries&) = delete;
    TExpertLibraries& operator=(const TExpertLibraries&) = delete;

    // Loads the library from exactly that file (a regular file, checked without waiting on
    // it, then loaded through the descriptor that checked it) and calls its entry point with
    // the services, the registration procedure and the termination slot. A library that is
    // missing, is no regular file or no shared library, lacks the entry point, or answers
    // false or fails in it, is reported and let go again (with any expert it registered);
    // false then.
    bool Load(const std::filesystem::path& library);

    // Every registered expert, in the order of registration.
    struct TEntry {
        TIExpert* Expert;
        std::filesystem::path Library;
    };
    const std::vector<TEntry>& Experts() const { return FExperts; }

    // Releases every expert, newest first, then calls each library's termination procedure
    // and unloads it, the last loaded first. Failures of the experts are reported.
    void Unload();

private:
    struct TLibrary {
        std::filesystem::path Path;
        void* Handle = nullptr;
        TExpertTerminateProc Terminate = nullptr;
        int Descriptor = -1; // the file loaded, open for as long as the loader knows it by it
    };
    static bool RegisterExpert(TIExpert* expert);
    void Release(size_t firstExpert);
    void Close(TLibrary& library);

    TIToolServices* FServices;
    TReport FReport;
    std::vector<TLibrary> FLibraries;
    std::vector<TEntry> FExperts;
    // Descriptors of libraries that the loader kept when they were unloaded.
    std::vector<int> FKeptOpen;
};
