#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/ReactiveProperty.h"

namespace hw::services {

// The pacing of interstitial adverts in the house (content/settings/GameIntersSettings.json).
struct GameIntersSettings : platform::ScriptableSingleton<GameIntersSettings> {
    static constexpr const char* kAssetPath = "GameIntersSettings";

    std::int32_t houseStartIndex = 2;     // 1-based house number from which adverts (and no-ads) start
    float firstCooldownSeconds = 180.0f;  // after entering a house
    float cooldownSeconds = 120.0f;       // between two adverts
    std::int32_t firstHouseRunCap = 3;    // adverts per run of the game in the first house that has them
    std::int32_t rewardMoney = 50;        // the pre-advert popup's reward
    std::string placement = "house_inter";

    // Checks the authored values; a value out of range is logged and replaced by its default.
    void Initialize();

    platform::ReadOnlyReactiveProperty<std::int32_t> HouseStartIndex() const {
        return houseStartIndex_->AsReadOnly();
    }
    void SetHouseStartIndex(std::int32_t index) { houseStartIndex_->SetValue(index); }

  private:
    // Shared so the asset stays copyable, as settings assets are.
    std::shared_ptr<platform::ReactiveProperty<std::int32_t>> houseStartIndex_ =
        std::make_shared<platform::ReactiveProperty<std::int32_t>>(2);
};
HW_JSON_RECORD(GameIntersSettings, houseStartIndex, firstCooldownSeconds, cooldownSeconds, firstHouseRunCap,
               rewardMoney, placement)

}  // namespace hw::services
