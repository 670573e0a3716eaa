/*
 * Finds the trophy road step that grants a crop or plot and has the current popup opener show it,
 * or returns false when the road, the opener or the reward is missing.
 */
#include "farm/fields/FarmTrophyRoad.h"

#include "core/progression/ITrophyRoadPopupOpener.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPopupController.h"

namespace hw::farm {

std::int32_t FarmTrophyRoad::FindStep(
    const std::function<bool(const core::TrophyRoadRewardItem&, bool isPremium)>& grants) const {
    if (!trophyRoad_) return -1;
    const auto& road = trophyRoad_->RewardData();
    // The tier is the outer loop, so a free match at step 9 wins over a premium one at step 2.
    for (bool premium : {false, true})
        for (std::size_t i = 0; i < road.size(); ++i)
            if (grants(road[i], premium)) return static_cast<std::int32_t>(i);
    return -1;
}

bool FarmTrophyRoad::OpenAt(std::int32_t step) const {
    core::ITrophyRoadPopupOpener* opener = core::ITrophyRoadPopupOpener::Current();
    if (step < 0 || !opener) return false;
    opener->OpenAtStep(step);
    return true;
}

bool FarmTrophyRoad::OpenAtCrop(core::GrowObjectType crop) const {
    core::ITrophyRoadPopupOpener* opener = core::ITrophyRoadPopupOpener::Current();
    // The index only proves that a reward exists; OpenForCrop is given the crop itself.
    if (!trophyRoad_ || !opener ||
        progression::TrophyRoadPopupController::TryFindRewardIndexForFarmCropUnlock(trophyRoad_->RewardData(),
                                                                                   crop) < 0)
        return false;
    opener->OpenForCrop(crop);
    return true;
}

bool FarmTrophyRoad::OpenAtPlot(core::PlotFieldType fieldType) const {
    // A step without a plot payload in the given tier is passed over.
    return OpenAt(FindStep([fieldType](const core::TrophyRoadRewardItem& item, bool premium) {
        const auto* payload = item.GetPayload<core::FarmPlotRewardPayload>(premium);
        return payload && payload->plotFieldType == fieldType;
    }));
}

}  // namespace hw::farm
