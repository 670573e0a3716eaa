/*
 * Supplies a recycled list with point views and their cards, taken from four pools and returned to
 * them when a step leaves the window. Configure creates the binder and Initialize loads the
 * catalogue and rebuilds the pools; after that the list calls back for a view, its setup and its
 * return. Configure has to run for views to get their look, because setup is skipped while there
 * is no binder. The catalogue copied in Initialize is what both the index checks and the binder
 * work on.
 */
#include "progression/trophy_road/PointsViewRecycledController.h"

#include "progression/TrophyRoadController.h"
#include "progression/trophy_road/TrophyRoadFinishPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointView.h"
#include "progression/trophy_road/TrophyRoadRecycledPointBinder.h"

namespace hw::progression {

namespace {

// The window holds this many point views however long the road is.
constexpr std::int32_t kVisibleCount = 8;

}  // namespace

PointsViewRecycledController::PointsViewRecycledController() = default;
PointsViewRecycledController::~PointsViewRecycledController() = default;

void PointsViewRecycledController::Configure(TrophyRoadController& trophyRoad, ui::ScreenManager* screens) {
    trophyRoadForScore_ = &trophyRoad;
    // A claim reported by the binder is passed on through this component's own event, so
    // subscribers need not know the binder.
    binder_ = std::make_unique<TrophyRoadRecycledPointBinder>(
        trophyRoad, screens, milestoneExtraInfoPopup, [this] { onClaimPointInfoView_.Invoke(); },
        premiumTooltip, premiumToolTipView);
}

void PointsViewRecycledController::Initialize() {
    if (recycledList == nullptr) return;
    recycledList->SetSource(this);
    // Has to follow SetSource, since the list returns its views through its source, and has to
    // precede the Dispose calls, so that the views land in the old pools and go with them.
    recycledList->ReleaseAllLiveToPool();
    const TrophyRoadController* road =
        trophyRoadForScore_ ? trophyRoadForScore_ : TrophyRoadController::Instance();
    // The configured road takes precedence over the global instance; with neither, the catalogue
    // is empty and the list has no steps.
    trophyRoadRewardData_ = road ? road->RewardData() : std::vector<core::TrophyRoadRewardItem>{};
    // The list gets a function rather than a number, so each lookup reads the score as it is then.
    if (road) recycledList->SetCurrentTrophyScoreProvider([road] { return road->CurrentTrophyScore(); });
    // The idle instances of the last catalogue go; every live one was just given back.
    pointViewPool_.Dispose();
    freePointInfoViewPool_.Dispose();
    premiumInfoViewPool_.Dispose();
    milestoneInfoViewPool_.Dispose();
    pointViewPool_ = TrophyRoadPool<TrophyRoadPointView>(pointsViewsRoot, pointViewTemplate);
    freePointInfoViewPool_ =
        TrophyRoadPool<TrophyRoadPointInfoView>(freePointInfoSpawnRoot, freeInfoTemplate);
    premiumInfoViewPool_ =
        TrophyRoadPool<TrophyRoadPointInfoView>(premiumPointInfoSpawnRoot, premiumInfoTemplate);
    milestoneInfoViewPool_ =
        TrophyRoadPool<TrophyRoadPointInfoView>(milestonePointInfoSpawnRoot, milestoneInfoTemplate);
    // This only stores the counts. Views are taken at the next scroll event or ForceScroll.
    recycledList->RefreshWindow(kVisibleCount, static_cast<std::int32_t>(trophyRoadRewardData_.size()));
}

bool PointsViewRecycledController::IsMilestone(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < trophyRoadRewardData_.size() &&
           trophyRoadRewardData_[static_cast<std::size_t>(index)].goalType ==
               core::TrophyRoadGoalType::Milestone;
}

TrophyRoadPointView* PointsViewRecycledController::GetPointView(std::int32_t index) {
    // A null result makes the list leave that step without a view.
    if (index < 0 || static_cast<std::size_t>(index) >= trophyRoadRewardData_.size()) return nullptr;
    TrophyRoadPointView* view = pointViewPool_.TakeFromPool();
    if (view == nullptr) return nullptr;
    TrophyRoadPointInfoView* free = nullptr;
    TrophyRoadPointInfoView* premium = nullptr;
    // A milestone takes a single card, handed over in the free slot with premium left null; other
    // steps take one card from each of the two pools.
    if (IsMilestone(index)) {
        free = milestoneInfoViewPool_.TakeFromPool();
    } else {
        free = freePointInfoViewPool_.TakeFromPool();
        premium = premiumInfoViewPool_.TakeFromPool();
    }
    view->Initialize(trophyRoadRewardData_[static_cast<std::size_t>(index)], free, premium);
    return view;
}

void PointsViewRecycledController::TakePointViewToPool(TrophyRoadPointView* view, std::int32_t /*index*/) {
    if (view == nullptr) return;
    // The card's class picks the pool, not the index, so the milestone template has to build cards
    // of this class for them to return to the pool they came from.
    const bool milestoneCard = dynamic_cast<TrophyRoadFinishPointInfoView*>(view->FreeInfoView()) != nullptr;
    if (milestoneCard)
        milestoneInfoViewPool_.TakeToPool(view->FreeInfoView());
    else
        freePointInfoViewPool_.TakeToPool(view->FreeInfoView());
    premiumInfoViewPool_.TakeToPool(view->PremiumInfoView());
    pointViewPool_.TakeToPool(view);
}

void PointsViewRecycledController::SetupPointView(TrophyRoadPointView& view, std::int32_t index) {
    if (binder_) binder_->SetupPointView(view, index, trophyRoadRewardData_);
}

void PointsViewRecycledController::RefreshLivePointViews() {
    // Runs the setup again on the views already in the window, without moving them or exchanging
    // them with the pools.
    if (!binder_ || recycledList == nullptr) return;
    for (const auto& [index, view] : recycledList->Live())
        binder_->SetupPointView(*view, index, trophyRoadRewardData_);
}

}  // namespace hw::progression
