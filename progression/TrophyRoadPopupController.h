#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/model/GrowObjectType.h"
#include "platform/engine/EngineEvent.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Task.h"
#include "progression/TrophyRoadPopup.h"
#include "ui/popups/PopupController.h"

namespace hw::core {
class TrophyRoadRewardItem;
}
namespace hw::ui {
class ScreenManager;
}

namespace hw::progression {

class TrophyRoadController;

// Drives one opening of the trophy-road popup (302): builds the point list, lays it out where the player
// last looked, animates the fill from the score at the last close to the score now and turns to the first
// reward waiting to be claimed. The first opening in each house after the first shows the house's
// milestone before that.
class TrophyRoadPopupController : public ui::PopupController<TrophyRoadPopup> {
  public:
    using Inject = platform::Deps<TrophyRoadController, ui::ScreenManager>;
    TrophyRoadPopupController(std::shared_ptr<TrophyRoadController> trophyRoad,
                              std::shared_ptr<ui::ScreenManager> screens);
    ~TrophyRoadPopupController() override;

    // "IsFirstTrophyPopupOpen_{house}": 1 (or absent) while the house's first opening is pending.
    static const char* FirstOpenKeyFormat() { return "IsFirstTrophyPopupOpen_{0}"; }

    // Hides the hint and builds the list once per catalogue.
    void Initialize();
    // The opening from the HUD button.
    void InitializeAndScroll();
    void ScrollToPosition(std::int32_t stepIndex, float duration, std::function<void()> callback);
    // The tutorial's showcase of the milestone.
    void ScrollToMilestone(std::function<void()> callback);
    // The opening for a locked crop: no progress runs (the score since the last close is taken as seen),
    // the list glides to the crop's point and its card pulses.
    void InitializeAndScrollThenFocusFarmCropIfFound(core::GrowObjectType crop);
    // The first point whose free reward, or else whose premium reward, unlocks the crop; -1 for none.
    static std::int32_t TryFindRewardIndexForFarmCropUnlock(const std::vector<core::TrophyRoadRewardItem>& road,
                                                            core::GrowObjectType crop);

    void OnClosed() override;

  protected:
    void OnViewCreated() override;

  private:
    void SetProgressOnOpen(bool focusOnMilestone);
    void SetupCurrentScoreProgress(bool plainNumber = false);
    void SetFill(std::int32_t score);
    void RefreshProgress();
    void ScrollToUnclaimed(std::int32_t stepIndex);
    void FocusOnMilestoneAfterInitialize();
    platform::Task<> FocusPoint(std::int32_t stepIndex);
    void ClearFirstOpen();
    void BuildList();
    void OnCatalogueChanged();
    void OnPremiumUnlocked();
    void OnClaim();
    void FollowScoreLabel();
    float ScoreLabelTarget() const;
    std::int32_t MilestoneFocusIndex() const;
    int HouseIndex() const;

    std::shared_ptr<TrophyRoadController> trophyRoad_;
    std::shared_ptr<ui::ScreenManager> screens_;
    bool isFirstOpen_ = false;
    bool pointsLayoutBuilt_ = false;
    bool ignoreInternalHints_ = false;
    bool progressFlowReady_ = false;
    platform::CompositeDisposable subscriptions_;
    platform::EngineEvent<>::Id catalogueChangedId_ = 0;
    platform::EngineEvent<>::Id scoreRefreshId_ = 0;
    platform::EngineEvent<>::Id claimId_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::progression
