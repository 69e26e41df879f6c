// Runs a script against the shown forms. It is an input source too: a modal loop that
// waits for input (a form's, a message box's) gets the next command, so a script drives
// nested modal forms exactly as a person's hands would.
#pragma once

#include "platform/automation/Automation.h"
#include "platform/automation/Script.h"
#include "platform/automation/ScriptError.h"
#include "platform/rtl/Export.h"
#include "platform/win/WinUser.h"

#include <deque>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

class TAMRIX_PLATFORM_EXPORT TScriptRunner final : public TInputSource {
public:
    // print and dump write to out (UTF-8). Registers itself as the newest input source.
    TScriptRunner(TScript script, std::ostream& out);
    ~TScriptRunner();
    TScriptRunner(const TScriptRunner&) = delete;
    TScriptRunner& operator=(const TScriptRunner&) = delete;

    // Runs every command left. EScriptError ("FILE:LINE: ...") at the first failure; a
    // failure stays, and every later call raises it again.
    void Run();
    // Runs the next command (or the next step a command left); false when none is left.
    bool Step();
    bool Finished() const { return FNext >= FScript.Statements().size() && FSteps.empty(); }
    // The first failure, once there is one; the program reads it when its loop has ended.
    const EScriptError* Failure() const { return FFailure ? &*FFailure : nullptr; }
    // Whether an expect-message found exactly this text in a message box.
    bool MessageChecked(const std::string& text) const;

    // The next command for a waiting loop. Once the script is done, each modal form still
    // open is closed once as with the system menu's Close; after that nothing more comes.
    // With FailAtOpenModalForm, a modal form still open then is the script's failure instead.
    // A failure ends the script as input does: the source is exhausted from then on, and no
    // exception of its own passes through the loops (and the handlers) of whoever waits, so
    // nothing that catches exceptions there can take the failure away or raise one.
    TInputState PumpInput() override;
    void SetFailAtOpenModalForm(bool value) { FFailAtOpenModalForm = value; }

    // For a program's own commands (TScriptExtension): the actions they take, and a step to
    // take when the next loop waits for input, before the next command: what the modal form
    // that the command opened is to be given. Steps run in the order they were left; when
    // the command (or one of its steps) raises, the steps it left are dropped.
    TAutomation& Automation() { return FAutomation; }
    void Then(std::function<void()> step);

private:
    void Execute(const TScriptStatement& statement);
    // Runs action for statement: an exception of the program's is kept for an expect-error
    // on the next line and is the statement's failure otherwise.
    void Perform(size_t index, const std::function<void()>& action);
    [[noreturn]] void Fail(const TScriptStatement& statement, const std::string& text);
    std::string Shown(const TScriptStatement& statement) const;
    struct TTarget;
    TTarget ResolveTarget(const std::string& reference) const;
    void Dump(TControl* control, int depth);

    TScript FScript;
    std::ostream& FOut;
    TAutomation FAutomation;
    size_t FNext = 0;
    size_t FRunning = 0; // the statement whose command is running
    struct TStep {
        size_t Statement;
        std::function<void()> Action;
    };
    std::deque<TStep> FSteps;
    bool FFailAtOpenModalForm = false;
    std::optional<std::string> FRaised; // what the previous command raised
    std::optional<EScriptError> FFailure;
    std::vector<std::string> FCheckedMessages;
    HWND FClosed = 0; // the modal form closed after the script ended
};
