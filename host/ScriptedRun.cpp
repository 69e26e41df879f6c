#include "host/ScriptedRun.h"

#include "host/HostScript.h"
#include "platform/automation/ScriptRunner.h"
#include "platform/module/Module.h"

#include <memory>
#include <new>

int RunIde(TIde& ide, std::ostream& errors)
{
    try {
        ide.Start();
        ide.Run();
    } catch (const EScriptError& e) {
        errors << e.Message() << "\n";
        return ExitScriptFailed;
    } catch (const EInputExhausted&) {
        // The script is done, or the person closed every window.
    } catch (const Exception& e) {
        errors << "tamrix-ide: " << e.Message() << "\n";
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
    std::unique_ptr<TIde> ide;
    try {
        ide = std::make_unique<TIde>(options);
    } catch (const Exception& e) {
        errors << "tamrix-ide: " << (options.ProjectFile ? options.ProjectFile->string() + ": " : "") << e.Message()
               << "\n";
        return ExitBadInput;
    }
    std::unique_ptr<TScriptRunner> runner;
    try {
        runner = std::make_unique<TScriptRunner>(TScript::Load(scriptFile, HostScriptCommands(*ide)), out);
    } catch (const EScriptError& e) {
        errors << e.Message() << "\n";
        return ExitScriptFailed;
    }
    runner->SetFailAtOpenModalForm(true);
    // A failing script is not the IDE's error to show: it ends the run.
    Application->OnException = [](TObject*, const std::exception& error) {
        if (auto* failure = dynamic_cast<const EScriptError*>(&error))
            throw *failure;
        Application->ShowException(error);
    };
    const int status = RunIde(*ide, errors);
    Application->OnException = nullptr;
    runner.reset();
    ide.reset();
    out.flush();
    return status;
}
