/*
 * Maps language codes to ICU locales, using the root locale for codes ICU rejects, and looks up a
 * language's own name only when first asked.
 */
#include "platform/ui/Locale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace hw::platform {
namespace {

icu::Locale IcuLocale(std::string_view code) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale =
        icu::Locale::forLanguageTag(icu::StringPiece(code.data(), static_cast<int32_t>(code.size())), status);
    if (U_FAILURE(status) || locale.isBogus()) return icu::Locale::getRoot();
    return locale;
}

}  // namespace

Locale::Locale(std::string code) : code_(std::move(code)) {}

const std::string& Locale::NativeName() const {
    if (named_ || code_.empty()) return nativeName_;
    // Set before the lookup, so ICU is asked once per object whatever comes back.
    named_ = true;
    icu::Locale locale = IcuLocale(code_);
    icu::UnicodeString name;
    locale.getDisplayName(locale, name);
    name.toUTF8String(nativeName_);
    // The code itself stands in when ICU gives no name.
    if (nativeName_.empty()) nativeName_ = code_;
    return nativeName_;
}

std::string Locale::IcuId(std::string_view code) {
    if (code.empty()) return {};
    return IcuLocale(code).getName();
}

}  // namespace hw::platform
