/*
 * Answers order and lookup questions by scanning the configured list, whose sequence is the order
 * returned.
 */
#include "core/localization/LanguageConfigMapping.h"

namespace hw::core {

std::vector<std::string> LanguageConfigMapping::OrderedLocales() const {
    std::vector<std::string> locales;
    locales.reserve(languageConfigs.size());
    for (const LanguageConfig& config : languageConfigs) locales.push_back(config.locale);
    return locales;
}

// The first match wins, and the pointer refers into languageConfigs, so changing that vector can
// invalidate it.
const LanguageConfigMapping::LanguageConfig* LanguageConfigMapping::GetConfig(
    const std::string& localeIdentifier) const {
    for (const LanguageConfig& config : languageConfigs)
        if (config.locale == localeIdentifier) return &config;
    return nullptr;
}

}  // namespace hw::core
