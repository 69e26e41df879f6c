#include "tools/formtool/FormLoad.h"

#include "platform/automation/Automation.h"
#include "platform/classes/ClassRegistry.h"
#include "platform/classes/ComponentStream.h"
#include "platform/classes/FormStream.h"
#include "platform/classes/Reader.h"
#include "platform/classes/Streams.h"
#include "platform/display/Snapshot.h"
#include "platform/module/Module.h"
#include "registry/BuiltInAncestors.h"

#include <string>

namespace {

// The registry, built when the program loads as the plug-in library builds it at its start-up,
// so that the wizard's ancestor page lists the built-in classes.
TBuiltInAncestors AncestorsAtLoad;

std::string RootClassName(std::string_view data)
{
    const std::string binary = IsBinaryForm(data) ? std::string(data) : ObjectTextToBinary(data);
    TReader reader(binary);
    reader.ReadSignature();
    return reader.ReadStr();
}

} // namespace

std::unique_ptr<TForm> LoadStoredForm(std::string_view data)
{
    // Read into a form of its own class when this program holds that class (the wizard's
    // dialogs, with their handlers); otherwise, as a preview, into a plain form shown as the
    // controls it holds, its handlers unbound (a form of a person's project, say).
    const TClass cls = GetClass(RootClassName(data));
    if (cls && cls->InheritsFrom(TForm::StaticClassType()) && cls->CanCreate()) {
        std::unique_ptr<TForm> form(static_cast<TForm*>(cls->CreateInstance(Application)));
        TMemoryStream stream;
        stream.Write(data.data(), int32_t(data.size()));
        stream.Seek(0, soFromBeginning);
        ReadComponent(stream, form.get());
        return form;
    }
    auto form = std::make_unique<TForm>(Application);
    ReadComponentPreview(data, form.get());
    return form;
}

void ShowAndPaint(TForm& form, TBitmap& picture)
{
    form.Show();
    TAutomation().Deliver();
    PaintControlPicture(&form, picture);
}
