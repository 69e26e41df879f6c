/*
 * Formats a program's failures and maps them to exit statuses. RunToExitStatus catches what the
 * work throws, and an EProgramFailure formats its own line through Shown, which uses Located when
 * a position is known.
 */
#include "commandline/ProgramFailure.h"

#include <new>

std::string Located(const TFilePosition& where, std::string_view message)
{
    std::string text = where.File;
    if (where.Line > 0) {
        text.append(":").append(std::to_string(where.Line));
        if (where.Column > 0)
            text.append(":").append(std::to_string(where.Column));
    }
    text += ": ";
    if (!where.Path.empty())
        text += where.Path + ": ";
    return text.append(message);
}

EProgramFailure::EProgramFailure(TExitStatus status, std::string message)
    : Exception(std::move(message)), FStatus(status)
{
}

EProgramFailure::EProgramFailure(TExitStatus status, TFilePosition where, std::string message)
    : Exception(std::move(message)), FStatus(status), FWhere(std::move(where))
{
}

EProgramFailure::~EProgramFailure() = default;

std::string EProgramFailure::Shown(std::string_view program) const
{
    const std::string text = FWhere ? Located(*FWhere, Message()) : std::string(program) + ": " + Message();
    return EscapeForTerminal(text);
}

void WriteLine(std::ostream& out, std::string_view text) { out << EscapeForTerminal(text) << "\n"; }

int RunToExitStatus(std::string_view program, std::ostream& errors, const std::function<int()>& work)
{
    // EProgramFailure derives from Exception, so its handler must stand first or its own status
    // would be lost. The other two handlers fall through to ExitFailed.
    try {
        return work();
    } catch (const EProgramFailure& failure) {
        errors << failure.Shown(program) << "\n";
        return failure.Status().Code;
    } catch (const Exception& e) {
        WriteLine(errors, std::string(program) + ": " + e.Message());
    } catch (const std::bad_alloc&) {
        errors << program << ": out of memory\n";
    }
    return ExitFailed.Code;
}
