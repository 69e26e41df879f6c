// A test expert library whose experts hand over modules whose names are not plain file
// names, each its own: a parent folder, a subfolder, an absolute path, a control character,
// nothing.
#include "TestExpert.h"

namespace {

constexpr const char* Library = "paths";

} // namespace

EXPERT_ENTRY bool INITEXPERT0012(TIToolServices* services, TExpertRegisterProc registerProc,
                                 TExpertTerminateProc* terminate)
{
    HostServices = services;
    const std::pair<const char*, std::string> names[] = {
        {"Parent", "../x.Pas"},
        {"Folder", "a/b.Pas"},
        {"Absolute", "/tmp/x.Pas"},
        {"Control", std::string("x\x01y.Pas")},
        {"Nothing", ""},
        {"Plain", "x.Pas"},
    };
    for (const auto& [menu, name] : names) {
        const std::string moduleName = name;
        TExpertAnswers answers{menu, "", esStandard, esEnabled, menu, false, [moduleName] {
                                   const bool answer = HandOver(moduleName, "unit x;\r\nEnd.", 0x8A);
                                   Log(Library, std::string("answered ") + (answer ? "true" : "false"));
                               }};
        registerProc(new TTestExpert(Library, answers));
    }
    return true;
}
