#include "tools/formtool/FormLoad.h"

#include "platform/automation/Automation.h"
#include "platform/display/Snapshot.h"
#include "platform/module/Module.h"
#include "platform/vcl/ComponentStream.h"
#include "platform/vcl/Streams.h"

std::unique_ptr<TForm> LoadStoredForm(std::string_view data)
{
    // The form's own class and handlers are not here, so it is read into a plain form and
    // shown as the controls it holds.
    auto form = std::make_unique<TForm>(Application);
    TMemoryStream stream;
    stream.Write(data.data(), int32_t(data.size()));
    stream.Seek(0, soFromBeginning);
    ReadComponent(stream, form.get());
    return form;
}

void ShowAndPaint(TForm& form, TBitmap& picture)
{
    form.Show();
    TAutomation().Deliver();
    PaintControlPicture(&form, picture);
}
