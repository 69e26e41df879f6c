// One profile (INI) file as lines of text, read and changed the way Windows does,
// so that writing a key leaves every other line, comment and line ending as it was.
#pragma once

#include "platform/rtl/Export.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TAMRIX_PLATFORM_EXPORT TProfileDocument {
public:
    // A missing or unreadable file reads as an empty document.
    static TProfileDocument Load(const std::filesystem::path& path);
    // The same, saying in failure why a file that exists is refused and read as empty: it
    // cannot be read, is no regular file, is larger than SettingsFileLimit or is binary (holds
    // a NUL byte, which no profile line may). failure is emptied otherwise.
    static TProfileDocument Load(const std::filesystem::path& path, std::string& failure);
    static TProfileDocument Parse(std::string_view text);

    bool HasSection(std::string_view section) const;
    std::vector<std::string> SectionNames() const;
    // Key names of the section in file order, the first spelling of each; empty when absent.
    std::vector<std::string> KeyNames(std::string_view section) const;
    // The section read whole, in one pass: each key of KeyNames with the value Value gives.
    struct TEntry {
        std::string Key;
        std::string Value;
    };
    std::vector<TEntry> Entries(std::string_view section) const;
    // The value of the first matching key, trimmed and without enclosing quotes.
    std::optional<std::string> Value(std::string_view section, std::string_view key) const;

    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    void DeleteKey(std::string_view section, std::string_view key);
    void DeleteSection(std::string_view section);

    std::string Text() const;
    // Writes through a temporary file in the same directory and a rename, so a reader
    // never sees half a file. False when the file cannot be written.
    bool Save(const std::filesystem::path& path) const;

private:
    struct TRange {
        size_t Header; // line of "[name]"
        size_t End;    // one past the section's last line
    };
    std::optional<TRange> FindSection(std::string_view section) const;
    std::optional<size_t> FindKey(const TRange& range, std::string_view key) const;

    std::vector<std::string> FLines;
    std::string FLineEnd = "\r\n";
};
