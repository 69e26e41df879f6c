#include "tools/formtool/FormShow.h"

#include "platform/automation/Automation.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/display/Display.h"
#include "platform/display/Snapshot.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tools/formtool/FormLoad.h"
#include "tools/formtool/ToolFailure.h"

#include <iostream>
#include <memory>

namespace {

std::unique_ptr<TForm> LoadFormFile(const std::string& file)
{
    const std::string data = ReadInputFile(file);
    try {
        return LoadStoredForm(data);
    } catch (const Exception& e) {
        throw TToolFailure{ExitBadInput, file + ": " + e.Message()};
    }
}

void RequireDisplay()
{
    std::string why;
    if (!TSdlVideo::Available(&why))
        throw TToolFailure{ExitBadInput, "no display to show the form on (" + why + ")"};
}

} // namespace

int RenderForm(const std::string& formFile, const std::string& pngFile)
{
    std::unique_ptr<TForm> form = LoadFormFile(formFile);
    TBitmap picture;
    try {
        ShowAndPaint(*form, picture);
    } catch (const Exception& e) {
        throw TToolFailure{ExitBadInput, formFile + ": " + e.Message()};
    }
    try {
        picture.SaveToPNGFile(pngFile);
    } catch (const Exception& e) {
        throw TToolFailure{ExitReadWrite, pngFile + ": " + e.Message()};
    }
    return ExitDone;
}

int RunForm(const std::string& formFile, const std::string& scriptFile, bool show)
{
    std::unique_ptr<TForm> form = LoadFormFile(formFile);
    std::string text;
    try {
        text = ReadRegularFile(scriptFile);
    } catch (const Exception& e) {
        throw TToolFailure{ExitReadWrite, e.Message()};
    }
    std::unique_ptr<TScriptRunner> runner;
    try {
        runner = std::make_unique<TScriptRunner>(TScript::Parse(text, scriptFile), std::cout);
    } catch (const Exception& e) {
        throw TToolFailure{ExitBadInput, e.Message()};
    }
    std::unique_ptr<TDisplay> display;
    if (show) {
        RequireDisplay();
        display = std::make_unique<TDisplay>();
    }
    try {
        // The runner is the newest input source: the script drives, the window shows.
        RemoveInputSource(runner.get());
        AddInputSource(runner.get());
        try {
            form->ShowModal();
        } catch (const EInputExhausted&) {
            // A failing script ends the input (with a window shown, once the person closes it).
            if (!runner->Failure())
                throw;
        }
        if (const EScriptError* failure = runner->Failure()) {
            std::cerr << EscapeForTerminal(failure->Message()) << "\n";
            return ExitReadWrite;
        }
        if (!runner->Finished())
            throw TToolFailure{ExitReadWrite, scriptFile + ": the form closed before the script ended"};
    } catch (const Exception& e) {
        throw TToolFailure{ExitReadWrite, e.Message()};
    }
    return ExitDone;
}

int ViewForm(const std::string& formFile)
{
    RequireDisplay();
    std::unique_ptr<TForm> form = LoadFormFile(formFile);
    try {
        TDisplay display;
        form->ShowModal();
    } catch (const EInputExhausted&) {
        return ExitDone; // the person closed every window
    } catch (const Exception& e) {
        throw TToolFailure{ExitBadInput, formFile + ": " + e.Message()};
    }
    return ExitDone;
}
