#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Dropdown;
class Locale;
}  // namespace hw::platform

namespace hw::core {

struct LanguageConfigMapping;

// Fills its dropdown with the available languages (the mapping's order first, the rest by native name),
// each under its own name, and selects the chosen one as the game's language: every bound text follows,
// and "selected-locale" is rewritten.
class LanguageDropdownController : public platform::Component {
  public:
    // Authored; both may be empty.
    const LanguageConfigMapping* configMapping = nullptr;
    std::string pseudoLocalizationLocale;  // never offered

    // Raised with the selected option after every change and once at start.
    platform::EngineEvent<int> OnUpdateDuplicates;

    bool IsInitialized() const { return isInitialized_; }
    const std::vector<std::string>& DisplayableLocales() const { return displayableLocales_; }

    void OnSelectionChanged(int index);
    static std::string ToTitleCase(const std::string& input);
    // The available locales ordered as the dropdown shows them.
    static std::vector<std::string> OrderLocales(const std::vector<platform::Locale>& available,
                                                 const LanguageConfigMapping* mapping,
                                                 const std::string& pseudoLocalizationLocale);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Fill();

    platform::Dropdown* dropdown_ = nullptr;
    platform::UiEvent<int>::ListenerId listener_ = 0;
    bool isInitialized_ = false;
    std::vector<std::string> displayableLocales_;
    platform::Subscription waiting_;
};

}  // namespace hw::core
