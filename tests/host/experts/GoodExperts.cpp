// The well-behaved expert library of the tests: experts for the gallery and the Help menu,
// disabled ones, and ones that hand over modules with other flags. Each that makes a unit
// asks for its name in a dialog of its own, over the host's main window.
#include "GoodUnit.h"
#include "TestExpert.h"

#include "platform/controls/Forms.h"
#include "platform/controls/StdCtrls.h"

#include <memory>

namespace {

constexpr const char* Library = "good";

template <typename T>
T* Place(TForm* form, const char* name, int left, int top, int width, int height)
{
    auto* control = new T(form);
    control->SetName(name);
    control->SetParent(form);
    control->SetBounds(int16_t(left), int16_t(top), int16_t(width), int16_t(height));
    return control;
}

std::vector<std::string> HostUnits()
{
    std::vector<std::string> units;
    for (int16_t i = 0; HostServices && i < HostServices->HostUnitCount(); ++i)
        units.push_back(HostServices->HostUnitName(i));
    return units;
}

// The dialog asks for the unit's name; OK hands the unit over with flags.
void MakeUnit(uint8_t flags)
{
    auto dialog = std::make_unique<TForm>(Application);
    dialog->SetName("GoodDialog");
    dialog->SetCaption("Good Unit");
    dialog->SetBorderStyle(bsDialog);
    dialog->SetClientWidth(260);
    dialog->SetClientHeight(90);
    auto* name = Place<TEdit>(dialog.get(), "UnitName", 8, 8, 160, 24);
    name->SetText("GoodUnit");
    auto* owner = Place<TLabel>(dialog.get(), "Owner", 8, 40, 240, 16);
    auto* ok = Place<TButton>(dialog.get(), "OK", 96, 60, 75, 25);
    ok->SetCaption("OK");
    ok->SetDefault(true);
    ok->SetModalResult(mrOk);
    auto* cancel = Place<TButton>(dialog.get(), "Cancel", 177, 60, 75, 25);
    cancel->SetCaption("Cancel");
    cancel->SetCancel(true);
    cancel->SetModalResult(mrCancel);
    const bool owned = HostServices && GetWindowOwner(dialog->Handle()) == HostServices->MainWindowHandle();
    owner->SetCaption(owned ? "main window" : "another window");
    if (dialog->ShowModal() != mrOk)
        return;
    const std::string unit = name->Text();
    dialog.reset();
    const bool answer = HandOver(unit + ".Pas", GoodUnitText(unit, HostUnits()), flags);
    Log(Library, "opened " + unit + ".Pas: " + (answer ? "true" : "false"));
}

} // namespace

EXPERT_ENTRY bool INITEXPERT0012(TIToolServices* services, TExpertRegisterProc registerProc,
                                 TExpertTerminateProc* terminate)
{
    HostServices = services;
    if (HostServices)
        Application->SetHandle(HostServices->MainWindowHandle());
    *terminate = [] { Log(Library, "terminated"); };
    InstallExitLog(Library);
    const TExpertAnswers experts[] = {
        {"Good Unit", "Writes a unit of its own", esForm, esEnabled, "", true, [] { MakeUnit(0x8A); }},
        {"Good Unit (Help)", "", esStandard, esEnabled, "&Good Unit...", false, [] { MakeUnit(0x8A); }},
        {"Sleepy", "Never runs", esForm, 0, "", true, [] { Log(Library, "sleepy ran"); }},
        {"Sleepy (Help)", "", esStandard, 0, "&Sleepy...", false, [] { Log(Library, "sleepy ran"); }},
        // A named module that joins the project when it is saved, shown at once.
        {"Project Unit", "", esStandard, esEnabled, "&Project Unit...", false,
         [] { MakeUnit(cmShowSource | cmAddToProject); }},
        // A module opened without being shown, and not marked modified.
        {"Quiet Unit", "", esStandard, esEnabled, "&Quiet Unit...", false, [] { MakeUnit(cmUnNamed); }},
    };
    for (const TExpertAnswers& answers : experts)
        registerProc(new TTestExpert(Library, answers));
    return true;
}
