#include "tools/formtool/FormShow.h"

#include "commandline/ProgramFailure.h"
#include "platform/automation/Automation.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/display/Display.h"
#include "platform/display/Snapshot.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tools/formtool/FormFiles.h"
#include "tools/formtool/FormLoad.h"

#include <iostream>
#include <memory>

namespace {

std::unique_ptr<TForm> LoadFormFile(const std::string& file)
{
    const std::string data = ReadFormFile(file);
    try {
        return LoadStoredForm(data);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitBadInput, file + ": " + e.Message());
    }
}

void RequireDisplay()
{
    std::string why;
    if (!TSdlVideo::Available(&why))
        throw EProgramFailure(ExitBadInput, "no display to show the form on (" + why + ")");
}

} // namespace

int RenderForm(const std::string& formFile, const std::string& pngFile)
{
    std::unique_ptr<TForm> form = LoadFormFile(formFile);
    TBitmap picture;
    try {
        ShowAndPaint(*form, picture);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitBadInput, formFile + ": " + e.Message());
    }
    try {
        picture.SaveToPNGFile(pngFile);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitFailed, pngFile + ": " + e.Message());
    }
    return ExitDone.Code;
}

int RunForm(const std::string& formFile, const std::string& scriptFile, bool show)
{
    std::unique_ptr<TForm> form = LoadFormFile(formFile);
    std::string text;
    try {
        text = ReadRegularFile(scriptFile);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitFailed, e.Message());
    }
    std::unique_ptr<TScriptRunner> runner;
    try {
        runner = std::make_unique<TScriptRunner>(TScript::Parse(text, scriptFile), std::cout);
    } catch (const EScriptError& e) {
        throw EProgramFailure(ExitBadInput, {e.FileName(), size_t(e.Line())}, e.Text());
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
            // What is left after the form closed: checks of the closed form (an action on it
            // fails, and so does the script).
            if (!runner->Failure())
                runner->Run();
        } catch (const EInputExhausted&) {
            // A failing script ends the input (with a window shown, once the person closes it).
            if (!runner->Failure())
                throw;
        } catch (const EScriptError&) {
        }
    } catch (const Exception& e) {
        throw EProgramFailure(ExitFailed, e.Message());
    }
    if (const EScriptError* failure = runner->Failure())
        throw EProgramFailure(ExitFailed, {failure->FileName(), size_t(failure->Line())}, failure->Text());
    return ExitDone.Code;
}

int ViewForm(const std::string& formFile)
{
    // The form first: what is wrong with the file is said before any windowing library speaks.
    std::unique_ptr<TForm> form = LoadFormFile(formFile);
    RequireDisplay();
    try {
        TDisplay display;
        form->ShowModal();
    } catch (const EInputExhausted&) {
        return ExitDone.Code; // the person closed every window
    } catch (const Exception& e) {
        throw EProgramFailure(ExitBadInput, formFile + ": " + e.Message());
    }
    return ExitDone.Code;
}
