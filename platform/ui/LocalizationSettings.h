#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/runtime/Reactive.h"
#include "platform/ui/Locale.h"
#include "platform/ui/LocalizationOperation.h"
#include "platform/ui/SmartFormat.h"
#include "platform/ui/StringTable.h"

namespace hw::platform {

// The localization system: the locales found under content/localization/, the selected one, and the
// string tables, each read and parsed once, when first needed.
//
// Lookups try the selected locale, then the default locale ("en"), then give the entry key itself; a
// table or entry found nowhere is logged once. A request whose table is not loaded yet finishes in the
// next frame when a frame loop runs (as a real load would), at once otherwise; synchronous lookups load
// at once. Main thread only.
class LocalizationSettings {
  public:
    static constexpr std::string_view kDefaultLocaleCode = "en";

    static LocalizationSettings& Instance();

    LocalizationSettings(const LocalizationSettings&) = delete;
    LocalizationSettings& operator=(const LocalizationSettings&) = delete;

    // Forgets locales, tables, the selection and the logged warnings (for a new content root, and tests).
    // Subscribers stay subscribed.
    void Reset();

    // Asked once, when the selection is first made, for the code to start with (the game passes the one
    // it stored); an unavailable or empty answer falls back to "en", then to the first available locale.
    void SetStartupLocaleSelector(std::function<std::string()> selector);

    // Chooses the starting locale and loads its tables and the default locale's; the result is the
    // selected locale.
    LocalizationOperation<Locale> InitializationOperation();
    bool IsInitialized() const { return init_.has_value() && init_->IsDone(); }

    // The locales present (one folder each), sorted by code.
    const std::vector<Locale>& AvailableLocales();
    // The available locale with this code, or null.
    const Locale* GetLocale(std::string_view code);

    // Empty only when no locale is available.
    const Locale& SelectedLocale();
    // Raises the change event when the locale differs; an unavailable locale is refused with a warning.
    void SetSelectedLocale(const Locale& locale);
    void SetSelectedLocale(std::string_view code);
    Observable<Locale> SelectedLocaleChanged() const { return localeChanged_.AsObservable(); }
    Subscription OnSelectedLocaleChanged(std::function<void(const Locale&)> callback) const {
        return localeChanged_.Subscribe(std::move(callback));
    }

    // The entry's text (smart-formatted when arguments are given) with the fallbacks above.
    std::string GetLocalizedString(std::string_view table, std::string_view entry,
                                   const std::vector<SmartValue>& arguments = {});
    // Fails (with the key as its result) only when no locale has the table.
    LocalizationOperation<std::string> GetLocalizedStringAsync(std::string table, std::string entry,
                                                               std::vector<SmartValue> arguments = {});

    // Formats localized strings that carry arguments; faulty placeholders are ignored.
    SmartFormatter& Formatter() { return formatter_; }

  private:
    LocalizationSettings() = default;

    struct Lookup {
        std::string text;
        bool tableFound = false;
    };
    void EnsureSelection();
    void ScanLocales();
    const StringTable* GetTable(const std::string& localeCode, std::string_view table);
    bool IsLoaded(const std::string& localeCode, std::string_view table) const;
    std::vector<std::string> FallbackChain();
    Lookup Find(std::string_view table, std::string_view entry, const std::vector<SmartValue>& arguments);
    void WarnOnce(std::string message);
    // Runs `work` in the next frame when a frame loop runs, else at once.
    void Defer(std::function<void()> work);

    std::function<std::string()> startupSelector_;
    std::optional<std::vector<Locale>> locales_;
    Locale selected_;
    bool selectionMade_ = false;
    std::optional<LocalizationOperation<Locale>> init_;
    // "locale/table" -> the table, or nullopt when that locale has no such table.
    std::map<std::string, std::optional<StringTable>, std::less<>> tables_;
    std::set<std::string, std::less<>> warned_;
    Subject<Locale> localeChanged_;
    SmartFormatter formatter_ = [] {
        SmartFormatter f;
        f.SetParseErrorAction(SmartErrorAction::Ignore);
        f.SetFormatErrorAction(SmartErrorAction::Ignore);
        return f;
    }();
    struct Batch;
    std::weak_ptr<Batch> pending_;
};

}  // namespace hw::platform
