#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/audio/SoundData.h"
#include "core/effects/EffectType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::farm {

// One speed level a plot can be upgraded to with hard currency (popup 804).
struct PlotUpgradeLevel {
    std::int32_t hardCurrencyPrice = 10;
    float growTimeMultiplier = 0.75f;  // of the crop's grow time, from this level on; (0, 1]
};
HW_JSON_RECORD(PlotUpgradeLevel, hardCurrencyPrice, growTimeMultiplier)

// One field expansion (popups 808 and 809): the plots of its field type open for hard currency.
struct FieldExpansionOffer {
    std::int32_t hardCurrencyPrice = 50;
};
HW_JSON_RECORD(FieldExpansionOffer, hardCurrencyPrice)

// The farm's tuning (content/settings/FarmConfig.json). A value out of range is refused with a warning and
// its default kept.
struct FarmConfig : platform::ScriptableSingleton<FarmConfig> {
    static constexpr const char* kAssetPath = "FarmConfig";

    std::int32_t HarvestsWhenReady = 3;  // crops a ripe plot gives, one a tap; at least 1
    std::int32_t barnCapacity = 40;      // crops the barn holds in all; at least 1
    std::string personTemplate = "Person";
    std::int32_t PersonClickPriority = 10;  // world taps are offered to handlers by descending priority
    std::int32_t PlotClickPriority = 30;
    std::int32_t BarnClickPriority = 20;
    std::int32_t TutorialBlockerPriority = 1000;  // above every other handler
    std::int32_t PersonRaycastMask = 1;           // layer mask of what a tap-to-walk ray hits
    float RaycastDistance = 200;
    std::int32_t PickupClickPriority = 25;
    float FarmCarDepartureDelay = 1.5f;               // seconds the truck loads before it drives off; >= 0
    float MaxCrateSpawnInterval = 0.4f;               // at most this many seconds between two crates; >= 0
    float truckDeliverySeconds = 8;                   // driving off (its "Delivery" state); > 0
    float truckReturnSeconds = 8;                     // coming back (its "Return" state); > 0
    core::SoundData CrateSpawnSoundData;              // on each crate put on the truck
    core::SoundData FarmCarIdleSoundData;             // the engine while the truck is parked
    core::SoundData FarmCarMovingSoundData;           // the engine while it drives
    core::EffectType CollectMoneyBagsEffect = core::EffectType::None;  // where the bags are collected
    std::vector<PlotUpgradeLevel> plotUpgradeLevels;  // level 1, 2, ...; empty: plots are not upgraded
    FieldExpansionOffer flowersExpansion;
    FieldExpansionOffer vegetablesExpansion;

    void Initialize();
};
HW_JSON_RECORD(FarmConfig, HarvestsWhenReady, barnCapacity, personTemplate, PersonClickPriority,
               PlotClickPriority, BarnClickPriority, TutorialBlockerPriority, PersonRaycastMask,
               RaycastDistance, PickupClickPriority, FarmCarDepartureDelay, MaxCrateSpawnInterval,
               truckDeliverySeconds, truckReturnSeconds, CrateSpawnSoundData, FarmCarIdleSoundData,
               FarmCarMovingSoundData, CollectMoneyBagsEffect, plotUpgradeLevels, flowersExpansion,
               vegetablesExpansion)

}  // namespace hw::farm
