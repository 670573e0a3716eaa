#include "tutorials/house/TutorialUnlockNewHouse.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/RewardVideoController.h"

namespace hw::tutorials {

namespace {

bool OpensHouse(core::TrophyRoadUnlockFeatureType feature) {
    using F = core::TrophyRoadUnlockFeatureType;
    switch (feature) {
        case F::UnlockHouse2:
        case F::UnlockHouse3:
        case F::UnlockHouse4:
        case F::UnlockHouse5:
        case F::UnlockHouse6:
        case F::UnlockHouse7:
        case F::UnlockHouse8:
        case F::UnlockHouse9:
        case F::UnlockHouse10:
            return true;
        default:
            return false;
    }
}

}  // namespace

TutorialUnlockNewHouse::TutorialUnlockNewHouse(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                               std::shared_ptr<core::IGraphActivity> graphs,
                                               std::shared_ptr<services::RewardVideoController> rewardVideo)
    : trophyRoad_(std::move(trophyRoad)), hud_{std::move(graphs), std::move(rewardVideo)} {}

TutorialUnlockNewHouse::~TutorialUnlockNewHouse() {
    *alive_ = false;
    Dispose();
}

bool TutorialUnlockNewHouse::IsNewHouseClaimable() const {
    if (!trophyRoad_) return false;
    const auto& points = trophyRoad_->RewardData();
    for (std::size_t i = 0; i < points.size(); ++i) {
        const int step = static_cast<int>(i);
        if (OpensHouse(points[i].unlockFeatureType()) &&
            trophyRoad_->CurrentTrophyScore() >= points[i].scoreCountToUnlock &&
            !trophyRoad_->IsTrophyRoadCollected(step) &&
            !trophyRoad_->IsFeatureUnlocked(points[i].unlockFeatureType()))
            return true;
    }
    return false;
}

void TutorialUnlockNewHouse::Initialize() {
    Arm();
    isReady_.SetValue(IsNewHouseClaimable());
}

void TutorialUnlockNewHouse::Arm() {
    subscriptions_.Clear();
    if (!trophyRoad_) return;
    const auto& points = trophyRoad_->RewardData();
    std::weak_ptr<bool> alive = alive_;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!OpensHouse(points[i].unlockFeatureType()) ||
            trophyRoad_->IsTrophyRoadCollected(static_cast<int>(i)))
            continue;
        subscriptions_.Add(trophyRoad_->WaitForStepUnlockObservable(static_cast<int>(i))
                               .Subscribe([this, alive](const platform::Unit&) {
                                   if (auto token = alive.lock(); token && *token)
                                       isReady_.SetValue(IsNewHouseClaimable());
                               }));
    }
}

void TutorialUnlockNewHouse::Run(std::function<void()> onComplete) {
    isReady_.SetValue(false);
    if (!IsNewHouseClaimable()) {
        if (onComplete) onComplete();
        return;
    }
    // Resumed after a pause, which dropped the watches.
    Arm();
    running_ = true;
    onComplete_ = std::move(onComplete);
    hudWatch_.Dispose();
    hudWatch_ = hud_.WatchFree([this](bool free) { OnHudFree(free); }, running_);
}

void TutorialUnlockNewHouse::OnHudFree(bool free) {
    if (!running_) return;
    // Never over an event, a video or a popup; back once the screen is free. No time limit: the least
    // urgent service holds nothing up, whoever else wants the screen pauses it.
    if (!free) {
        hint_.Cancel();
        return;
    }
    if (hint_.IsShown()) return;
    auto finish = [this] {
        running_ = false;
        if (auto done = std::exchange(onComplete_, nullptr)) done();
    };
    // Back after a popup (the trophy road's own, when the player pressed the button): only while the
    // house is still to be claimed.
    if (!IsNewHouseClaimable()) return finish();
    hint_.Show("TutorialUnlockNewHouse", kTarget, finish, 0);
}

void TutorialUnlockNewHouse::Pause() {
    running_ = false;
    onComplete_ = nullptr;
    hudWatch_.Dispose();
    hint_.Cancel();
    subscriptions_.Clear();
    // Still owed: the scheduler hands the turn back once the more urgent service is done.
    isReady_.SetValue(IsNewHouseClaimable());
}

void TutorialUnlockNewHouse::Dispose() {
    running_ = false;
    onComplete_ = nullptr;
    hudWatch_.Dispose();
    subscriptions_.Clear();
    hint_.Cancel();
}

}  // namespace hw::tutorials
