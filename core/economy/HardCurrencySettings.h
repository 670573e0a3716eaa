#pragma once

#include <cstdint>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The authored hard-currency settings (content/settings/HardCurrencySettings.json).
struct HardCurrencySettings : platform::ScriptableSingleton<HardCurrencySettings> {
    static constexpr const char* kAssetPath = "HardCurrencySettings";

    bool IsFeatureEnabled = true;    // false hides the HUD widget and the shop's hard-currency parts
    std::int32_t InitialAmount = 0;  // the balance of a new game
};
HW_JSON_RECORD(HardCurrencySettings, IsFeatureEnabled, InitialAmount)

}  // namespace hw::core
