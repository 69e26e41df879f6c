// formtool: converts stored forms between their text and binary forms, shows their component
// trees, renders them to pictures and drives them with scripts.
#include "commandline/CommandLine.h"
#include "commandline/ProgramFailure.h"
#include "platform/classes/FormStream.h"
#include "platform/win/Settings.h"
#include "tools/formtool/FormDump.h"
#include "tools/formtool/FormFiles.h"
#include "tools/formtool/FormShow.h"

#include <filesystem>
#include <iostream>

namespace {

// The direction follows from the content of the input, not from either file's name. The result is
// complete in memory before the output is touched, so a form that does not convert leaves an
// existing OUT file as it was.
int Convert(const std::string& in, const std::string& out)
{
    const std::string data = ReadFormFile(in);
    std::string converted;
    try {
        converted = IsBinaryForm(data) ? ObjectBinaryToText(data) : ObjectTextToBinary(data);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitBadInput, in + ": " + e.Message());
    }
    // Kept out of the try above, whose handler blames the input: a failed write carries ExitFailed
    // and not ExitBadInput.
    WriteOutputFile(out, converted);
    return ExitDone.Code;
}

int Dump(const std::string& file)
{
    const std::string data = ReadFormFile(file);
    std::string tree;
    try {
        tree = DumpForm(data);
    } catch (const Exception& e) {
        throw EProgramFailure(ExitBadInput, file + ": " + e.Message());
    }
    // Printed only once the whole tree is built, so a form that breaks off halfway puts no partial
    // tree on standard output.
    WriteToStandardOutput(tree);
    return ExitDone.Code;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Converts stored forms between text and binary, shows their component trees, renders "
                 "them to PNG and drives them with scripts of user actions.",
                 "formtool"};
    // Exactly one verb must be given. The dispatch at the end relies on this when it treats view
    // as what remains after the other four tests.
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("formtool ") + TAMRIX_VERSION);
    app.footer(ExitStatusSection({
        {ExitDone, ""},
        {ExitFailed, "a file could not be read or written (a missing form, a script that is a folder or no regular "
                     "file), a script failed, or memory ran out"},
        {ExitBadInput, "a file that is no stored form, a form or a script that does not read, or no display to show "
                       "a window on"},
    }));

    // CLI11 keeps references to these variables and fills them while parsing, so they, like those
    // of the other verbs, have to stay in scope until the command line is parsed; the dispatch
    // then reads them.
    std::string convertIn, convertOut;
    CLI::App* convert =
        app.add_subcommand("convert", "Text form to binary or binary to text, told apart by the \"TPF0\" signature");
    convert->add_option("IN", convertIn, "Form file to read")->required();
    convert->add_option("OUT", convertOut, "File to write (replaced atomically)")->required();

    std::string dumpFile;
    CLI::App* dump = app.add_subcommand("dump", "The component tree: class, name and every published property's value");
    dump->add_option("FILE", dumpFile, "Form file (text or binary)")->required();

    std::string renderFile, renderPng;
    CLI::App* render = app.add_subcommand("render", "Create the form, show it headless, paint it and write a PNG");
    render->add_option("FORM", renderFile, "Form file (text or binary)")->required();
    render->add_option("--png", renderPng, "PNG file to write (default: FORM with .png)");

    std::string runFile, runScript;
    bool runShow = false;
    CLI::App* run = app.add_subcommand("run", "Show the form modally and drive it with a script of user actions");
    run->add_option("FORM", runFile, "Form file (text or binary)")->required();
    run->add_option("--script", runScript, "Script file, one command a line")->required();
    run->add_flag("--show", runShow, "Show the form in a real window while the script runs");

    std::string viewFile;
    CLI::App* view = app.add_subcommand("view", "Open the form in a real window for a person");
    view->add_option("FORM", viewFile, "Form file (text or binary)")->required();

    // A status here ends the program before the settings mode is changed or a verb runs.
    if (std::optional<int> status = ParseCommandLine(app, argc, argv))
        return *status;

    // Converting, dumping and rendering show a form and run no session: the settings that its
    // creation reads stay as they are, whatever its destruction would write back.
    SetSettingsReadOnly(*convert || *dump || *render);

    // The verbs run inside this call so that the EProgramFailure they raise passes through
    // RunToExitStatus. A subcommand tests true when it was the one parsed.
    return RunToExitStatus("formtool", std::cerr, [&] {
        if (*convert)
            return Convert(convertIn, convertOut);
        if (*dump)
            return Dump(dumpFile);
        // An omitted or empty --png puts the picture beside the form, with only the last extension
        // replaced: "forms/main.dfm" gives "forms/main.png", and "main" without an extension gives
        // "main.png".
        if (*render)
            return RenderForm(renderFile, renderPng.empty()
                                              ? std::filesystem::path(renderFile).replace_extension(".png").string()
                                              : renderPng);
        if (*run)
            return RunForm(runFile, runScript, runShow);
        return ViewForm(viewFile);
    });
}
