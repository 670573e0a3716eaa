/*
 * Builds the language list once localization is ready and turns a picked row into the selected
 * locale. Start waits for the package, then Fill computes the ordered codes and creates one option
 * per code in the same sequence. That shared sequence lets OnSelectionChanged use the dropdown's
 * index directly on displayableLocales_. Listeners of OnUpdateDuplicates are told after the
 * dropdown or locale has been updated.
 */
#include "core/localization/LanguageDropdownController.h"

#include <algorithm>
#include <exception>

#include "core/localization/LanguageConfigMapping.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/TextCase.h"

namespace hw::core {

// Lowercases first, by the selected locale's rules, so capitals already in the input do not carry
// over into the title casing.
std::string LanguageDropdownController::ToTitleCase(const std::string& input) {
    if (input.empty()) return input;
    const std::string& code = platform::LocalizationSettings::Instance().SelectedLocale().Code();
    return platform::TextCase::ToTitleCase(platform::TextCase::ToLower(input, code));
}

// With en, de and fr available and a mapping of fr, xx, en, the result is fr, en, de: xx is
// skipped as unavailable and de follows as the remainder.
std::vector<std::string> LanguageDropdownController::OrderLocales(
    const std::vector<platform::Locale>& available, const LanguageConfigMapping* mapping,
    const std::string& pseudoLocalizationLocale) {
    std::vector<platform::Locale> rest = available;
    std::vector<std::string> ordered;
    if (mapping) {
        for (const std::string& code : mapping->OrderedLocales()) {
            auto it = std::find_if(rest.begin(), rest.end(),
                                   [&](const platform::Locale& l) { return l.Code() == code; });
            if (it == rest.end()) continue;
            ordered.push_back(it->Code());
            // Taking the locale out of the remainder keeps it from being added again below, or by
            // a code the mapping lists twice.
            rest.erase(it);
        }
    }
    // Locales with equal native names keep their order from the available list.
    std::stable_sort(rest.begin(), rest.end(), [](const platform::Locale& a, const platform::Locale& b) {
        return a.NativeName() < b.NativeName();
    });
    for (const platform::Locale& locale : rest) ordered.push_back(locale.Code());
    // Done last, so the pseudo locale is dropped whether it came from the mapping or from the
    // remainder.
    if (!pseudoLocalizationLocale.empty()) std::erase(ordered, pseudoLocalizationLocale);
    return ordered;
}

void LanguageDropdownController::Awake() {
    dropdown_ = GetComponent<platform::Dropdown>();
    if (dropdown_)
        listener_ = dropdown_->onValueChanged().AddListener([this](int index) { OnSelectionChanged(index); });
}

void LanguageDropdownController::Start() {
    // The list needs the package's locales: wait for its set-up.
    waiting_ =
        platform::Observables::EveryUpdate()
            .Where([](std::int64_t) { return platform::LocalizationSettings::Instance().IsInitialized(); })
            .Subscribe([this](std::int64_t) {
                // Ends the wait before filling, so later updates do not fill the list again.
                waiting_.Dispose();
                Fill();
            });
    // When the package is already set up, the list is filled within Start, and disposing the wait
    // prevents a second fill.
    if (platform::LocalizationSettings::Instance().IsInitialized()) {
        waiting_.Dispose();
        Fill();
    }
}

void LanguageDropdownController::Fill() {
    try {
        auto& settings = platform::LocalizationSettings::Instance();
        displayableLocales_ =
            OrderLocales(settings.AvailableLocales(), configMapping, pseudoLocalizationLocale);
        if (dropdown_) {
            dropdown_->ClearOptions();
            std::vector<platform::Dropdown::OptionData> options;
            for (const std::string& code : displayableLocales_) {
                // A code without a locale object is shown as the code itself.
                const platform::Locale* locale = settings.GetLocale(code);
                std::string name = locale ? locale->NativeName() : code;
                // The repair follows the language of the name, not the selected one, so a Hebrew
                // name is reordered even while the game is in English.
                name = ToTitleCase(LocalizedStringExtensions::FixForLocale(code, std::move(name)));
                const auto* config = configMapping ? configMapping->GetConfig(code) : nullptr;
                options.push_back(
                    {name, config ? config->flagSprite : std::string(), platform::Color::White()});
            }
            dropdown_->AddOptions(options);
            const std::string& selected = settings.SelectedLocale().Code();
            auto it = std::find(displayableLocales_.begin(), displayableLocales_.end(), selected);
            if (!selected.empty() && it != displayableLocales_.end()) {
                const int index = static_cast<int>(it - displayableLocales_.begin());
                // Set silently, because a notification would lead back to selecting a locale; the
                // duplicates are therefore told explicitly.
                dropdown_->SetValueWithoutNotify(index);
                OnUpdateDuplicates.Invoke(index);
            }
        }
        // Set only once everything above has succeeded. Until then OnSelectionChanged ignores
        // every index, including any raised while the options are being rebuilt.
        isInitialized_ = true;
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[LanguageDropdownController] ") + gameObject().name() + ": " +
                             e.what());
    }
}

void LanguageDropdownController::OnSelectionChanged(int index) {
    if (index < 0 || !isInitialized_ || index >= static_cast<int>(displayableLocales_.size())) return;
    platform::LocalizationSettings::Instance().SetSelectedLocale(
        displayableLocales_[static_cast<std::size_t>(index)]);
    OnUpdateDuplicates.Invoke(index);
}

void LanguageDropdownController::OnDestroy() {
    // The waiting callback captures this component, so it must not outlive it.
    waiting_.Dispose();
    if (dropdown_) dropdown_->onValueChanged().RemoveListener(listener_);
}

}  // namespace hw::core
