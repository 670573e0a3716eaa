#pragma once

#include "core/progression/TrophyRoadMilestoneDetailsData.h"
#include "progression/trophy_road/MilestoneDetailsLabels.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"

namespace hw::progression {

// The larger card of a milestone point: what the next house brings, and the button that opens its
// details.
class TrophyRoadFinishPointInfoView final : public TrophyRoadPointInfoView {
  public:
    // Authored.
    MilestoneDetailsLabels details;
    platform::Button* ExtraInfoButton = nullptr;

    void SetState(TrophyRoadPointState state) override;
    // Each count as "+n".
    void UpdateMilestoneDetails(const core::TrophyRoadMilestoneDetailsData& data);
};

}  // namespace hw::progression
