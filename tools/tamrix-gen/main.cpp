// tamrix-gen: a component description file in, the complete unit text out; a unit back to its
// description; a unit updated from a changed description, keeping its writer's code.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "generator/UnitReader.h"
#include "generator/UnitText.h"
#include "platform/ide/IStreams.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/International.h"
#include "tools/tamrix-gen/DescriptionFile.h"
#include "tools/tamrix-gen/Listings.h"
#include "tools/tamrix-gen/UnitDate.h"
#include "tools/tamrix-gen/UnitUpdate.h"
#include "tools/tamrix-gen/UsesCheck.h"

namespace fs = std::filesystem;

namespace {

constexpr int ExitInputOutput = 1;
constexpr int ExitBadInput = 2;
constexpr int ExitConflict = 3;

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
    "  0  the unit (or the description, or the listing) was written\n"
    "  1  reading or writing a file failed, or memory ran out\n"
    "  2  bad usage or a bad description (the message starts FILE:LINE:COLUMN: PATH:), or a unit\n"
    "     the generator did not write\n"
    "  3  --update: the unit's writer changed lines that the description's change changes too;\n"
    "     nothing was written, and each conflict is shown as UNIT:LINE: with what each side has";

std::string ReadUnitText(const std::string& unitPath) {
    try {
        return ReadWholeFile(unitPath);
    } catch (const EFOpenError& e) {
        throw Failure{ExitInputOutput, e.Message()};
    }
}

Failure NotGenerated(const std::string& unitPath, const ENotAGeneratedUnit& e) {
    return Failure{ExitBadInput, unitPath + ": not a unit that tamrix-gen or the wizard wrote: " + e.Message()};
}

void WriteResult(const std::string& outputPath, std::string_view text) {
    if (outputPath.empty())
        WriteToStandardOutput(text);
    else
        WriteFileAtomically(outputPath, text);
}

// The unit's description, in the description file format. What it writes is read again as a
// description file, so that a unit whose names no description file takes is refused here.
int Describe(const std::string& unitPath, const std::string& outputPath) {
    DescribedUnit described;
    try {
        described = DescribeUnit(ReadUnitText(unitPath));
    } catch (const ENotAGeneratedUnit& e) {
        throw NotGenerated(unitPath, e);
    }
    const std::string json = DescriptionFileText(described.Description, MessageCatalogue());
    try {
        ReadDescription(json, MessageCatalogue());
    } catch (const EDescriptionError& e) {
        throw Failure{ExitBadInput, unitPath + ": its description is not one a description file holds: " +
                                        (e.Where().empty() ? "" : e.Where() + ": ") + e.Message()};
    }
    WriteResult(outputPath, json);
    return 0;
}

// A line of a conflict as a person reads it: without its line break, escaped.
std::string Shown(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return EscapeForTerminal(line);
}

void ShowSide(std::string& out, const char* who, const std::vector<std::string_view>& lines) {
    out += std::string("  ") + who + (lines.empty() ? " removes these lines\n" : ":\n");
    for (std::string_view line : lines) out += "    | " + Shown(line) + "\n";
}

int Update(const std::string& unitPath, const ComponentDescription& description, const std::string& today,
           const std::string& outputPath, bool dryRun) {
    const std::string original = ReadUnitText(unitPath);
    const std::string label = fs::path(unitPath).filename().string();
    std::unique_ptr<UnitUpdater> updater;
    try {
        updater = std::make_unique<UnitUpdater>(original, description, today, label);
    } catch (const ENotAGeneratedUnit& e) {
        throw NotGenerated(unitPath, e);
    }
    const UnitUpdate& update = updater->Result();
    if (!update.Conflicts.empty()) {
        std::string report;
        for (const MergeConflict& conflict : update.Conflicts) {
            report += EscapeForTerminal(unitPath) + ":" + std::to_string(conflict.TheirsLine) +
                      ": conflict: the description changes lines that were changed in the unit\n";
            ShowSide(report, "the description", conflict.Ours);
            ShowSide(report, "the unit", conflict.Theirs);
        }
        std::cerr << report << "tamrix-gen: " << update.Conflicts.size()
                  << (update.Conflicts.size() == 1 ? " conflict" : " conflicts") << "; nothing was written\n";
        return ExitConflict;
    }
    std::string summary = EscapeForTerminal(unitPath) + (dryRun ? " would be updated: " : " updated: ");
    if (update.Changes.empty()) summary += "the description changed nothing";
    for (size_t i = 0; i < update.Changes.size(); ++i) summary += (i ? ", " : "") + EscapeForTerminal(update.Changes[i]);
    summary += "; " + std::to_string(update.EditsKept) + (update.EditsKept == 1 ? " edit" : " edits") +
               " of the unit's writer kept";
    if (dryRun)
        WriteToStandardOutput(UnifiedDiff(original, update.Text, "a/" + label, "b/" + label));
    else
        WriteFileAtomically(outputPath.empty() ? unitPath : outputPath, update.Text);
    std::cerr << "tamrix-gen: " << summary << "\n";
    return 0;
}

int Run(int argc, char** argv) {
    CLI::App app{"Writes the Object Pascal unit of a component from its description file (JSON); reads a unit "
                 "back into its description (--describe), or updates it from a changed one (--update).",
                 "tamrix-gen"};
    std::string descriptionPath, outputPath, dateText, dateFormat, describePath, updatePath;
    bool listAncestors = false, listMessages = false, listStyleFlags = false, dryRun = false;
    app.add_option("DESCRIPTION.json", descriptionPath, "the component description file; - reads standard input");
    app.add_option("-o,--output", outputPath,
                   "write the unit to FILE (atomically: a failed run leaves no file and keeps an existing one, and a "
                   "replaced file keeps its permissions); without it the unit goes to standard output");
    app.add_option("--date", dateText,
                   "the date in the banner, YYYY-MM-DD (default: $SOURCE_DATE_EPOCH, else today)");
    app.add_option("--date-format", dateFormat,
                   "short-date format of the banner date: d, dd, M, MM, yy, yyyy, the rest literal "
                   "(default: sShortDate of [intl] in win.ini of the settings directory, else M/d/yy)");
    app.add_option("--describe", describePath,
                   "read UNIT.pas, a unit the generator wrote (and perhaps edited since), and write its description "
                   "instead of a unit")
        ->type_name("UNIT.pas");
    app.add_option("--update", updatePath,
                   "update UNIT.pas from DESCRIPTION.json, keeping every change made to it since it was written (a "
                   "three-way merge); it is replaced atomically, or the result goes to the output file")
        ->type_name("UNIT.pas");
    app.add_flag("--dry-run", dryRun, "when updating: show the unified diff of what would change, write nothing");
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
        if (!describePath.empty() && !updatePath.empty())
            throw Failure{ExitBadInput, "--describe and --update exclude each other; see --help"};
        if (dryRun && updatePath.empty()) throw Failure{ExitBadInput, "--dry-run needs --update; see --help"};
        if (!describePath.empty()) {
            if (!descriptionPath.empty())
                throw Failure{ExitBadInput, "--describe takes no DESCRIPTION.json; see --help"};
            return Describe(describePath, outputPath);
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
        if (!updatePath.empty()) return Update(updatePath, description, banner, outputPath, dryRun);
        TIMemoryStream output;
        output.SetOwnStream(true);
        WriteUnitText(output, description, [&] { return banner; });
        TMemoryStream& bytes = *output.MemoryStream();
        const std::string_view unit(static_cast<const char*>(bytes.Memory()), static_cast<size_t>(bytes.Size()));

        WriteResult(outputPath, unit);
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
