#pragma once

#include <string>
#include <vector>

#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::progression {

// How one kind of reward looks on the road: the card's icon, and for a milestone the title image of its
// card and of its details panel (sprite keys).
struct TrophyRoadRewardLook {
    core::TrophyRoadUnlockFeatureType featureType = core::TrophyRoadUnlockFeatureType::None;
    std::string icon;
    std::string label;
    std::string infoPopupTitle;
};
HW_JSON_RECORD(TrophyRoadRewardLook, featureType, icon, label, infoPopupTitle)

// The trophy road's looks (content/settings/TrophyRoadPopupSettings.json): a row per reward kind (money is
// None), the locked premium card's tooltip and the farm plots' names and pictures.
struct TrophyRoadPopupSettings : platform::ScriptableSingleton<TrophyRoadPopupSettings> {
    static constexpr const char* kAssetPath = "TrophyRoadPopupSettings";

    std::vector<TrophyRoadRewardLook> rewards;
    platform::LocalizedString PremiumTooltipLocalized{"TrophyRoadTable", "premium_tooltip"};
    platform::LocalizedString FarmPlotFlowersLabel{"TrophyRoadTable", "farm_plot_flowers"};
    platform::LocalizedString FarmPlotVegetablesLabel{"TrophyRoadTable", "farm_plot_vegetables"};
    std::string FarmPlotFlowersSprite = "trophy/farm_plot_flowers";
    std::string FarmPlotVegetableSprite = "trophy/farm_plot_vegetables";

    // The row's sprites; "" for a kind without a row.
    const std::string& GetIconByType(core::TrophyRoadUnlockFeatureType type) const;
    const std::string& GetLabelRewardByType(core::TrophyRoadUnlockFeatureType type) const;
    const std::string& GetInfoPopupTitleByType(core::TrophyRoadUnlockFeatureType type) const;

  private:
    const TrophyRoadRewardLook* Find(core::TrophyRoadUnlockFeatureType type) const;
};
HW_JSON_RECORD(TrophyRoadPopupSettings, rewards, PremiumTooltipLocalized, FarmPlotFlowersLabel,
               FarmPlotVegetablesLabel, FarmPlotFlowersSprite, FarmPlotVegetableSprite)

}  // namespace hw::progression
