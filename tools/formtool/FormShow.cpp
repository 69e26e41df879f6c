#include "tools/formtool/FormShow.h"

#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/display/Display.h"
#include "platform/display/Snapshot.h"
#include "platform/module/Module.h"
#include "platform/vcl/ClassRegistry.h"
#include "platform/vcl/ComponentStream.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Streams.h"
#include "platform/vcl/FileUtils.h"
#include "platform/vcl/FormStream.h"
#include "platform/vcl/Reader.h"
#include "registry/BuiltInAncestors.h"

#include <iostream>
#include <memory>

namespace {

constexpr int ExitFailed = 1;
constexpr int ExitBadInput = 2;

// The controls that stored forms name, for the reader to find by class name.
void RegisterStandardControls()
{
    for (TClass cls : {TEdit::StaticClassType(), TButton::StaticClassType(), TCheckBox::StaticClassType(),
                       TRadioButton::StaticClassType(), TGroupBox::StaticClassType(), TListBox::StaticClassType(),
                       TLabel::StaticClassType(), TForm::StaticClassType()})
        if (!GetClass(cls->ClassName()))
            RegisterClass(cls);
}

// The registry, built when the program loads as the plug-in library builds it at its start-up.
TBuiltInAncestors AncestorsAtLoad;

std::string RootClassName(const std::string& data)
{
    const std::string binary = IsBinaryForm(data) ? data : ObjectTextToBinary(data);
    TReader reader(binary);
    reader.ReadSignature();
    return reader.ReadStr();
}

// The stored form read into a form of its own class when this program holds that class (the
// wizard's dialogs, with their handlers); otherwise into a form of the class library, shown as
// the controls it holds.
std::unique_ptr<TForm> LoadForm(const std::string& file)
{
    RegisterStandardControls();
    const std::string data = ReadWholeFile(file);
    const TClass cls = GetClass(RootClassName(data));
    std::unique_ptr<TForm> form(cls && cls->InheritsFrom(TForm::StaticClassType()) && cls->CanCreate()
                                    ? static_cast<TForm*>(cls->CreateInstance(Application))
                                    : new TForm(Application));
    TMemoryStream stream;
    stream.Write(data.data(), int32_t(data.size()));
    stream.Seek(0, soFromBeginning);
    ReadComponent(stream, form.get());
    return form;
}

} // namespace

int RenderForm(const std::string& formFile, const std::string& pngFile)
{
    std::unique_ptr<TForm> form;
    try {
        form = LoadForm(formFile);
        form->Show();
        TAutomation().Deliver();
    } catch (const Exception& e) {
        std::cerr << "formtool: " << formFile << ": " << e.Message() << "\n";
        return ExitBadInput;
    }
    try {
        SaveSnapshot(form.get(), pngFile);
    } catch (const Exception& e) {
        std::cerr << "formtool: " << pngFile << ": " << e.Message() << "\n";
        return ExitFailed;
    }
    return 0;
}

int RunForm(const std::string& formFile, const std::string& scriptFile, bool show)
{
    std::unique_ptr<TForm> form;
    std::unique_ptr<TScriptRunner> runner;
    try {
        form = LoadForm(formFile);
        runner = std::make_unique<TScriptRunner>(TScript::Load(scriptFile), std::cout);
    } catch (const Exception& e) {
        std::cerr << "formtool: " << e.Message() << "\n";
        return ExitBadInput;
    }
    std::unique_ptr<TDisplay> display;
    std::string why;
    if (show) {
        if (!TSdlVideo::Available(&why)) {
            std::cerr << "formtool: no display to show the form on (" << why << ")\n";
            return ExitBadInput;
        }
        display = std::make_unique<TDisplay>();
    }
    try {
        // The runner is the newest input source: the script drives, the window shows.
        RemoveInputSource(runner.get());
        AddInputSource(runner.get());
        form->ShowModal();
        if (!runner->Finished()) {
            std::cerr << "formtool: " << scriptFile << ": the form closed before the script ended\n";
            return ExitFailed;
        }
    } catch (const EScriptError& e) {
        std::cerr << e.Message() << "\n";
        return ExitFailed;
    } catch (const Exception& e) {
        std::cerr << "formtool: " << e.Message() << "\n";
        return ExitFailed;
    }
    return 0;
}

int ViewForm(const std::string& formFile)
{
    std::string why;
    if (!TSdlVideo::Available(&why)) {
        std::cerr << "formtool: no display to show the form on (" << why << ")\n";
        return ExitBadInput;
    }
    try {
        std::unique_ptr<TForm> form = LoadForm(formFile);
        TDisplay display;
        form->ShowModal();
    } catch (const EInputExhausted&) {
        return 0; // the person closed every window
    } catch (const Exception& e) {
        std::cerr << "formtool: " << formFile << ": " << e.Message() << "\n";
        return ExitBadInput;
    }
    return 0;
}
