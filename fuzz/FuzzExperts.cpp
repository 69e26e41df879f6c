// libFuzzer target: the IDE's list of expert libraries, the [Experts] section of its
// settings file. For any bytes the list is the profile document's own reading of the
// section: every key in order with its value, a relative path taken from the settings
// directory, and each entry without a key left out with a problem, never ending the list.
#include "host/DelphiIni.h"
#include "platform/win/ProfileDocument.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace {

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "expert list broken: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path settings = "/settings";
    const TExpertSettings experts = ReadExpertSettings(text, settings);
    const TProfileDocument doc = TProfileDocument::Parse(text);
    size_t entry = 0, problems = 0;
    for (const std::string& key : doc.KeyNames("Experts")) {
        const std::optional<std::string> value = doc.Value("Experts", key);
        if (!value)
            Fail("a key of the section has no value");
        if (key.empty()) {
            ++problems;
            continue;
        }
        if (entry >= experts.Entries.size())
            Fail("an entry of the section is missing from the list");
        const TExpertSetting& setting = experts.Entries[entry++];
        if (setting.Key != key)
            Fail("an entry of the list has another key than the section");
        std::filesystem::path library = *value;
        if (!library.empty() && library.is_relative())
            library = settings / library;
        if (setting.Library != library)
            Fail("an entry of the list names another library than the section");
    }
    if (entry != experts.Entries.size())
        Fail("the list holds entries the section does not");
    if (problems != experts.Problems.size())
        Fail("not one problem for each entry without a key");
    return 0;
}
