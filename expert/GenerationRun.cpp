/*
 * Shows the wizard, turns its answers into a description, writes the unit text from that into a
 * memory stream and passes the stream to the host. Any result but mrOk ends the run before
 * anything is written.
 */
#include "expert/GenerationRun.h"

#include "generator/UnitText.h"
#include "platform/controls/Forms.h"
#include "platform/ide/IStreams.h"
#include "platform/module/Module.h"
#include "platform/win/International.h"
#include "wizard/CaptureDescription.h"
#include "wizard/TamrixDlg.h"

#include <memory>

namespace {

// Gives up this run's reference instead of deleting, so another holder can keep the stream.
struct TReleaser {
    void operator()(TInterface* object) const { object->Release(); }
};

} // namespace

void RunGeneration()
{
    // Owned by the application object, whose window is the host's main window.
    std::unique_ptr<TTamrixDlg> dialog(new TTamrixDlg(Application));
    if (dialog->ShowModal() != mrOk)
        return;

    std::unique_ptr<TIMemoryStream, TReleaser> output(new TIMemoryStream());
    output->SetOwnStream(true);
    const ComponentDescription description = CaptureDescription(*dialog);
    WriteUnitText(*output, description, [] { return DateToStr(CurrentDate()); });
    // Writing leaves the position behind the text; rewinding lets reading start at its first byte.
    output->MemoryStream()->SetPosition(0);
    if (HostServices)
        HostServices->OpenNewModule(description.UnitName + ".Pas", output.get(), nullptr, NewUnitModuleFlags);
}
