/*
 * Loads a shared library at run time and checks that a module keeps its own exit chain, instance
 * handle and resources, apart from those of the test program. Both tests reach the module's
 * functions by name through dlsym, and the exit test gets its results back through a callback into
 * this program.
 */
#include "platform/module/Module.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <string>
#include <vector>

namespace {

// Filled from inside dlclose, when the module's exit procedures call RecordExit.
std::vector<int> Ran;
void RecordExit(int n) { Ran.push_back(n); }

std::string Text(HINSTANCE instance, const char* name)
{
    TResourceData data = FindResourceData(instance, name);
    // A marker keeps a missing resource distinct from an empty one.
    return data.Found ? std::string(data.Bytes.begin(), data.Bytes.end()) : "<none>";
}

struct LoadedModule {
    void* Handle = dlopen(TAMRIX_BINARY_DIR "/lib/libtamrix_test_module.so", RTLD_NOW | RTLD_LOCAL);
    template <typename F>
    F* Function(const char* name)
    {
        return reinterpret_cast<F*>(dlsym(Handle, name));
    }
};

} // namespace

TEST(Module, ExitChainRunsNewestFirstAtUnload)
{
    LoadedModule module;
    ASSERT_NE(module.Handle, nullptr) << dlerror();
    module.Function<void(void (*)(int))>("InstallExitProcs")(RecordExit);
    EXPECT_TRUE(Ran.empty());
    EXPECT_EQ(ExitProc, nullptr) << "the module's chain is its own";
    dlclose(module.Handle);
    // The procedures were installed as 1, 2, 3, and each puts back the one before it when it runs.
    EXPECT_EQ(Ran, (std::vector<int>{3, 2, 1}));
}

TEST(Module, EachModuleFindsItsOwnResources)
{
    LoadedModule module;
    ASSERT_NE(module.Handle, nullptr) << dlerror();
    HINSTANCE other = module.Function<HINSTANCE()>("ModuleInstance")();
    ASSERT_NE(other, HInstance);
    EXPECT_EQ(Text(HInstance, "Greeting"), "Hello from the test program");
    EXPECT_EQ(Text(other, "GREETING"), "Hello from the test module");
    EXPECT_EQ(Text(HInstance, "ProgramOnly"), "Hello from the test program");
    EXPECT_EQ(Text(other, "ProgramOnly"), "<none>");
    EXPECT_EQ(Text(nullptr, "Greeting"), "<none>");
    dlclose(module.Handle);
}
