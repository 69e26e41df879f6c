// formtool: converts stored forms between their text and binary forms, shows their component
// trees, renders them to pictures and drives them with scripts.
#include "platform/classes/FormStream.h"
#include "platform/rtl/FileUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/win/Settings.h"
#include "tools/formtool/FormDump.h"
#include "tools/formtool/FormShow.h"
#include "tools/formtool/ToolFailure.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iostream>
#include <new>

namespace {

int Convert(const std::string& in, const std::string& out)
{
    const std::string data = ReadInputFile(in);
    std::string converted;
    try {
        converted = IsBinaryForm(data) ? ObjectBinaryToText(data) : ObjectTextToBinary(data);
    } catch (const Exception& e) {
        throw TToolFailure{ExitBadInput, in + ": " + e.Message()};
    }
    WriteOutputFile(out, converted);
    return ExitDone;
}

int Dump(const std::string& file)
{
    const std::string data = ReadInputFile(file);
    std::string tree;
    try {
        tree = DumpForm(data);
    } catch (const Exception& e) {
        throw TToolFailure{ExitBadInput, file + ": " + e.Message()};
    }
    std::cout << tree;
    if (!std::cout.flush())
        throw TToolFailure{ExitReadWrite, "standard output: cannot write"};
    return ExitDone;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app{"Converts stored forms between text and binary, shows their component trees, renders "
                 "them to PNG and drives them with scripts of user actions.",
                 "formtool"};
    app.require_subcommand(1);
    app.set_version_flag("--version", std::string("formtool ") + TAMRIX_VERSION);
    app.footer("Exit status: 0 done; 1 a file could not be read or written, a script failed, or memory "
               "ran out; 2 bad usage or bad input.");

    std::string convertIn, convertOut;
    CLI::App* convert = app.add_subcommand(
        "convert", "Text form to binary or binary to text, told apart by the \"TPF0\" signature");
    convert->add_option("IN", convertIn, "Form file to read")->required();
    convert->add_option("OUT", convertOut, "File to write (replaced atomically)")->required();

    std::string dumpFile;
    CLI::App* dump = app.add_subcommand(
        "dump", "The component tree: class, name and every published property's value");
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

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return ExitBadInput;
    }

    // Converting, dumping and rendering show a form and run no session: the settings that its
    // creation reads stay as they are, whatever its destruction would write back.
    SetSettingsReadOnly(*convert || *dump || *render);

    try {
        if (*convert)
            return Convert(convertIn, convertOut);
        if (*dump)
            return Dump(dumpFile);
        if (*render)
            return RenderForm(renderFile, renderPng.empty()
                                              ? std::filesystem::path(renderFile).replace_extension(".png").string()
                                              : renderPng);
        if (*run)
            return RunForm(runFile, runScript, runShow);
        if (*view)
            return ViewForm(viewFile);
        return ExitBadInput;
    } catch (const TToolFailure& failure) {
        std::cerr << "formtool: " << EscapeForTerminal(failure.Message) << "\n";
        return failure.Status;
    } catch (const std::bad_alloc&) {
        std::cerr << "formtool: out of memory\n";
        return ExitReadWrite;
    } catch (const Exception& e) {
        std::cerr << "formtool: " << EscapeForTerminal(e.Message()) << "\n";
        return ExitBadInput;
    }
}
