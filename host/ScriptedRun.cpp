#include "host/ScriptedRun.h"

#include "host/HostScript.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/rtl/SysUtils.h"

#include <new>

std::unique_ptr<TIde> OpenIde(const TIde::TOptions& options, std::ostream& errors)
{
    try {
        return std::make_unique<TIde>(options);
    } catch (const Exception& e) {
        const std::string project = options.ProjectFile ? options.ProjectFile->string() + ": " : "";
        errors << "tamrix-ide: " << EscapeForTerminal(project + e.Message()) << "\n";
        return nullptr;
    }
}

int RunIde(TIde& ide, std::ostream& errors)
{
    try {
        ide.Start();
        ide.Run();
    } catch (const EInputExhausted&) {
        // The script is done or failed, or the person closed every window.
    } catch (const Exception& e) {
        errors << "tamrix-ide: " << EscapeForTerminal(e.Message()) << "\n";
        return ExitScriptFailed;
    } catch (const std::bad_alloc&) {
        errors << "tamrix-ide: out of memory\n";
        return ExitScriptFailed;
    }
    return 0;
}

int RunScripted(TIde::TOptions options, const std::string& scriptFile, std::ostream& out, std::ostream& errors)
{
    options.Headless = true;
    options.Errors = &errors;
    std::unique_ptr<TIde> ide = OpenIde(options, errors);
    if (!ide)
        return ExitBadInput;
    std::unique_ptr<TScriptRunner> runner;
    try {
        runner = std::make_unique<TScriptRunner>(TScript::Load(scriptFile, HostScriptCommands(*ide)), out);
    } catch (const EScriptError& e) {
        errors << EscapeForTerminal(e.Message()) << "\n";
        return ExitScriptFailed;
    }
    runner->SetFailAtOpenModalForm(true);
    int status = RunIde(*ide, errors);
    // A failing script ends the input; the failure itself is the runner's to tell.
    if (const EScriptError* failure = runner->Failure()) {
        errors << EscapeForTerminal(failure->Message()) << "\n";
        status = ExitScriptFailed;
    }
    for (const std::string& failed : ide->FailedSaves())
        if (!runner->MessageChecked(failed)) {
            errors << "tamrix-ide: the run failed: a save failed and the script did not expect it\n";
            status = ExitScriptFailed;
            break;
        }
    ide->Close();
    runner.reset();
    ide.reset();
    out.flush();
    return status;
}
