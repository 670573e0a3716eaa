#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hw::platform {

// The texts of one string table in one locale: entry key -> text. On disk a table is
// content/localization/LOCALE/TABLE.json holding one flat JSON object of strings (see the README there).
class StringTable {
  public:
    StringTable() = default;
    StringTable(std::string name, std::string localeCode,
                std::map<std::string, std::string, std::less<>> entries)
        : name_(std::move(name)), localeCode_(std::move(localeCode)), entries_(std::move(entries)) {}

    // Reads a table from JSON text. nullopt when the text is no JSON object; values that are not strings
    // are skipped and described in `problems`.
    static std::optional<StringTable> Parse(std::string_view json, std::string name, std::string localeCode,
                                            std::vector<std::string>* problems = nullptr);
    // Reads a table file; the table's name is the file's stem. A missing or unreadable file gives nullopt;
    // a file that is there but broken is logged as an error, skipped values as one warning.
    static std::optional<StringTable> Load(const std::filesystem::path& file, std::string localeCode);

    const std::string& Name() const { return name_; }
    const std::string& LocaleCode() const { return localeCode_; }
    std::size_t Size() const { return entries_.size(); }
    // The entry's text, or null when the table has no such entry.
    const std::string* Find(std::string_view key) const;

  private:
    std::string name_;
    std::string localeCode_;
    std::map<std::string, std::string, std::less<>> entries_;
};

}  // namespace hw::platform
