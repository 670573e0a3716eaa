/*
 * Chooses a text repair by exact language code. The other helpers fetch a text, or take one, and
 * pass it through that choice with the selected locale's code.
 */
#include "core/localization/LocalizedStringExtensions.h"

#include <utility>

#include "core/localization/HebrewFixer.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/TextShaping.h"

namespace hw::core::LocalizedStringExtensions {

std::string FixForLocale(std::string_view code, std::string text) {
    if (code == "ar") return platform::TextShaping::Fix(text);
    if (code == "he") return HebrewFixer::FixLine(text);
    return text;
}

std::string FixForSelectedLocale(std::string text) {
    return FixForLocale(platform::LocalizationSettings::Instance().SelectedLocale().Code(), std::move(text));
}

std::string GetFixedLocalizedString(const platform::LocalizedString& localizedString) {
    return FixForSelectedLocale(localizedString.GetLocalizedString());
}

// The reference is taken by value so that the coroutine owns its copy while suspended.
platform::Task<std::string> GetFixedLocalizedStringAsync(platform::LocalizedString localizedString) {
    platform::LocalizationOperation<std::string> operation = localizedString.GetLocalizedStringAsync();
    std::string text = co_await operation.ToTask();
    if (operation.Status() != platform::OperationStatus::Succeeded) co_return text;
    // The selected locale is read after the wait, so a language switched during loading decides
    // the repair.
    co_return FixForSelectedLocale(std::move(text));
}

}  // namespace hw::core::LocalizedStringExtensions
