#include "host/ScriptedRun.h"

#include "commandline/ProgramFailure.h"
#include "host/HostScript.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/rtl/FileUtils.h"

namespace {

constexpr const char* ProgramName = "tamrix-ide";

} // namespace

std::unique_ptr<TIde> OpenIde(const TIde::TOptions& options)
{
    try {
        return std::make_unique<TIde>(options);
    } catch (const EParserError& e) {
        const std::string project = options.ProjectFile ? options.ProjectFile->string() + ": " : "";
        throw EProgramFailure(ExitBadInput, project + e.Message());
    }
}

int RunIde(TIde& ide, std::ostream& errors)
{
    return RunToExitStatus(ProgramName, errors, [&] {
        try {
            ide.Start();
            ide.Run();
        } catch (const EInputExhausted&) {
            // The script is done or failed, or the person closed every window.
        }
        return ExitDone.Code;
    });
}

int RunScripted(TIde::TOptions options, const std::string& scriptFile, std::ostream& out, std::ostream& errors)
{
    return RunToExitStatus(ProgramName, errors, [&] {
        // Only a regular file: a folder or a FIFO given by mistake must not pass as an empty
        // script, nor block. Read before the IDE opens, so that a script that cannot be read
        // runs nothing.
        const std::string text = ReadRegularFile(scriptFile);
        options.Headless = true;
        options.Errors = &errors;
        std::unique_ptr<TIde> ide = OpenIde(options);
        std::unique_ptr<TScriptRunner> runner;
        try {
            runner = std::make_unique<TScriptRunner>(TScript::Parse(text, scriptFile, HostScriptCommands(*ide)), out);
        } catch (const EScriptError& e) {
            throw EProgramFailure(ExitBadInput, {e.FileName(), size_t(e.Line())}, e.Text());
        }
        runner->SetFailAtOpenModalForm(true);
        int status = RunIde(*ide, errors);
        // A failing script ends the input; the failure itself is the runner's to tell.
        if (const EScriptError* failure = runner->Failure()) {
            WriteLine(errors, failure->Message());
            status = ExitFailed.Code;
        }
        for (const std::string& failed : ide->FailedSaves())
            if (!runner->MessageChecked(failed)) {
                WriteLine(errors, std::string(ProgramName) +
                                      ": the run failed: a save failed and the script did not expect it");
                status = ExitFailed.Code;
                break;
            }
        ide->Close();
        runner.reset();
        ide.reset();
        out.flush();
        return status;
    });
}
