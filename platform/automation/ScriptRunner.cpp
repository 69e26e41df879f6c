/*
 * Works through a parsed script one statement at a time and acts on the shown forms through
 * FAutomation. Run drives Step directly, while a modal loop waiting for input reaches Step through
 * PumpInput, so calls nest and share FNext, FSteps and FRunning. Apart from expect-error, which
 * Step settles itself, actions go through Perform. It tells an error of the program, kept in
 * FRaised for the next statement, from a failure of the script, kept for good in FFailure. Once
 * FFailure is set, Step throws it again and PumpInput reports exhausted input.
 */
#include "platform/automation/ScriptRunner.h"

#include "platform/automation/ScriptNames.h"
#include "platform/automation/ScriptProperty.h"
#include "platform/display/Snapshot.h"
#include "platform/win/CodePage.h"

#include <algorithm>

// What a reference resolves to: the control, and the property parts left after its name. Path is
// empty when the reference names a control alone.
struct TScriptRunner::TTarget {
    TControl* Control = nullptr;
    std::vector<std::string> Path;
};

TScriptRunner::TScriptRunner(TScript script, std::ostream& out) : FScript(std::move(script)), FOut(out)
{
    // The source list now refers to this object, so the destructor has to take it out again.
    AddInputSource(this);
}

TScriptRunner::~TScriptRunner() { RemoveInputSource(this); }

void TScriptRunner::Run()
{
    while (Step()) {}
}

bool TScriptRunner::Step()
{
    // Checked before the queued steps, so nothing more of the script runs after a failure.
    if (FFailure)
        throw *FFailure;
    if (!FSteps.empty()) {
        // Taken off the queue before it runs: the action may leave further steps or open a loop
        // that re-enters Step, which must not find this one again.
        TStep step = std::move(FSteps.front());
        FSteps.pop_front();
        Perform(step.Statement, step.Action);
        return true;
    }
    if (FNext >= FScript.Statements().size())
        return false;
    // Advanced before the statement runs. If the command opens a modal form, the nested Step then
    // starts with the following statement instead of repeating this one.
    const size_t index = FNext++;
    const TScriptStatement& statement = FScript.Statements()[index];
    // A raised error lives for one statement. Moving from an optional leaves it engaged, so the
    // reset is what really clears it.
    std::optional<std::string> raised = std::move(FRaised);
    FRaised.reset();
    if (statement.Command == scExpectError) {
        const std::string& expected = statement.Value->Text;
        if (!raised)
            Fail(statement, "expected the error \"" + Windows1252ToUtf8(expected) + "\", but nothing was raised");
        if (*raised != expected)
            Fail(statement, "expected the error \"" + Windows1252ToUtf8(expected) + "\", found \"" +
                                Windows1252ToUtf8(*raised) + "\"");
        return true;
    }
    Perform(index, [&] { Execute(statement); });
    return true;
}

// Runs a command or a step it left, on behalf of statement index. If statement 3 opens a modal
// form whose loop runs statement 4, FRunning goes 3, 4 and back to 3, and a step left after that
// still belongs to 3.
void TScriptRunner::Perform(size_t index, const std::function<void()>& action)
{
    const TScriptStatement& statement = FScript.Statements()[index];
    // Commands nest (a command's modal form runs the next ones), so the running one is
    // put back afterwards.
    const size_t outer = FRunning;
    FRunning = index;
    try {
        action();
        FRunning = outer;
    } catch (const Exception& e) {
        FRunning = outer;
        // The script failed (here, or in a loop the command opened): that failure passes on.
        // Anything else, of whatever class, is what the command raised.
        if (FFailure)
            throw;
        // Steps left by other statements stay queued; those of this one would act on a form that
        // may not have opened.
        std::erase_if(FSteps, [&](const TStep& step) { return step.Statement == index; });
        // Kept for an expect-error on the next line, a failure otherwise.
        FRaised = e.Message();
        // Looks at FNext and not at index + 1, because nested commands may have advanced it. For a
        // command that raises after its modal form ran two more, the expect-error belongs after
        // those two.
        if (FNext >= FScript.Statements().size() || FScript.Statements()[FNext].Command != scExpectError)
            Fail(statement, "raised \"" + Windows1252ToUtf8(e.Message()) + "\"");
    }
}

// Tags the step with the running statement. A step that leaves another passes on the same tag,
// since Perform sets FRunning to the step's statement.
void TScriptRunner::Then(std::function<void()> step) { FSteps.push_back({FRunning, std::move(step)}); }

bool TScriptRunner::MessageChecked(const std::string& text) const
{
    return std::find(FCheckedMessages.begin(), FCheckedMessages.end(), text) != FCheckedMessages.end();
}

// Hands a waiting loop one command or step per call. When none is left it closes modal forms from
// the top down, and exhausted tells the loop to expect nothing more.
TInputState TScriptRunner::PumpInput()
{
    if (FFailure)
        return TInputState::isExhausted;
    if (!Finished()) {
        try {
            Step();
        } catch (...) {
            // The failure (of this command, or of one a loop inside it ran) is kept; the
            // waiting loop learns only that no input comes.
            if (!FFailure)
                throw;
            return TInputState::isExhausted;
        }
        // A waiting loop looks at its form again only for a message: a null one wakes it,
        // so that a command that ended a modal form is seen before the next one runs.
        try {
            // Without an active form there is no window to wake, so that error is ignored.
            PostMessage(FAutomation.ActiveForm()->Handle(), WM_NULL, 0, 0);
        } catch (const EAutomationError&) {
        }
        return TInputState::isDelivered;
    }
    // The script is over: the person closes what is still open, once.
    TCustomForm* open = nullptr;
    try {
        open = FAutomation.ActiveForm();
    } catch (const EAutomationError&) {
        return TInputState::isExhausted;
    }
    // FClosed holds the last form asked to close. With B open over A, B is asked first, then A,
    // whose handle differs. A form that is still active after being asked ends the input, where
    // asking again could go on forever.
    if (!open->Modal() || open->Handle() == FClosed)
        return TInputState::isExhausted;
    if (FFailAtOpenModalForm) {
        const auto& statements = FScript.Statements();
        std::string name = open->Name().empty() ? open->Caption() : open->Name();
        // Stored without a throw, because the caller is the waiting loop. The line reported is
        // that of the last statement, or 0 for an empty script.
        FFailure.emplace(FScript.FileName(), statements.empty() ? 0 : statements.back().Line,
                         "the script ended while " + Windows1252ToUtf8(name) + " was still open");
        return TInputState::isExhausted;
    }
    FClosed = open->Handle();
    // Posted, not sent, so the loop handles the close after this call has returned.
    PostMessage(FClosed, WM_SYSCOMMAND, SC_CLOSE, 0);
    return TInputState::isDelivered;
}

// Stores the failure before throwing it; Perform and PumpInput recognise a script failure by
// FFailure being set, not by the exception's class.
void TScriptRunner::Fail(const TScriptStatement& statement, const std::string& text)
{
    FFailure.emplace(FScript.FileName(), statement.Line, std::string(FScript.CommandName(statement)) + ": " + text);
    throw *FFailure;
}

// Splits a reference into control and property path. "Form1.Edit1.Text" gives the control Edit1 of
// Form1 and the path Text. If Form1 has no control of the second name, as in "Form1.Font.Size",
// the path is Font, Size on the form itself.
TScriptRunner::TTarget TScriptRunner::ResolveTarget(const std::string& reference) const
{
    std::vector<std::string> parts = SplitReference(reference);
    TControl* first = FAutomation.FindControl(parts[0]);
    // "Form.Name.Property": a control of a named form, unless the first part is a control
    // of the active form.
    if (dynamic_cast<TCustomForm*>(first) && parts.size() >= 3) {
        try {
            TControl* control = FAutomation.FindControl(parts[0] + "." + parts[1]);
            return {control, std::vector<std::string>(parts.begin() + 2, parts.end())};
        } catch (const EAutomationError&) {
        }
    }
    return {first, std::vector<std::string>(parts.begin() + 1, parts.end())};
}

// Writes one line for the control and then its children, indented two spaces per level: class,
// name, left, top, width, height, then the flags and caption that apply.
void TScriptRunner::Dump(TControl* control, int depth)
{
    FOut << std::string(size_t(depth) * 2, ' ') << control->ClassName() << " " << Windows1252ToUtf8(control->Name())
         << " " << control->Left() << " " << control->Top() << " " << control->Width() << " " << control->Height();
    if (!control->Visible())
        FOut << " hidden";
    if (!control->Enabled())
        FOut << " disabled";
    // Goes through TScriptValue so that the caption is quoted and escaped as a script would write
    // it.
    if (!control->Caption().empty())
        FOut << " " << TScriptValue::OfString(Windows1252ToUtf8(control->Caption())).ToString();
    FOut << "\n";
    if (auto* windowed = dynamic_cast<TWinControl*>(control))
        for (int i = 0; i < windowed->ControlCount(); ++i)
            Dump(windowed->Controls(i), depth + 1);
}

// Carries out one statement. The lambdas look up the target when a case calls them, so commands
// without a target do no lookup.
void TScriptRunner::Execute(const TScriptStatement& s)
{
    auto point = [&](size_t first) { return TPoint{s.Numbers[first], s.Numbers[first + 1]}; };
    // A control that cannot be found becomes a script failure at once. It does not reach FRaised,
    // so a following expect-error cannot match it.
    auto control = [&] {
        try {
            return FAutomation.FindControl(s.Target);
        } catch (const EAutomationError& e) {
            Fail(s, e.Message());
        }
    };
    auto property = [&] {
        try {
            TTarget target = ResolveTarget(s.Target);
            return ResolveScriptProperty(target.Control, target.Path);
        } catch (const EAutomationError& e) {
            Fail(s, e.Message());
        }
    };
    switch (s.Command) {
    case scClick:
        // Without coordinates the point is left empty and the choice of place is up to Click.
        FAutomation.Click(control(), s.Numbers.empty() ? std::nullopt : std::optional<TPoint>(point(0)), s.Button);
        break;
    case scDblClick:
        FAutomation.DblClick(control(), s.Numbers.empty() ? std::nullopt : std::optional<TPoint>(point(0)));
        break;
    case scMouseDown: FAutomation.MouseDown(control(), point(0), s.Button); break;
    case scMouseUp: FAutomation.MouseUp(control(), point(0), s.Button); break;
    case scMouseMove: FAutomation.MouseMove(control(), point(0), s.Button); break;
    // Needs four numbers: 0 and 1 make the first point, 2 and 3 the second.
    case scDrag: FAutomation.Drag(control(), point(0), point(2)); break;
    case scClickCell: FAutomation.ClickCell(control(), s.Numbers[0], s.Numbers[1], s.Button); break;
    case scClickItem:
        // The kind picks the overload: a number goes as an index, anything else as text. A quoted
        // "3" is a string and is therefore matched as text.
        if (s.Value->Kind == TScriptValue::svNumber)
            FAutomation.ClickItem(control(), s.Value->Number);
        else
            FAutomation.ClickItem(control(), s.Value->Text);
        break;
    case scFocus: FAutomation.Focus(control()); break;
    case scType: FAutomation.Type(s.Value->Text); break;
    case scKey: FAutomation.Key(s.Key, s.Shift); break;
    case scSet: {
        TScriptProperty p = property();
        if (!p.Set)
            Fail(s, s.Target + " cannot be set");
        // A value that does not fit the type throws here uncaught, unlike in expect, so it counts
        // as an error raised by the command.
        p.Set(PropValueOf(*p.Type, *s.Value));
        FAutomation.Deliver();
        break;
    }
    case scPaint: FAutomation.Deliver(); break;
    case scAnswer: FAutomation.Answer(s.Word); break;
    case scExpect: {
        TScriptProperty p = property();
        TScriptValue found = ScriptValueOf(*p.Type, p.Get());
        TScriptValue expected;
        try {
            // The expected value goes to the property's type and back, so both sides have the same
            // form. A set written in another order, or a colour written as a number, still
            // compares equal.
            expected = ScriptValueOf(*p.Type, PropValueOf(*p.Type, *s.Value));
        } catch (const EPropertyError& e) {
            Fail(s, s.Target + ": " + e.Message());
        }
        if (!(found == expected))
            Fail(s, s.Target + ": expected " + Windows1252ToUtf8(expected.ToString()) + ", found " +
                        Windows1252ToUtf8(found.ToString()));
        break;
    }
    case scExpectBounds: {
        TControl* c = control();
        // Same order as the statement's numbers: left, top, width, height.
        std::vector<int32_t> found{c->Left(), c->Top(), c->Width(), c->Height()};
        if (found != s.Numbers)
            Fail(s, s.Target + ": expected " + std::to_string(s.Numbers[0]) + " " + std::to_string(s.Numbers[1]) + " " +
                        std::to_string(s.Numbers[2]) + " " + std::to_string(s.Numbers[3]) + ", found " +
                        std::to_string(found[0]) + " " + std::to_string(found[1]) + " " + std::to_string(found[2]) +
                        " " + std::to_string(found[3]));
        break;
    }
    case scExpectHitTest: {
        int found = FAutomation.HitTest(control(), point(0));
        if (found != s.Numbers[2])
            Fail(s, s.Target + ": expected " + HitTestCodeName(s.Numbers[2]) + ", found " + HitTestCodeName(found));
        break;
    }
    case scExpectMessage: {
        std::string found;
        try {
            found = FAutomation.MessageText();
        } catch (const EAutomationError& e) {
            Fail(s, "expected the message \"" + Windows1252ToUtf8(s.Value->Text) + "\": " + e.Message());
        }
        if (found != s.Value->Text)
            Fail(s,
                 "expected \"" + Windows1252ToUtf8(s.Value->Text) + "\", found \"" + Windows1252ToUtf8(found) + "\"");
        // Recorded after the match, so MessageChecked answers for texts that were confirmed.
        FCheckedMessages.push_back(found);
        break;
    }
    case scExpectError: break; // checked in Step, against the previous command
    // The extension gets the runner itself, through which it can act and leave steps with Then.
    case scExtension: FScript.Extensions()[s.Extension].Run(*this, s.Arguments); break;
    case scPrint: {
        TScriptProperty p = property();
        FOut << s.Target << " = " << Windows1252ToUtf8(ScriptValueOf(*p.Type, p.Get()).ToString()) << "\n";
        break;
    }
    case scDump: Dump(s.Target.empty() ? FAutomation.ActiveForm() : control(), 0); break;
    case scSnapshot:
        FAutomation.Deliver();
        SaveSnapshot(s.Target.empty() ? FAutomation.ActiveForm() : control(), s.Word);
        break;
    }
}
