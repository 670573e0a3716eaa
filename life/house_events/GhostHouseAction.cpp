/*
 * Runs one ghost visit at a time, from the spawn to one of two endings. Run checks the unlock and
 * the template, places the ghost, starts Walk and subscribes a per-frame countdown. A tap and an
 * expired countdown both lead to Complete, which pays for a tap, cleans up and reports through
 * onCompleted_. Pause and Resume work on the same ghost_ and remainingTime_, while Focus answers
 * taps on the notice. Callbacks that capture this also carry a weak copy of alive_ and check it
 * first, since they may be called when the action is gone.
 */
#include "life/house_events/GhostHouseAction.h"

#include <string>
#include <utility>
#include <vector>

#include "core/economy/MoneyController.h"
#include "core/feedback/UIButtonManager.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "life/flow/HouseFlowData.h"
#include "life/house_events/GhostSettings.h"
#include "life/interaction/GhostObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadController.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/camera/CameraController.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/GhostNotificationView.h"

namespace hw::life {

using platform::GameObject;

namespace {

// Null when the house has no settings or no ghost entry. The pointer leads into the settings
// record, which must outlive the action that keeps it.
const GhostDataForHouse* CurrentHouseGhost() {
    const house::HouseSettings* settings = house::SettingsContainer::Instance().GetSettings();
    const GhostSettings* ghost = settings ? settings->ghostSettings.Get() : nullptr;
    return ghost ? &ghost->ghostDataForHouse : nullptr;
}

house::House* CurrentHouse() {
    auto* houses = house::HousesContainer::Instance();
    return houses ? houses->CurrentHouse() : nullptr;
}

// The current house's ghost points that still exist.
std::vector<platform::Transform*> MovePoints() {
    std::vector<platform::Transform*> points;
    if (house::House* house = CurrentHouse())
        for (platform::Transform* point : house->GhostMovePoints())
            if (point) points.push_back(point);
    return points;
}

// Relies on Range leaving out its upper bound: with 3 points it must give 0, 1 or 2. No points
// give a default Vector3, so a spawn or a walk still has a target.
platform::Vector3 RandomMovePoint(const std::vector<platform::Transform*>& points) {
    if (points.empty()) return {};
    return points[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(points.size())))]
        ->position();
}

}  // namespace

GhostHouseAction::GhostHouseAction(std::shared_ptr<progression::TrophyRoadController> trophyRoad,
                                   std::shared_ptr<core::MoneyController> money,
                                   std::shared_ptr<services::AnalyticsController> analytics,
                                   std::shared_ptr<ui::ScreenManager> screens,
                                   const GhostDataForHouse* ghostData)
    : trophyRoad_(std::move(trophyRoad)),
      money_(std::move(money)),
      analytics_(std::move(analytics)),
      screens_(std::move(screens)),
      ghostData_(ghostData ? ghostData : CurrentHouseGhost()) {
    if (ui::GhostNotificationView* notice = Notice()) {
        // lock() fails once the action's memory is released, and *token is false from the start of
        // the destructor, so a late tap on the notice stops at one of the two checks.
        std::weak_ptr<bool> alive = alive_;
        notice->Hook([this, alive] {
            if (auto token = alive.lock(); token && *token) Focus();
        });
        notice->RemoveNotification();
    }
    isFirstSpawn_ = platform::Preferences::Current().GetInt(kFirstSpawnKey, 1) == 1;
    instance_ = this;
}

GhostHouseAction::~GhostHouseAction() {
    *alive_ = false;
    Dispose();
    RemoveGhost();
    // A newer action may have taken the slot already; clearing it then would hide that one from
    // Instance().
    if (instance_ == this) instance_ = nullptr;
}

ui::GhostNotificationView* GhostHouseAction::Notice() const {
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    return screen ? screen->GetView<ui::GhostNotificationView>() : nullptr;
}

// Drops the notice's callback and the countdown but leaves the ghost in place; the destructor
// calls RemoveGhost for that.
void GhostHouseAction::Dispose() {
    if (ui::GhostNotificationView* notice = Notice()) {
        notice->Hook(nullptr);
        notice->RemoveNotification();
    }
    timer_.Dispose();
}

// A start that can't go ahead reports false on onCompleted_ before this returns, so a listener
// must subscribe first, as HouseActionsLoopService::Run does. A call while a ghost is present does
// nothing.
void GhostHouseAction::Run() {
    if (ghost_.Get()) return;
    paused_ = false;
    const bool unlocked =
        trophyRoad_ && trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Ghost);
    const std::string& model = HouseFlowData::Instance().GhostTemplate;
    if (!unlocked || model.empty() || !platform::TemplateRegistry::Global().Contains(model)) {
        onCompleted_.OnNext(false);
        return;
    }
    if (isFirstSpawn_) onFirstGhostSpawn_.Invoke();
    if (analytics_) analytics_->RecordGhost("start");
    RemoveGhost();
    timer_.Dispose();
    remainingTime_ = ghostData_ ? ghostData_->appearTimer : 0;

    house::House* house = CurrentHouse();
    const std::vector<platform::Transform*> points = MovePoints();
    GameObject* instance = platform::TemplateRegistry::Global().Instantiate(
        model, RandomMovePoint(points), platform::Quaternion::Identity(),
        house ? &house->transform() : nullptr);
    GhostObject* ghost = instance ? instance->GetComponent<GhostObject>() : nullptr;
    if (!ghost) {
        // An instance without a GhostObject could not be removed through ghost_ later, so it goes
        // at once.
        if (instance) GameObject::Destroy(instance);
        onCompleted_.OnNext(false);
        return;
    }
    ghost_ = platform::WeakRef<GhostObject>(ghost);
    std::weak_ptr<bool> alive = alive_;
    clickId_ = ghost->OnClick().Add([this, alive] {
        if (auto token = alive.lock(); token && *token) Complete(true);
    });

    if (ui::GhostNotificationView* notice = Notice()) {
        notice->Initialize();
        notice->Show(false);
    }
    Walk();
    timer_ = platform::Observables::EveryUpdate().Subscribe([this, alive](const std::int64_t&) {
        auto token = alive.lock();
        if (!token || !*token || paused_) return;
        platform::FrameLoop* loop = platform::FrameLoop::Current();
        // Reached only while not paused. From 30, steps of 0.5 seconds end the visit on the 60th
        // update; without ghost data the time starts at 0 and the first such update ends it.
        remainingTime_ -= loop ? loop->DeltaTime() : 0;
        if (remainingTime_ <= 0) Complete(false);
    });
}

// Reads the points anew for each leg, so one that has disappeared is no longer chosen. The chain
// ends when ghost_ is empty.
void GhostHouseAction::Walk() {
    GhostObject* ghost = ghost_.Get();
    if (!ghost) return;
    std::weak_ptr<bool> alive = alive_;
    // Every arrival sends it on, without end.
    ghost->Move(RandomMovePoint(MovePoints()), [this, alive] {
        if (auto token = alive.lock(); token && *token) Walk();
    });
}

void GhostHouseAction::RemoveGhost() {
    GhostObject* ghost = ghost_.Get();
    // Emptied before the teardown, so an arrival reported during Stop would find no ghost and Walk
    // would not send it on.
    ghost_ = {};
    if (!ghost) return;
    ghost->Stop();
    ghost->OnClick().Remove(clickId_);
    GameObject::Destroy(&ghost->gameObject());
}

void GhostHouseAction::Complete(bool success) {
    if (handShown_) {
        handShown_ = false;
        if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView())
            hand->Hide(false);
    }
    onComplete_.Invoke(success);
    if (analytics_) analytics_->RecordGhost(std::string("complete_success_") + (success ? "True" : "False"));
    if (success && money_ && ghostData_) {
        // The payment takes the ghost's position, so it has to come before RemoveGhost below.
        GhostObject* ghost = ghost_.Get();
        money_->AddMoney(kMoneyPlacement, ghostData_->addMoney,
                         ghost ? ghost->transform().position() : platform::Vector3{}, true);
    }
    if (ui::GhostNotificationView* notice = Notice()) notice->RemoveNotification();
    // The timer's own notification may be the caller: released after it returns.
    if (platform::FrameLoop* loop = platform::FrameLoop::Current()) {
        // Moving the subscription out frees timer_ for a Run started from onCompleted_ below; the
        // posted Dispose then ends the old countdown and not the new one.
        auto finished = std::make_shared<platform::Subscription>(std::move(timer_));
        loop->PostToMainThread([finished] { finished->Dispose(); });
    } else {
        timer_.Dispose();
    }
    RemoveGhost();
    // Last, because a listener may call Run straight away, and Run returns early while ghost_ is
    // still set.
    onCompleted_.OnNext(success);
}

// The countdown skips its updates while paused_ is set: paused with 12 seconds left, the ghost
// comes back with 12. Stop drops the current leg, and Resume has Walk pick a new target.
void GhostHouseAction::Pause() {
    paused_ = true;
    if (GhostObject* ghost = ghost_.Get()) {
        ghost->Stop();
        ghost->gameObject().SetActive(false);
    }
}

void GhostHouseAction::Resume() {
    paused_ = false;
    GhostObject* ghost = ghost_.Get();
    if (!ghost) return;
    ghost->gameObject().SetActive(true);
    Walk();
}

void GhostHouseAction::Focus() {
    ui::GhostNotificationView* notice = Notice();
    auto* feedback = core::UIButtonManager::Instance();
    GhostObject* ghost = ghost_.Get();
    if (!ghost) {
        if (feedback) feedback->OnInvalidClick(notice ? &notice->transform() : nullptr);
        return;
    }
    if (feedback) feedback->OnClick(notice ? &notice->transform() : nullptr);
    if (!focusAvailable_) {
        if (notice) notice->ShowShortTooltip();
        return;
    }
    focusAvailable_ = false;
    // Tells Complete that there is a hand to hide when the visit ends.
    handShown_ = true;
    if (notice) notice->ShowFullTooltip();
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView())
        hand->Activate(&ghost->transform(), true);
    ui::CameraController::FocusOn(ghost->transform().position(), kFocusSeconds);
}

}  // namespace hw::life
