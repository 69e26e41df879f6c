// tamrix-gen: a component description file in, the complete unit text out; a unit back to its
// description; a unit updated from a changed description, keeping its writer's code.
#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "commandline/CommandLine.h"
#include "commandline/ProgramFailure.h"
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

// A status of its own lets a script tell a merge conflict from a bad description or a failed
// write.
constexpr TExitStatus ExitConflict{3, "conflict"};

constexpr const char* StandardInputName = "<stdin>";

bool FromStandardInput(const std::string& descriptionPath) { return descriptionPath == "-"; }

std::string ReadDescriptionText(const std::string& descriptionPath)
{
    try {
        // Opening standard input by its device path lets the same reader serve both sources.
        return ReadWholeFile(FromStandardInput(descriptionPath) ? fs::path("/dev/stdin") : fs::path(descriptionPath));
    } catch (const EFOpenError& e) {
        if (FromStandardInput(descriptionPath))
            throw EProgramFailure(ExitFailed, "standard input: " + e.Message());
        throw EProgramFailure(ExitFailed, e.Message());
    }
}

// The unit would replace the description it is written from: the same file by another path,
// through a link, or the file standard input reads.
bool IsTheDescriptionItself(const std::string& descriptionPath, const std::string& outputPath)
{
    struct stat output {};
    // An output that cannot be looked up, usually because it does not exist yet, is taken as
    // different from the description.
    if (::stat(outputPath.c_str(), &output) != 0)
        return false;
    struct stat description {};
    // Descriptor 0 is asked directly, so a description redirected from a file is recognised
    // although no path was given.
    const int status = FromStandardInput(descriptionPath) ? ::fstat(STDIN_FILENO, &description)
                                                          : ::stat(descriptionPath.c_str(), &description);
    // Equal device and inode numbers mean one file, whatever paths or links lead to it. The test
    // for a regular file lets a terminal or /dev/null serve as both input and output.
    return status == 0 && S_ISREG(output.st_mode) && output.st_dev == description.st_dev &&
           output.st_ino == description.st_ino;
}

EProgramFailure BadDescription(const std::string& file, const EDescriptionError& e)
{
    // The position carries the line, the column and the path inside the JSON, so the message leads
    // to the faulty value.
    return EProgramFailure(ExitBadInput, TFilePosition{file, e.Line(), e.Column(), e.Where()}, e.Message());
}

std::string ExitStatuses()
{
    return ExitStatusSection({
        {ExitDone, "the unit (or the description, or the listing) was written"},
        {ExitFailed, "reading or writing a file failed, or memory ran out"},
        {ExitBadInput, "a bad description (the message starts FILE:LINE:COLUMN: PATH:), or a unit the generator "
                       "did not write"},
        {ExitConflict, "--update: the unit's writer changed lines that the description's change changes too; "
                       "nothing was written, and each conflict is shown as UNIT:LINE: with what each side has"},
    });
}

std::string ReadUnitText(const std::string& unitPath)
{
    try {
        return ReadWholeFile(unitPath);
    } catch (const EFOpenError& e) {
        throw EProgramFailure(ExitFailed, e.Message());
    }
}

EProgramFailure NotGenerated(const std::string& unitPath, const ENotAGeneratedUnit& e)
{
    return EProgramFailure(ExitBadInput, unitPath + ": not a unit that tamrix-gen or the wizard wrote: " + e.Message());
}

void WriteResult(const std::string& outputPath, std::string_view text)
{
    // An empty path means that no --output was given.
    if (outputPath.empty())
        WriteToStandardOutput(text);
    else
        WriteFileAtomically(outputPath, text);
}

// The unit's description, in the description file format. What it writes is read again as a
// description file, so that a unit whose names no description file takes is refused here.
int Describe(const std::string& unitPath, const std::string& outputPath)
{
    DescribedUnit described;
    try {
        // Failure to read the file and failure to recognise the unit stay apart: the first leaves
        // ReadUnitText as ExitFailed, the second becomes ExitBadInput here.
        described = DescribeUnit(ReadUnitText(unitPath));
    } catch (const ENotAGeneratedUnit& e) {
        throw NotGenerated(unitPath, e);
    }
    const std::string json = DescriptionFileText(described.Description, MessageCatalogue());
    try {
        // The result is thrown away; what counts is whether reading raises. It comes before
        // WriteResult, so a refused description leaves no output.
        ReadDescription(json, MessageCatalogue());
    } catch (const EDescriptionError& e) {
        // The path inside the description is put in front when there is one.
        throw EProgramFailure(ExitBadInput, unitPath + ": its description is not one a description file holds: " +
                                                (e.Where().empty() ? "" : e.Where() + ": ") + e.Message());
    }
    WriteResult(outputPath, json);
    return ExitDone.Code;
}

// A line of a conflict as a person reads it: without its line break.
std::string_view Shown(std::string_view line)
{
    // A loop, because a line may end in a carriage return and a line feed.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

void ShowSide(std::string& out, const char* who, const std::vector<std::string_view>& lines)
{
    // A side without lines deleted them, and the report says so instead of showing an empty block.
    out += std::string("  ") + who + (lines.empty() ? " removes these lines\n" : ":\n");
    for (std::string_view line : lines)
        out += "    | " + std::string(Shown(line)) + "\n";
}

int Update(const std::string& unitPath, const ComponentDescription& description, const std::string& today,
           const std::string& outputPath, bool dryRun)
{
    // Kept apart from the copy that the updater takes, since the dry run compares the result with
    // it.
    const std::string original = ReadUnitText(unitPath);
    const std::string label = fs::path(unitPath).filename().string();
    // UnitUpdater can be neither copied nor moved, so a pointer lets it be made inside the try
    // block and used after it.
    std::unique_ptr<UnitUpdater> updater;
    try {
        updater = std::make_unique<UnitUpdater>(original, description, today, label);
    } catch (const ENotAGeneratedUnit& e) {
        throw NotGenerated(unitPath, e);
    }
    // Refers into the updater, which has to live as long as the update is used.
    const UnitUpdate& update = updater->Result();
    // Decided before anything is written, and in a dry run as well: with a conflict neither a diff
    // nor a unit comes out.
    if (!update.Conflicts.empty()) {
        std::string report;
        for (const MergeConflict& conflict : update.Conflicts) {
            // Points to the line in the unit as it stands on disk, where its writer can find the
            // place.
            report += Located({unitPath, size_t(conflict.TheirsLine)},
                              "conflict: the description changes lines that were changed in the unit\n");
            ShowSide(report, "the description", conflict.Ours);
            ShowSide(report, "the unit", conflict.Theirs);
        }
        report += "tamrix-gen: " + std::to_string(update.Conflicts.size()) +
                  (update.Conflicts.size() == 1 ? " conflict" : " conflicts") + "; nothing was written";
        WriteLine(std::cerr, report);
        return ExitConflict.Code;
    }
    std::string summary = unitPath + (dryRun ? " would be updated: " : " updated: ");
    if (update.Changes.empty())
        summary += "the description changed nothing";
    // Changes are joined by commas, for example "a.pas updated: added property X, removed message
    // Y; 2 edits of the unit's writer kept".
    for (size_t i = 0; i < update.Changes.size(); ++i)
        summary += (i ? ", " : "") + update.Changes[i];
    summary += "; " + std::to_string(update.EditsKept) + (update.EditsKept == 1 ? " edit" : " edits") +
               " of the unit's writer kept";
    // The diff goes to standard output and the summary to standard error, so the diff can be piped
    // on unmixed. A dry run does not use the output path.
    if (dryRun)
        WriteToStandardOutput(UnifiedDiff(original, update.Text, "a/" + label, "b/" + label));
    else
        WriteFileAtomically(outputPath.empty() ? unitPath : outputPath, update.Text);
    // Comes after the write, so that a write that throws is not reported as an update.
    WriteLine(std::cerr, "tamrix-gen: " + summary);
    return ExitDone.Code;
}

// The options of one run, as the command line gives them.
struct Options {
    // An empty string stands for an option that was not given; Generate tests them that way.
    std::string DescriptionPath, OutputPath, DateText, DateFormat, DescribePath, UpdatePath;
    // DateFormatGiven is needed because an empty date format may also be given on purpose.
    bool DateFormatGiven = false, ListAncestors = false, ListMessages = false, ListStyleFlags = false, DryRun = false;
};

int Generate(const Options& o)
{
    // Listings come first and end the run, so the other options are not even checked beside them.
    // Several can be asked for at once and come in this fixed order, not in that of the command
    // line.
    if (o.ListAncestors || o.ListMessages || o.ListStyleFlags) {
        if (o.ListAncestors)
            WriteToStandardOutput(AncestorListing());
        if (o.ListMessages)
            WriteToStandardOutput(MessageListing(MessageCatalogue()));
        if (o.ListStyleFlags)
            WriteToStandardOutput(StyleFlagListing());
        return ExitDone.Code;
    }
    // The combinations are refused before any file is read or written.
    if (!o.DescribePath.empty() && !o.UpdatePath.empty())
        throw EProgramFailure(ExitBadInput, "--describe and --update exclude each other; see --help");
    if (o.DryRun && o.UpdatePath.empty())
        throw EProgramFailure(ExitBadInput, "--dry-run needs --update; see --help");
    if (!o.DescribePath.empty()) {
        if (!o.DescriptionPath.empty())
            throw EProgramFailure(ExitBadInput, "--describe takes no DESCRIPTION.json; see --help");
        // Describing leaves here, before the date is worked out, so the date options have no
        // effect on it.
        return Describe(o.DescribePath, o.OutputPath);
    }
    if (o.DescriptionPath.empty())
        throw EProgramFailure(ExitBadInput, "DESCRIPTION.json is required (- reads standard input); see --help");

    // The default, which a date given on the command line replaces below.
    TDateParts date = CurrentDate();
    if (!o.DateText.empty()) {
        std::optional<TDateParts> given = ParseIsoDate(o.DateText);
        if (!given)
            throw EProgramFailure(ExitBadInput, "--date: expected a date YYYY-MM-DD, found \"" + o.DateText + "\"");
        date = *given;
    }
    // The settings are asked for a format only when the command line gave none.
    const std::string dateFormat = o.DateFormatGiven ? o.DateFormat : ShortDateFormat();
    // Has to stand before the write, which would otherwise replace the description with the unit
    // made from it.
    if (!o.OutputPath.empty() && IsTheDescriptionItself(o.DescriptionPath, o.OutputPath))
        throw EProgramFailure(ExitBadInput, "--output: \"" + o.OutputPath +
                                                "\" is the description file itself; the unit would replace it");

    const std::string json = ReadDescriptionText(o.DescriptionPath);
    // Messages show this name, so that standard input does not appear as a bare dash.
    const std::string shownName = FromStandardInput(o.DescriptionPath) ? StandardInputName : o.DescriptionPath;
    ComponentDescription description;
    try {
        description = ReadDescription(json, MessageCatalogue());
    } catch (const EDescriptionError& e) {
        throw BadDescription(shownName, e);
    }

    // Written all the same, as described; the warning says what it lacks.
    if (const std::string warning = UsesClauseWarning(description); !warning.empty())
        WriteLine(std::cerr, Located({shownName}, "warning: " + warning));

    // Formatted once, so that writing a unit and updating one put the date in the same form.
    const std::string banner = FormatShortDate(dateFormat, date.Year, date.Month, date.Day);
    if (!o.UpdatePath.empty())
        return Update(o.UpdatePath, description, banner, o.OutputPath, o.DryRun);
    TIMemoryStream output;
    output.SetOwnStream(true);
    // The writer asks for the date through a callback; here it gets the text prepared above.
    WriteUnitText(output, description, [&] { return banner; });
    TMemoryStream& bytes = *output.MemoryStream();
    // A view of the stream's own memory, not a copy: the stream must stay alive and unchanged
    // until WriteResult is done.
    const std::string_view unit(static_cast<const char*>(bytes.Memory()), static_cast<size_t>(bytes.Size()));

    WriteResult(o.OutputPath, unit);
    return ExitDone.Code;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Writes the Object Pascal unit of a component from its description file (JSON); reads a unit "
                 "back into its description (--describe), or updates it from a changed one (--update).",
                 "tamrix-gen"};
    // The options below are bound to these fields by reference and fill them when the command line
    // is parsed, so this object has to outlive the parser's use of it.
    Options o;
    // Not marked as required, because the listings and --describe work without it; Generate raises
    // the error where it is missing.
    app.add_option("DESCRIPTION.json", o.DescriptionPath, "the component description file; - reads standard input");
    app.add_option("-o,--output", o.OutputPath,
                   "write the unit to FILE (atomically: a failed run leaves no file and keeps an existing one, and a "
                   "replaced file keeps its permissions); without it the unit goes to standard output");
    app.add_option("--date", o.DateText,
                   "the date in the banner, YYYY-MM-DD (default: $SOURCE_DATE_EPOCH, else today)");
    app.add_option("--date-format", o.DateFormat,
                   "short-date format of the banner date: d, dd, M, MM, yy, yyyy, the rest literal "
                   "(default: sShortDate of [intl] in win.ini of the settings directory, else M/d/yy)");
    app.add_option("--describe", o.DescribePath,
                   "read UNIT.pas, a unit the generator wrote (and perhaps edited since), and write its description "
                   "instead of a unit")
        ->type_name("UNIT.pas");
    app.add_option("--update", o.UpdatePath,
                   "update UNIT.pas from DESCRIPTION.json, keeping every change made to it since it was written (a "
                   "three-way merge); it is replaced atomically, or the result goes to the output file")
        ->type_name("UNIT.pas");
    app.add_flag("--dry-run", o.DryRun, "when updating: show the unified diff of what would change, write nothing");
    app.add_flag("--list-ancestors", o.ListAncestors,
                 "list the ancestor classes as the wizard offers them, with their units and published properties");
    app.add_flag("--list-messages", o.ListMessages, "list the message catalogue: the names \"Messages\" takes");
    app.add_flag("--list-style-flags", o.ListStyleFlags, "list the control-style flags \"StyleFlags\" takes");
    app.set_version_flag("--version", std::string("tamrix-gen ") + TAMRIX_VERSION);
    app.footer(ExitStatuses());
    // A status returned here ends the program before Generate runs.
    if (std::optional<int> status = ParseCommandLine(app, argc, argv))
        return *status;
    // The count is known only after parsing, so this cannot move up to the option's definition.
    o.DateFormatGiven = app.count("--date-format") > 0;
    // Generate reports faults by throwing and main catches nothing itself, so the call goes
    // through this wrapper.
    return RunToExitStatus("tamrix-gen", std::cerr, [&] { return Generate(o); });
}
