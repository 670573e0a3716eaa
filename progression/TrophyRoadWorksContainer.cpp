#include "progression/TrophyRoadWorksContainer.h"

#include "progression/TrophyRoadController.h"

namespace hw::progression {

void TrophyRoadWorksContainer::Setup() {
    isSetUp_ = true;
    gated_.clear();
    const TrophyRoadController* trophy = TrophyRoadController::Instance();
    if (trophy == nullptr) return;
    for (const core::TrophyRoadRewardItem& item : trophy->RewardData()) {
        const core::WorkType workType = item.UnlockWorkType();
        if (workType != core::WorkType::None &&
            std::find(gated_.begin(), gated_.end(), workType) == gated_.end())
            gated_.push_back(workType);
    }
}

}  // namespace hw::progression
