#include "tutorials/house/TutorialUnlockNewHouse.h"

#include <utility>

#include "progression/TrophyRoadController.h"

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

TutorialUnlockNewHouse::TutorialUnlockNewHouse(std::shared_ptr<progression::TrophyRoadController> trophyRoad)
    : trophyRoad_(std::move(trophyRoad)) {}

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
    isReady_.SetValue(IsNewHouseClaimable());
}

void TutorialUnlockNewHouse::Run(std::function<void()> onComplete) {
    isReady_.SetValue(false);
    if (!IsNewHouseClaimable()) {
        if (onComplete) onComplete();
        return;
    }
    // No time limit: the least urgent service holds nothing up, whoever else wants the screen pauses it.
    hint_.Show("TutorialUnlockNewHouse", kTarget, std::move(onComplete), 0);
}

void TutorialUnlockNewHouse::Pause() {
    hint_.Cancel();
    subscriptions_.Clear();
    // Armed again at once: the scheduler runs it once the more urgent service is done.
    Arm();
}

void TutorialUnlockNewHouse::Dispose() {
    subscriptions_.Clear();
    hint_.Cancel();
}

}  // namespace hw::tutorials
