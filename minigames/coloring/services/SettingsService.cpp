/*
 * Reads and writes on/off options as integers in the preferences store and tells listeners of each
 * write. Reading falls back to the option's default, or to off when none is listed.
 */
#include "minigames/coloring/services/SettingsService.h"

#include <string>

#include "platform/runtime/Preferences.h"

namespace hw::minigames::coloring {

namespace {

std::string KeyOf(SettingsOptions setting) {
    return std::string(SettingsService::Prefix) + AppSettings::NameOf(setting);
}

}  // namespace

platform::EngineEvent<SettingsOptions, bool>& SettingsService::OnSettingsChanged() {
    static platform::EngineEvent<SettingsOptions, bool> changed;
    return changed;
}

bool SettingsService::GetSettingValue(SettingsOptions setting) {
    const auto& defaults = AppSettings::DefaultSettings();
    auto it = defaults.find(setting);
    int fallback = it != defaults.end() && it->second ? 1 : 0;
    return platform::Preferences::Current().GetInt(KeyOf(setting), fallback) == 1;
}

void SettingsService::SetSettingValue(SettingsOptions setting, bool value) {
    platform::Preferences::Current().SetInt(KeyOf(setting), value ? 1 : 0);
    // Raised after the store is written, so a listener that reads back gets the new value; setting
    // the same value again raises it too.
    OnSettingsChanged().Invoke(setting, value);
}

}  // namespace hw::minigames::coloring
