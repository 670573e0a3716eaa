#pragma once

#include <string>
#include <vector>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The order of the languages in the language dropdown and their flags
// (content/settings/LanguageConfigMapping.json).
struct LanguageConfigMapping : platform::ScriptableSingleton<LanguageConfigMapping> {
    static constexpr const char* kAssetPath = "LanguageConfigMapping";

    struct LanguageConfig {
        std::string locale;      // the locale code
        std::string flagSprite;  // sprite key
    };

    std::vector<LanguageConfig> languageConfigs;

    std::vector<std::string> OrderedLocales() const;
    // The record of a locale, or null.
    const LanguageConfig* GetConfig(const std::string& localeIdentifier) const;
};
HW_JSON_RECORD(LanguageConfigMapping::LanguageConfig, locale, flagSprite)
HW_JSON_RECORD(LanguageConfigMapping, languageConfigs)

}  // namespace hw::core
