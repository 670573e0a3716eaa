#pragma once

#include <cstdint>
#include <vector>

#include "core/model/AreaType.h"
#include "core/time/BetterTimeSpan.h"
#include "core/time/HmsTimerFormatter.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// The HUD ad offer (content/settings/AdOfferSettings.json): money for a video, one amount per view of a
// cycle in each house, with a short rest between two views and a long one after a cycle's first view.
struct AdOfferSettings : platform::ScriptableSingleton<AdOfferSettings> {
    static constexpr const char* kAssetPath = "AdOfferSettings";

    core::AreaType roomToUnlockHouse0 =
        core::AreaType::None;  // its opening shows the offer in the first house
    core::BetterTimeSpan mainCooldownDuration{3, core::TimeUnit::Hours};        // from a cycle's first view
    core::BetterTimeSpan interimCooldownDuration{90, core::TimeUnit::Seconds};  // between two views
    core::HmsTimerFormatter timeFormatter;
    // Entry i is paid for view i of a cycle in the house; an empty list offers nothing there.
    std::vector<std::int32_t> rewardsForHouse1;
    std::vector<std::int32_t> rewardsForHouse2;
    std::vector<std::int32_t> rewardsForHouse3;
    std::vector<std::int32_t> rewardsForHouse4;
    std::vector<std::int32_t> rewardsForHouse5;
    std::vector<std::int32_t> rewardsForHouse6;

    // The list of a house index: 1 to 5 have their own; 0 and any other index use the first house's.
    const std::vector<std::int32_t>& GetRewardsList(int houseIndex) const;
    std::int32_t MaxOffersCount(int houseIndex) const {
        return static_cast<std::int32_t>(GetRewardsList(houseIndex).size());
    }
    // The entry at offerIndex clamped into the list; 0 for an empty list.
    std::int32_t GetRewardForHouse(int houseIndex, std::int32_t offerIndex) const;

    platform::TimeSpan MainCooldownDuration() const { return mainCooldownDuration.TimeSpan(); }
    platform::TimeSpan InterimCooldownDuration() const { return interimCooldownDuration.TimeSpan(); }
    const core::HmsTimerFormatter& TimerFormatter() const { return timeFormatter; }
    core::AreaType RoomToUnlockHouse0() const { return roomToUnlockHouse0; }
};
HW_JSON_RECORD(AdOfferSettings, roomToUnlockHouse0, mainCooldownDuration, interimCooldownDuration,
               timeFormatter, rewardsForHouse1, rewardsForHouse2, rewardsForHouse3, rewardsForHouse4,
               rewardsForHouse5, rewardsForHouse6)

}  // namespace hw::shop
