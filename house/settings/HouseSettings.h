#pragma once

#include <optional>
#include <vector>

#include "core/progression/GoalsDataContainer.h"
#include "core/progression/HouseTrophyRoadSettings.h"
#include "house/settings/SettingsRef.h"
#include "platform/runtime/Json.h"

namespace hw::life {
struct DayDataCategoriesContainer;
struct GhostSettings;
struct InteractiveActionsLoopContainer;
struct NeedsActionSettings;
struct SituationsSettings;
}  // namespace hw::life
namespace hw::events {
struct GraphRewardsGroup;
}
namespace hw::work {
struct WorkTasksContainer;
}

namespace hw::house {

struct AreaCostsSettings;

// Everything that differs from house to house, as references to the authored assets of the subsystems
// that read them (content/settings/HouseSettings_N.json).
struct HouseSettings {
    static constexpr int TrophyRoadRewardVariantCount = 4;

    SettingsRef<AreaCostsSettings> areaCostsSettings;
    SettingsRef<life::DayDataCategoriesContainer> dayDataCategoriesContainer;
    SettingsRef<core::GoalsDataContainer> goalsDataContainer;
    SettingsRef<events::GraphRewardsGroup> graphRewardsGroup;
    SettingsRef<life::GhostSettings> ghostSettings;
    SettingsRef<life::InteractiveActionsLoopContainer> interactiveActionsLoopContainer;
    SettingsRef<life::NeedsActionSettings> needsActionSettings;
    SettingsRef<life::SituationsSettings> situationsSettings;
    // Alternative reward lists of the house's trophy road; any slot may stay empty.
    std::optional<std::vector<SettingsRef<core::HouseTrophyRoadSettings>>> trophyRoadRewardVariants =
        std::vector<SettingsRef<core::HouseTrophyRoadSettings>>(TrophyRoadRewardVariantCount);
    SettingsRef<core::HouseTrophyRoadSettings> trophyRoadSettings;
    SettingsRef<work::WorkTasksContainer> workTasksContainer;

    // The trophy road that reward variant uses in this house: its slot when set, else the base one.
    core::HouseTrophyRoadSettings* GetActiveTrophyRoadSettingsForRewards(int variantIndex) const;
};
HW_JSON_RECORD(HouseSettings, areaCostsSettings, dayDataCategoriesContainer, goalsDataContainer,
               graphRewardsGroup, ghostSettings, interactiveActionsLoopContainer, needsActionSettings,
               situationsSettings, trophyRoadRewardVariants, trophyRoadSettings, workTasksContainer)

}  // namespace hw::house
