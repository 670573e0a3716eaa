#pragma once

#include <string>
#include <string_view>

namespace hw::platform {

// Culture-aware case mapping through ICU; UTF-8 in and out. The locale is a code as in Locale ("tr",
// "pt-BR"); an empty code uses the culture-independent (root) rules.
struct TextCase {
    static std::string ToLower(std::string_view utf8, std::string_view localeCode = {});
    static std::string ToUpper(std::string_view utf8, std::string_view localeCode = {});
    // The first letter of each word in title case, the rest of the word in lower case.
    static std::string ToTitleCase(std::string_view utf8, std::string_view localeCode = {});
};

}  // namespace hw::platform
