/*
 * Declares the binder that the point list calls for a view and an index; the views and the
 * catalogue stay the caller's, and the binder keeps only what its button listeners need later.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"

namespace hw::ui {
class ScreenManager;
class UIToolTipView;
}  // namespace hw::ui

namespace hw::progression {

class MilestoneExtraInfoPopup;
class TrophyRoadController;
class TrophyRoadPointInfoView;
class TrophyRoadPointView;

// Binds a point view to its point: the marker's look, each card's state, and the claim buttons.
class TrophyRoadRecycledPointBinder {
  public:
    using Catalogue = std::vector<core::TrophyRoadRewardItem>;

    // The pointers and the callback may be empty; the features that need them are then skipped.
    TrophyRoadRecycledPointBinder(TrophyRoadController& trophyRoad, ui::ScreenManager* screens,
                                  MilestoneExtraInfoPopup* milestoneExtraInfoPopup,
                                  std::function<void()> onClaim, std::string premiumTooltip,
                                  ui::UIToolTipView* toolTip = nullptr);

    // Can be called again on the same view, for the same or another index.
    void SetupPointView(TrophyRoadPointView& view, std::int32_t index, const Catalogue& catalogue);

  private:
    void SetInfoViewState(TrophyRoadPointView& view, std::int32_t index,
                          const core::TrophyRoadRewardItem& point, std::int32_t score,
                          const Catalogue& catalogue);
    void ApplyMilestone(TrophyRoadPointInfoView& card, std::int32_t index,
                        const core::TrophyRoadRewardItem& point, std::int32_t score);
    // Adds a listener without clearing earlier ones; SetInfoViewState does that first.
    void SetClaimState(TrophyRoadPointInfoView& card, bool isPremium, std::int32_t index);
    void SetPremiumBlockedState(TrophyRoadPointInfoView& card);

    // Held by reference and used again at each claim, so it must outlive this object.
    TrophyRoadController& trophyRoad_;
    ui::ScreenManager* screens_;
    MilestoneExtraInfoPopup* milestoneExtraInfoPopup_;
    // Called after a free or premium claim, not after a milestone's.
    std::function<void()> onClaim_;
    std::string premiumTooltip_;
    // When null, the game screen's tooltip is used.
    ui::UIToolTipView* toolTip_;
};

}  // namespace hw::progression
