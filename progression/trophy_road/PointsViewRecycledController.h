#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/progression/TrophyRoadRewardItem.h"
#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "progression/trophy_road/RecycledList.h"
#include "progression/trophy_road/TrophyRoadPool.h"

namespace hw::ui {
class ScreenManager;
class UIToolTipView;
}  // namespace hw::ui

namespace hw::progression {

class MilestoneExtraInfoPopup;
class TrophyRoadController;
class TrophyRoadPointInfoView;
class TrophyRoadPointView;
class TrophyRoadRecycledPointBinder;

// The trophy-road popup's point list: the recycled window, the pools of point views and cards, and the
// binder that gives each view its point's look and claims.
class PointsViewRecycledController : public platform::Component, public IRecycledPointSource {
  public:
    // Authored.
    RecycledList* recycledList = nullptr;
    MilestoneExtraInfoPopup* milestoneExtraInfoPopup = nullptr;
    platform::Transform* pointsViewsRoot = nullptr;
    platform::Transform* freePointInfoSpawnRoot = nullptr;
    platform::Transform* premiumPointInfoSpawnRoot = nullptr;
    platform::Transform* milestonePointInfoSpawnRoot = nullptr;
    TrophyRoadPool<TrophyRoadPointView>::Builder pointViewTemplate;
    TrophyRoadPool<TrophyRoadPointInfoView>::Builder freeInfoTemplate;
    TrophyRoadPool<TrophyRoadPointInfoView>::Builder premiumInfoTemplate;
    TrophyRoadPool<TrophyRoadPointInfoView>::Builder milestoneInfoTemplate;
    std::string premiumTooltip;
    // The popup's own tooltip, over its cards; without one the game screen's serves.
    ui::UIToolTipView* premiumToolTipView = nullptr;

    PointsViewRecycledController();
    ~PointsViewRecycledController() override;

    void Configure(TrophyRoadController& trophyRoad, ui::ScreenManager* screens);
    // Rebuilds the pools for the current catalogue; no view is live afterwards.
    void Initialize();
    void RefreshLivePointViews();
    RecycledList* List() const { return recycledList; }
    platform::EngineEvent<>& OnClaimPointInfoView() { return onClaimPointInfoView_; }
    const std::vector<core::TrophyRoadRewardItem>& Catalogue() const { return trophyRoadRewardData_; }

    TrophyRoadPointView* GetPointView(std::int32_t index) override;
    void TakePointViewToPool(TrophyRoadPointView* view, std::int32_t index) override;
    void SetupPointView(TrophyRoadPointView& view, std::int32_t index) override;

  private:
    bool IsMilestone(std::int32_t index) const;

    TrophyRoadController* trophyRoadForScore_ = nullptr;
    std::unique_ptr<TrophyRoadRecycledPointBinder> binder_;
    std::vector<core::TrophyRoadRewardItem> trophyRoadRewardData_;
    TrophyRoadPool<TrophyRoadPointView> pointViewPool_;
    TrophyRoadPool<TrophyRoadPointInfoView> freePointInfoViewPool_;
    TrophyRoadPool<TrophyRoadPointInfoView> premiumInfoViewPool_;
    TrophyRoadPool<TrophyRoadPointInfoView> milestoneInfoViewPool_;
    platform::EngineEvent<> onClaimPointInfoView_;
};

}  // namespace hw::progression
