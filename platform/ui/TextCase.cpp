/*
 * Maps case on ICU's UTF-16 strings: each method converts from UTF-8, applies the mapping with the
 * resolved locale and converts back. The result may differ in length from the input, as "ß" in
 * upper case is "SS".
 */
#include "platform/ui/TextCase.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "platform/ui/IcuUtf8.h"

#include "platform/ui/Locale.h"

namespace hw::platform {
namespace {

using icu_utf8::FromUtf8;
using icu_utf8::ToUtf8;

// An empty id picks the root locale explicitly, so the mapping does not depend on the host's
// default locale. The choice shows in the result: Turkish rules turn "i" into "İ", root rules into
// "I".
icu::Locale CaseLocale(std::string_view code) {
    std::string id = Locale::IcuId(code);
    return id.empty() ? icu::Locale::getRoot() : icu::Locale(id.c_str());
}

}  // namespace

std::string TextCase::ToLower(std::string_view utf8, std::string_view localeCode) {
    if (utf8.empty()) return {};
    icu::UnicodeString text = FromUtf8(utf8);
    text.toLower(CaseLocale(localeCode));
    return ToUtf8(text);
}

std::string TextCase::ToUpper(std::string_view utf8, std::string_view localeCode) {
    if (utf8.empty()) return {};
    icu::UnicodeString text = FromUtf8(utf8);
    text.toUpper(CaseLocale(localeCode));
    return ToUtf8(text);
}

std::string TextCase::ToTitleCase(std::string_view utf8, std::string_view localeCode) {
    if (utf8.empty()) return {};
    icu::UnicodeString text = FromUtf8(utf8);
    // A null break iterator makes ICU use the locale's word boundaries.
    text.toTitle(nullptr, CaseLocale(localeCode));
    return ToUtf8(text);
}

}  // namespace hw::platform
