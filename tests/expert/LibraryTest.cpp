// The library as its host sees it: its export table, its start-up and exit, the entry point
// and the answers of its two experts.
#include "TestHost.h"

#include "expert/Frmdll.h"
#include "platform/classes/Component.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/GdiBitmaps.h"
#include "platform/win/WinUser.h"
#include "registry/RegistryNode.h"

#include <elf.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>

namespace {

// The names of every symbol the file's dynamic symbol table defines.
std::set<std::string> DefinedDynamicSymbols(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    const std::string file(std::istreambuf_iterator<char>(in), {});
    std::set<std::string> names;
    if (file.size() < sizeof(Elf64_Ehdr) || file.compare(0, 4, ELFMAG) != 0) {
        ADD_FAILURE() << path << " is not an ELF file";
        return names;
    }
    const auto* header = reinterpret_cast<const Elf64_Ehdr*>(file.data());
    const auto* sections = reinterpret_cast<const Elf64_Shdr*>(file.data() + header->e_shoff);
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM)
            continue;
        const char* strings = file.data() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols = reinterpret_cast<const Elf64_Sym*>(file.data() + sections[i].sh_offset);
        for (size_t s = 0; s < sections[i].sh_size / sizeof(Elf64_Sym); ++s)
            if (symbols[s].st_shndx != SHN_UNDEF && symbols[s].st_name != 0)
                names.insert(strings + symbols[s].st_name);
    }
    return names;
}

using TamrixLibrary = ExpertHost;

const char* const PlatformLibraryPath = TAMRIX_PLATFORM_LIBRARY_PATH;

TEST(LibraryExports, ExactlyTheFiveEntryPoints)
{
    EXPECT_EQ(
        DefinedDynamicSymbols(TamrixLibraryPath),
        (std::set<std::string>{"INITEXPERT0012", "ADDOBJECTTOLIST", "GETLISTCOUNT", "FILLLIST", "__VCLFAULTHANDLER"}));
}

// The platform library shows what other modules use of it, not its own workings (the window
// system's state, the raster code), which its own calls reach without the loader.
TEST(LibraryExports, ThePlatformShowsItsInterfaceAndHidesItsWorkings)
{
    const std::set<std::string> names = DefinedDynamicSymbols(PlatformLibraryPath);
    EXPECT_TRUE(names.count("_Z14CreateWindowExRK13TCreateParams")) << "CreateWindowEx";
    EXPECT_TRUE(names.count("_ZTI8TControl")) << "typeinfo for TControl";
    for (const std::string& name : names)
        for (const char* internal : {"winuser_internal", "6raster", "_GLOBAL__N_"})
            EXPECT_EQ(name.find(internal), std::string::npos) << name;
}

TEST_F(TamrixLibrary, RegistryIsFilledAtLoadBeforeTheEntryPoint)
{
    auto* count = Library.Symbol<int16_t()>("GETLISTCOUNT");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count(), 21);
}

TEST_F(TamrixLibrary, EntryPointRegistersTwoExpertsOnce)
{
    EXPECT_TRUE(Init(&Services));
    EXPECT_FALSE(Init(&Services));
    ASSERT_EQ(TRegisteredExperts::Experts.size(), 2u);
    EXPECT_EQ(TRegisteredExperts::Experts[0]->ExpertName(), "Tamrix");
    EXPECT_EQ(TRegisteredExperts::Experts[1]->ExpertName(), "Tamrix ToolKit (File)");
    EXPECT_EQ(Services.MainWindowCalls, 1);
    ASSERT_NE(TRegisteredExperts::Terminate, nullptr);
    TRegisteredExperts::Terminate(); // does nothing, and may be called
}

TEST_F(TamrixLibrary, NilServicesRegisterAndLeaveTheEntryPointOpen)
{
    EXPECT_TRUE(Init(nullptr));
    EXPECT_EQ(TRegisteredExperts::Experts.size(), 2u);
    EXPECT_TRUE(Init(&Services));
    EXPECT_FALSE(Init(&Services));
    EXPECT_EQ(TRegisteredExperts::Experts.size(), 4u);
    EXPECT_EQ(Services.MainWindowCalls, 1);
}

TEST_F(TamrixLibrary, ExpertsAnswer)
{
    ASSERT_TRUE(Init(&Services));
    struct Answers {
        std::string Name, Comment;
        uint8_t Style, State;
        std::string IDString, MenuText;
    };
    const Answers expected[] = {
        {"Tamrix", "Tamrix ToolKit Expert", 1, 1, "Ostrel.Tamrix", ""},
        {"Tamrix ToolKit (File)", "Tamrix ToolKit Expert", 0, 1, "Ostrel.Tamrix.1", "&Tamrix ToolKit..."},
    };
    for (size_t i = 0; i < 2; ++i) {
        TIExpert* expert = TRegisteredExperts::Experts.at(i);
        SCOPED_TRACE(expected[i].Name);
        EXPECT_EQ(expert->ExpertName(), expected[i].Name);
        EXPECT_EQ(expert->ExpertComment(), expected[i].Comment);
        EXPECT_EQ(expert->ExpertStyle(), expected[i].Style);
        EXPECT_EQ(expert->ExpertState(), expected[i].State);
        EXPECT_EQ(expert->ExpertIDString(), expected[i].IDString);
        EXPECT_EQ(expert->ExpertIDString(), expected[i].IDString) << "asked twice";
        EXPECT_EQ(expert->ExpertMenuText(), expected[i].MenuText);
        EXPECT_EQ(expert->GetVersion(), 0);
    }
}

// A glyph is a new 60 x 40 handle of 16 colours on every call, the caller's to delete.
TEST_F(TamrixLibrary, ExpertGlyphIsAFreshHandleEachCall)
{
    ASSERT_TRUE(Init(&Services));
    for (TIExpert* expert : TRegisteredExperts::Experts) {
        HBITMAP first = expert->ExpertGlyph();
        HBITMAP second = expert->ExpertGlyph();
        ASSERT_NE(first, 0);
        ASSERT_NE(second, 0);
        EXPECT_NE(first, second);
        std::span<const uint8_t> file = BitmapHandleFile(first);
        ASSERT_GE(file.size(), 30u);
        int32_t width, height;
        uint16_t bits;
        std::memcpy(&width, file.data() + 18, 4);
        std::memcpy(&height, file.data() + 22, 4);
        std::memcpy(&bits, file.data() + 28, 2);
        EXPECT_EQ(width, 60);
        EXPECT_EQ(std::abs(height), 40);
        EXPECT_EQ(bits, 4);
        EXPECT_TRUE(DeleteObject(first));
        EXPECT_TRUE(DeleteObject(second));
    }
}

TEST_F(TamrixLibrary, FaultHandlerRaisesTheClassLibrarysException)
{
    auto* handler = Library.Symbol<void(uint16_t, uint16_t, uint16_t)>("__VCLFAULTHANDLER");
    ASSERT_NE(handler, nullptr);
    try {
        handler(13, 0x1234, 0x00AB);
        FAIL() << "no exception";
    } catch (const EGPFault& e) {
        EXPECT_EQ(e.Message(), "General protection fault at 1234:00AB");
    }
    EXPECT_THROW(handler(0, 0, 0), EDivByZero);
    EXPECT_THROW(handler(99, 0, 0), EProcessorException);
}

// The probe module holds the same expert and start-up with an exit procedure of its own
// installed before the library's, and lets the tests see the library's globals.
class ProbedLibrary : public ExpertHost {
protected:
    ProbedLibrary() : ExpertHost(ProbeLibraryPath) {}
    static inline std::vector<std::string> Events;
    static void Record(const char* event) { Events.emplace_back(event); }
    static inline TFrmContainer* (*ServerForm)() = nullptr;

    // An object another module adds to the registry, which the library frees at its end.
    struct TAddedObject : TObject {
        ~TAddedObject() override
        {
            Record(ServerForm() ? "added object freed, server form there" : "added object freed");
        }
    };

    void SetUp() override
    {
        ExpertHost::SetUp();
        Events.clear();
        Library.Symbol<void(void (*)(const char*))>("ProbeSetRecorder")(&Record);
        ServerForm = Library.Symbol<TFrmContainer*()>("ProbeServerForm");
        ASSERT_NE(ServerForm, nullptr);
    }
};

TEST_F(ProbedLibrary, StartUpNamesTheApplicationAndHidesTheServerForm)
{
    EXPECT_EQ(std::string(Library.Symbol<const char*()>("ProbeApplicationTitle")()), "Tamrix ToolKit");
    TFrmContainer* form = ServerForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Name(), "FrmContainer");
    EXPECT_EQ(form->Owner(), Library.Symbol<TComponent*()>("ProbeApplication")());
    EXPECT_EQ(form->Caption(), "Tamrix ToolKit Server");
    EXPECT_EQ(form->Left(), 266);
    EXPECT_EQ(form->Top(), 235);
    EXPECT_EQ(form->ClientWidth(), 256);
    EXPECT_EQ(form->ClientHeight(), 20);
    EXPECT_EQ(form->BorderStyle(), bsDialog);
    EXPECT_TRUE(form->BorderIcons().Empty());
    EXPECT_FALSE(form->Enabled());
    EXPECT_EQ(form->Font()->Name(), "System");
    EXPECT_EQ(form->Font()->Height(), -13);
    EXPECT_EQ(form->WindowState(), wsMinimized);
    EXPECT_FALSE(form->Visible());
}

TEST_F(ProbedLibrary, EntryPointGivesTheApplicationTheHostsMainWindow)
{
    ASSERT_TRUE(Init(&Services));
    EXPECT_EQ(Library.Symbol<HWND()>("ProbeApplicationHandle")(), Services.MainWindow);
}

TEST_F(ProbedLibrary, ServerFormStaysMinimised)
{
    TFrmContainer* form = ServerForm();
    form->SetWindowState(wsNormal);
    form->SetBounds(0, 0, 640, 480);
    EXPECT_EQ(form->WindowState(), wsMinimized);
    form->Show();
    ShowWindow(form->Handle(), SW_RESTORE);
    EXPECT_EQ(form->WindowState(), wsMinimized);
    EXPECT_TRUE(IsIconic(form->Handle()));
}

// Unloading frees the registry (with what another module added) before the server form,
// and then hands on to the exit procedure that was current before the library's.
TEST_F(ProbedLibrary, UnloadFreesRegistryThenServerFormThenHandsOn)
{
    auto* add = Library.Symbol<RegistryNode*(TObject*, void*)>("ADDOBJECTTOLIST");
    ASSERT_NE(add(new TAddedObject, nullptr), nullptr);
    EXPECT_EQ(Library.Symbol<int16_t()>("GETLISTCOUNT")(), 22);
    EXPECT_TRUE(Library.Unload());
    EXPECT_EQ(Events,
              (std::vector<std::string>{"added object freed, server form there", "probe exit, server form gone"}));
}

// The module's main block registers every class of the module itself, before its start-up
// uses any, whatever order the link gave the static constructors; and the classes are there
// until the library's exit procedure is done.
TEST_F(ProbedLibrary, EveryClassOfTheModuleIsRegisteredFromItsStartToItsExit)
{
    const std::string all = "TKorElastic TCustBtn TTamrixDlg TNewProperty TFrmContainer";
    EXPECT_EQ(std::string(Library.Symbol<const char*()>("ProbeClassesAtStart")()), all);
    static const char* (*registered)() = Library.Symbol<const char*()>("ProbeRegisteredClasses");
    ASSERT_NE(registered, nullptr);
    struct TAskingObject : TObject {
        ~TAskingObject() override { Record((std::string("freed with ") + registered()).c_str()); }
    };
    auto* add = Library.Symbol<RegistryNode*(TObject*, void*)>("ADDOBJECTTOLIST");
    ASSERT_NE(add(new TAskingObject, nullptr), nullptr);
    EXPECT_TRUE(Library.Unload());
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events[0], "freed with " + all);
}

} // namespace
