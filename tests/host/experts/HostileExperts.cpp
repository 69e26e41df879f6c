// A test expert library that tries the IDE's edges: an expert that raises the IDE's own
// script error, one that hands over a source stream without end, one with texts far longer
// than the interface's short strings, one whose name would steer the terminal, one that
// crashes; its experts fail as they are released and its termination procedure fails too.
#include "TestExpert.h"

#include "platform/automation/ScriptError.h"
#include "platform/rtl/SysUtils.h"

#include <cstring>

#include <sys/mman.h>

namespace {

constexpr const char* Library = "hostile";

// A source that never ends: every read fills the buffer.
class TEndlessStream : public TIStream {
public:
    int32_t Read(void* buffer, int32_t count) override
    {
        std::memset(buffer, 'x', size_t(count));
        return count;
    }
    int32_t Write(const void*, int32_t) override { return 0; }
    int32_t Seek(int32_t, int16_t) override { return 0; }
    int32_t GetModifyTime() override { return 0; }
    void SetModifyTime(int32_t) override {}
    void Flush() override {}
};

// Released as asked, and then failing all the same.
class THostileExpert : public TTestExpert {
public:
    using TTestExpert::TTestExpert;
    void Release() override
    {
        TIExpert::Release();
        throw EInvalidOperation("release failed on purpose");
    }
};

// A write to a page that may not be touched: a real fault, not a signal sent.
void Crash()
{
    void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    *static_cast<volatile char*>(page) = 1;
}

} // namespace

EXPERT_ENTRY bool INITEXPERT0012(TIToolServices* services, TExpertRegisterProc registerProc,
                                 TExpertTerminateProc* terminate)
{
    HostServices = services;
    InstallExitLog(Library);
    *terminate = [] { throw EInvalidOperation("termination failed on purpose"); };
    const std::string longName(10 << 20, 'N'), longMenuText(10 << 20, 'L');
    const TExpertAnswers experts[] = {
        {"Forged", "", esStandard, esEnabled, "&Forged...", false,
         [] { throw EScriptError("forged.script", 99, "a failure of nobody's script"); }},
        {"Endless", "", esStandard, esEnabled, "&Endless...", false,
         [] {
             TEndlessStream stream;
             Log(Library, HostServices->OpenNewModule("Endless.Pas", &stream, nullptr, 0x8A) ? "opened" : "refused");
         }},
        {longName, "", esStandard, esEnabled, longMenuText, false, [] { throw EInvalidOperation("long failed"); }},
        {"Ctl\x1B]0;owned\x07", "", esStandard, esEnabled, "&Control...", false,
         [] { throw EInvalidOperation("a title for the terminal: \x1B]0;owned\x07"); }},
        {"Crash", "", esStandard, esEnabled, "&Crash...", false, Crash},
    };
    for (const TExpertAnswers& answers : experts)
        registerProc(new THostileExpert(Library, answers));
    return true;
}
