#include "core/localization/InitializationManager.h"

#include <exception>
#include <string>

#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/LocalizationSettings.h"

namespace hw::core {
namespace {

void LogFailure(const std::string& message) {
    platform::Log::Error("Localization initialization failed: " + message);
}

void StoreSelectedLocale(const platform::Locale& locale) {
    platform::Preferences& prefs = platform::Preferences::Current();
    prefs.SetString(InitializationManager::kSelectedLocaleKey, locale.Code());
    prefs.Save();
}

}  // namespace

void InitializationManager::Awake() {
    // The session starts in the stored language (the package asks once, when it first selects one).
    auto& settings = platform::LocalizationSettings::Instance();
    settings.SetStartupLocaleSelector(
        [] { return platform::Preferences::Current().GetString(kSelectedLocaleKey); });
    // A language picked later in the session is stored for the next one; one subscription per process.
    static platform::Subscription changes = settings.OnSelectedLocaleChanged(StoreSelectedLocale);
}

void InitializationManager::Start() {
    try {
        platform::LocalizationSettings::Instance().InitializationOperation().OnCompleted(
            [](const platform::LocalizationOperation<platform::Locale>& operation) {
                if (operation.Status() == platform::OperationStatus::Failed) {
                    LogFailure(operation.Error());
                    return;
                }
                try {
                    StoreSelectedLocale(platform::LocalizationSettings::Instance().SelectedLocale());
                } catch (const std::exception& e) {
                    LogFailure(e.what());
                }
            });
    } catch (const std::exception& e) {
        LogFailure(e.what());
    }
}

}  // namespace hw::core
