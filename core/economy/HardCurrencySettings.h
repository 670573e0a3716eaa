#pragma once

#include <cstdint>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::core {

// The authored hard-currency settings (content/settings/HardCurrencySettings.json).
struct HardCurrencySettings : platform::ScriptableSingleton<HardCurrencySettings> {
    static constexpr const char* kAssetPath = "HardCurrencySettings";

    std::int32_t InitialAmount = 0;  // the balance of a new game
};
HW_JSON_RECORD(HardCurrencySettings, InitialAmount)

}  // namespace hw::core
