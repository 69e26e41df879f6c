// What the tests play: an IDE that loads an expert library with the dynamic loader, hands it
// a recording services object and keeps the experts it registers.
#pragma once

#include "platform/ide/ToolIntf.h"
#include "platform/win/WinUser.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

// The built plug-in, and the probe module: the same expert with a few exports of the tests'
// own, to see inside the module.
inline const char* const TamrixLibraryPath = TAMRIX_LIBRARY_PATH;
inline const char* const ProbeLibraryPath = TAMRIX_PROBE_LIBRARY_PATH;

class TLoadedLibrary {
public:
    explicit TLoadedLibrary(const char* path) : FPath(path), FHandle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~TLoadedLibrary() { Unload(); }
    TLoadedLibrary(const TLoadedLibrary&) = delete;
    TLoadedLibrary& operator=(const TLoadedLibrary&) = delete;

    void* Handle() const { return FHandle; }
    template <typename F>
    F* Symbol(const char* name) const
    {
        return reinterpret_cast<F*>(dlsym(FHandle, name));
    }
    // Unloads the library and answers whether it is really gone from the process.
    bool Unload()
    {
        if (!FHandle)
            return true;
        dlclose(FHandle);
        FHandle = nullptr;
        void* again = dlopen(FPath.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (!again)
            return true;
        dlclose(again);
        return false;
    }

private:
    std::string FPath;
    void* FHandle;
};

// One module the library handed over, copied during the call.
struct THandedModule {
    std::string Name;
    int32_t Position = -1;
    std::string Text;
    bool FormStream = false;
    uint8_t Flags = 0;
};

class TRecordingServices : public TIToolServices {
public:
    HWND MainWindow = 0x1234;
    std::vector<std::string> Units;
    std::vector<THandedModule> Opened;
    int MainWindowCalls = 0;

    HWND MainWindowHandle() override
    {
        ++MainWindowCalls;
        return MainWindow;
    }
    // The window that owns the active window (the wizard's) when the wizard asks for units.
    HWND OwnerOfActiveWindow = 0;
    int16_t HostUnitCount() override
    {
        OwnerOfActiveWindow = GetWindowOwner(GetActiveWindow());
        return int16_t(Units.size());
    }
    std::string HostUnitName(int16_t index) override { return Units.at(size_t(index)); }
    bool OpenNewModule(const std::string& moduleName, TIStream* source, TIStream* form, uint8_t flags) override
    {
        THandedModule module;
        module.Name = moduleName;
        module.Position = source->Seek(0, 1);
        char buffer[4096];
        for (int32_t n; (n = source->Read(buffer, sizeof buffer)) > 0;)
            module.Text.append(buffer, size_t(n));
        module.FormStream = form != nullptr;
        module.Flags = flags;
        Opened.push_back(module);
        return true;
    }
    // The host keeps its services object for as long as any library may call it.
    void Release() override {}
};

// The host's registration procedure and termination slot.
struct TRegisteredExperts {
    static inline std::vector<TIExpert*> Experts;
    static inline TExpertTerminateProc Terminate = nullptr;
    static bool Register(TIExpert* expert)
    {
        Experts.push_back(expert);
        return true;
    }
    // The host ends every expert it owns before it unloads the library.
    static void ReleaseAll()
    {
        for (TIExpert* expert : Experts)
            expert->Release();
        Experts.clear();
        Terminate = nullptr;
    }
};

// Loads a library fresh for each test; the experts are released and the library unloaded
// after it, as a host does at its end.
class ExpertHost : public ::testing::Test {
protected:
    explicit ExpertHost(const char* path = TamrixLibraryPath) : Library(path) {}
    void SetUp() override { ASSERT_NE(Library.Handle(), nullptr) << dlerror(); }
    void TearDown() override
    {
        if (TRegisteredExperts::Terminate)
            TRegisteredExperts::Terminate();
        TRegisteredExperts::ReleaseAll();
        EXPECT_TRUE(Library.Unload()) << "the library stayed loaded";
    }
    bool Init(TIToolServices* services)
    {
        auto* init = Library.Symbol<std::remove_pointer_t<TExpertInitProc>>(ExpertEntryPointName);
        EXPECT_NE(init, nullptr);
        return init && init(services, &TRegisteredExperts::Register, &TRegisteredExperts::Terminate);
    }

    TLoadedLibrary Library;
    TRecordingServices Services;
};
