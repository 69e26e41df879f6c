// tamrix-gen: a component description file in, the complete unit text out.
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unistd.h>

#include "generator/UnitText.h"
#include "platform/ide/IStreams.h"
#include "platform/vcl/FileUtils.h"
#include "platform/win/International.h"
#include "tools/tamrix-gen/DescriptionFile.h"
#include "tools/tamrix-gen/UnitDate.h"

namespace {

constexpr int ExitBadInput = 2;
constexpr int ExitInputOutput = 1;

struct Failure {
    int Status;
    std::string Message;
};

void WriteToStandardOutput(const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) throw Failure{ExitInputOutput, std::string("standard output: ") + std::strerror(errno)};
        data += written;
        size -= static_cast<size_t>(written);
    }
}

int Run(int argc, char** argv) {
    CLI::App app{"Writes the Object Pascal unit of a component from its description file (JSON).", "tamrix-gen"};
    std::string descriptionPath, outputPath, dateText, dateFormat;
    app.add_option("DESCRIPTION.json", descriptionPath, "the component description file")->required();
    app.add_option("-o,--output", outputPath,
                   "write the unit to FILE (atomically: a failed run leaves no file and keeps an existing one); "
                   "without it the unit goes to standard output");
    app.add_option("--date", dateText,
                   "the date in the banner, YYYY-MM-DD (default: $SOURCE_DATE_EPOCH, else today)");
    app.add_option("--date-format", dateFormat,
                   "short-date format of the banner date: d, dd, M, MM, yy, yyyy, the rest literal "
                   "(default: sShortDate of [intl] in win.ini of the settings directory, else M/d/yy)");
    app.set_version_flag("--version", std::string("tamrix-gen ") + TAMRIX_VERSION);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        int status = app.exit(e);
        return status == 0 ? 0 : ExitBadInput;
    }

    try {
        TDateParts date = CurrentDate();
        if (!dateText.empty()) {
            std::optional<TDateParts> given = ParseIsoDate(dateText);
            if (!given) throw Failure{ExitBadInput, "--date: expected a date YYYY-MM-DD, found \"" + dateText + "\""};
            date = *given;
        }
        if (app.count("--date-format") == 0) dateFormat = ShortDateFormat();

        std::string json;
        try {
            json = ReadWholeFile(descriptionPath);
        } catch (const EFOpenError& e) {
            throw Failure{ExitInputOutput, e.Message()};
        }
        ComponentDescription description;
        try {
            description = ReadDescription(json, MessageCatalogue());
        } catch (const EDescriptionError& e) {
            throw Failure{ExitBadInput, descriptionPath + ": " + e.Where() + ": " + e.Message()};
        }

        const std::string banner = FormatShortDate(dateFormat, date.Year, date.Month, date.Day);
        TIMemoryStream output;
        output.SetOwnStream(true);
        WriteUnitText(output, description, [&] { return banner; });
        TMemoryStream& bytes = *output.MemoryStream();
        const char* data = static_cast<const char*>(bytes.Memory());
        const size_t size = static_cast<size_t>(bytes.Size());

        if (outputPath.empty()) {
            WriteToStandardOutput(data, size);
        } else {
            WriteFileAtomically(outputPath, std::string_view(data, size));
        }
        return 0;
    } catch (const Failure& f) {
        std::cerr << "tamrix-gen: " << f.Message << "\n";
        return f.Status;
    } catch (const Exception& e) {
        std::cerr << "tamrix-gen: " << e.Message() << "\n";
        return ExitInputOutput;
    } catch (const std::bad_alloc&) {
        std::cerr << "tamrix-gen: out of memory\n";
        return ExitInputOutput;
    }
}

}  // namespace

int main(int argc, char** argv) { return Run(argc, argv); }
