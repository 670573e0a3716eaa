#pragma once

#include "minigames/coloring/tools/InternalAppSettings.h"
#include "platform/engine/EngineEvent.h"

namespace hw::minigames::coloring {

// The coloring book's on/off options in the preferences store, under "App_Settings_" and the option's
// name, 1 on and 0 off; without a stored value the option's default applies.
namespace SettingsService {

inline constexpr const char* Prefix = "App_Settings_";

platform::EngineEvent<SettingsOptions, bool>& OnSettingsChanged();
// True only for a stored 1 (any other stored value is off).
bool GetSettingValue(SettingsOptions setting);
void SetSettingValue(SettingsOptions setting, bool value);

}  // namespace SettingsService
}  // namespace hw::minigames::coloring
