#pragma once

#include <string>
#include <vector>

#include "core/time/BetterTimeSpan.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"

namespace hw::shop {

// One furniture skin: the object it dresses, the model and the skin.
struct FurnitureSkinId {
    std::string objectGuid;
    std::string modelGuid;
    std::string skinGuid;
};
HW_JSON_RECORD(FurnitureSkinId, objectGuid, modelGuid, skinGuid)

// The retro furniture pack (content/settings/RetroPackData.json): its skins in display and unlock order,
// and how long its HUD button is offered.
struct RetroPackData : platform::ScriptableSingleton<RetroPackData> {
    static constexpr const char* kAssetPath = "RetroPackData";

    std::vector<FurnitureSkinId> furnitureSkinIds;
    core::BetterTimeSpan collapsableButtonDuration{48, core::TimeUnit::Hours};

    platform::TimeSpan CollapsableButtonDuration() const { return collapsableButtonDuration.TimeSpan(); }
};
HW_JSON_RECORD(RetroPackData, furnitureSkinIds, collapsableButtonDuration)

}  // namespace hw::shop
