// tamrix-gen: a component description file in, the complete unit text out.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

#include "generator/UnitText.h"
#include "platform/ide/IStreams.h"
#include "platform/rtl/FileUtils.h"
#include "platform/win/International.h"
#include "tools/tamrix-gen/DescriptionFile.h"
#include "tools/tamrix-gen/Listings.h"
#include "tools/tamrix-gen/UnitDate.h"
#include "tools/tamrix-gen/UsesCheck.h"

namespace fs = std::filesystem;

namespace {

constexpr int ExitInputOutput = 1;
constexpr int ExitBadInput = 2;

// A failure with its exit status. Located is a message that starts with its file's place
// (FILE:LINE:COLUMN:), which editors jump to; it stands without the program's name before it.
struct Failure {
    int Status;
    std::string Message;
    bool Located = false;
};

constexpr const char* StandardInputName = "<stdin>";

void WriteToStandardOutput(std::string_view data) {
    while (!data.empty()) {
        ssize_t written = ::write(STDOUT_FILENO, data.data(), data.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw Failure{ExitInputOutput, std::string("standard output: ") + std::strerror(errno)};
        data.remove_prefix(static_cast<size_t>(written));
    }
}

bool FromStandardInput(const std::string& descriptionPath) { return descriptionPath == "-"; }

std::string ReadDescriptionText(const std::string& descriptionPath) {
    try {
        return ReadWholeFile(FromStandardInput(descriptionPath) ? fs::path("/dev/stdin") : fs::path(descriptionPath));
    } catch (const EFOpenError& e) {
        if (FromStandardInput(descriptionPath)) throw Failure{ExitInputOutput, "standard input: " + e.Message()};
        throw Failure{ExitInputOutput, e.Message()};
    }
}

// The unit would replace the description it is written from: the same file by another path,
// through a link, or the file standard input reads.
bool IsTheDescriptionItself(const std::string& descriptionPath, const std::string& outputPath) {
    struct stat output {};
    if (::stat(outputPath.c_str(), &output) != 0) return false;
    struct stat description {};
    const int status = FromStandardInput(descriptionPath) ? ::fstat(STDIN_FILENO, &description)
                                                          : ::stat(descriptionPath.c_str(), &description);
    return status == 0 && S_ISREG(output.st_mode) && output.st_dev == description.st_dev &&
           output.st_ino == description.st_ino;
}

std::string Located(const std::string& file, const EDescriptionError& e) {
    std::string message =
        file + ":" + std::to_string(e.Line()) + ":" + std::to_string(e.Column()) + ": ";
    if (!e.Where().empty()) message += e.Where() + ": ";
    return message + e.Message();
}

constexpr const char* ExitStatuses =
    "Exit status:\n"
    "  0  the unit was written (or the listing shown)\n"
    "  1  reading or writing a file failed, or memory ran out\n"
    "  2  bad usage or a bad description; the message starts FILE:LINE:COLUMN: PATH:";

int Run(int argc, char** argv) {
    CLI::App app{"Writes the Object Pascal unit of a component from its description file (JSON).", "tamrix-gen"};
    std::string descriptionPath, outputPath, dateText, dateFormat;
    bool listAncestors = false, listMessages = false, listStyleFlags = false;
    app.add_option("DESCRIPTION.json", descriptionPath, "the component description file; - reads standard input");
    app.add_option("-o,--output", outputPath,
                   "write the unit to FILE (atomically: a failed run leaves no file and keeps an existing one, and a "
                   "replaced file keeps its permissions); without it the unit goes to standard output");
    app.add_option("--date", dateText,
                   "the date in the banner, YYYY-MM-DD (default: $SOURCE_DATE_EPOCH, else today)");
    app.add_option("--date-format", dateFormat,
                   "short-date format of the banner date: d, dd, M, MM, yy, yyyy, the rest literal "
                   "(default: sShortDate of [intl] in win.ini of the settings directory, else M/d/yy)");
    app.add_flag("--list-ancestors", listAncestors,
                 "list the ancestor classes as the wizard offers them, with their units and published properties");
    app.add_flag("--list-messages", listMessages, "list the message catalogue: the names \"Messages\" takes");
    app.add_flag("--list-style-flags", listStyleFlags, "list the control-style flags \"StyleFlags\" takes");
    app.set_version_flag("--version", std::string("tamrix-gen ") + TAMRIX_VERSION);
    app.footer(ExitStatuses);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int status = app.exit(e);
        return status == 0 ? 0 : ExitBadInput;
    }

    try {
        if (listAncestors || listMessages || listStyleFlags) {
            if (listAncestors) WriteToStandardOutput(AncestorListing());
            if (listMessages) WriteToStandardOutput(MessageListing(MessageCatalogue()));
            if (listStyleFlags) WriteToStandardOutput(StyleFlagListing());
            return 0;
        }
        if (descriptionPath.empty())
            throw Failure{ExitBadInput, "DESCRIPTION.json is required (- reads standard input); see --help"};

        TDateParts date = CurrentDate();
        if (!dateText.empty()) {
            std::optional<TDateParts> given = ParseIsoDate(dateText);
            if (!given) throw Failure{ExitBadInput, "--date: expected a date YYYY-MM-DD, found \"" + dateText + "\""};
            date = *given;
        }
        if (app.count("--date-format") == 0) dateFormat = ShortDateFormat();
        if (!outputPath.empty() && IsTheDescriptionItself(descriptionPath, outputPath))
            throw Failure{ExitBadInput, "--output: \"" + outputPath +
                                            "\" is the description file itself; the unit would replace it"};

        const std::string json = ReadDescriptionText(descriptionPath);
        ComponentDescription description;
        try {
            description = ReadDescription(json, MessageCatalogue());
        } catch (const EDescriptionError& e) {
            throw Failure{ExitBadInput,
                          Located(FromStandardInput(descriptionPath) ? StandardInputName : descriptionPath, e), true};
        }

        // Written all the same, as described; the warning says what it lacks.
        if (const std::string warning = UsesClauseWarning(description); !warning.empty())
            std::cerr << EscapeForTerminal((FromStandardInput(descriptionPath) ? StandardInputName : descriptionPath) +
                                           std::string(": warning: ") + warning)
                      << "\n";

        const std::string banner = FormatShortDate(dateFormat, date.Year, date.Month, date.Day);
        TIMemoryStream output;
        output.SetOwnStream(true);
        WriteUnitText(output, description, [&] { return banner; });
        TMemoryStream& bytes = *output.MemoryStream();
        const std::string_view unit(static_cast<const char*>(bytes.Memory()), static_cast<size_t>(bytes.Size()));

        if (outputPath.empty())
            WriteToStandardOutput(unit);
        else
            WriteFileAtomically(outputPath, unit);
        return 0;
    } catch (const Failure& f) {
        std::cerr << (f.Located ? "" : "tamrix-gen: ") << EscapeForTerminal(f.Message) << "\n";
        return f.Status;
    } catch (const Exception& e) {
        std::cerr << "tamrix-gen: " << EscapeForTerminal(e.Message()) << "\n";
        return ExitInputOutput;
    } catch (const std::bad_alloc&) {
        std::cerr << "tamrix-gen: out of memory\n";
        return ExitInputOutput;
    }
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }
