/*
 * Decides when an interstitial may run and carries one run from start to end. Subscriptions and a
 * one-second tick feed Refresh, which publishes readiness from the cooldown, the gates and the
 * cap. Run asks through the popup, ShowAdvert hands over to the SDK, and the SDK's hidden or
 * failed event leads to Finish, which pays, restores the HUD and reports completion. The running
 * flag ties these steps together, so late events and answers outside a run are ignored.
 */
#include "life/hudflow/GameIntersService.h"

#include <utility>

#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/house/IRentVisit.h"
#include "life/hudflow/GameIntersPopup.h"
#include "life/hudflow/IInterstitialDisplayGateAggregate.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Observables.h"
#include "platform/sdk/AdsSdk.h"
#include "services/ads/AdBlockerController.h"
#include "services/ads/GameIntersSettings.h"
#include "services/ads/RewardVideoController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"

namespace hw::life {

using platform::Observables;
using services::GameIntersSettings;

namespace {

// Without a current frame loop the time is 0.
double Now() {
    const platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->Time() : 0.0;
}

// The SDK's events may concern other ad units, which must not end a run of this service.
bool IsOurs(const platform::AdInfo& info) {
    return info.adUnitId == GameIntersService::kInterstitialUnitId;
}

}  // namespace

GameIntersService::GameIntersService(std::shared_ptr<services::AdBlockerController> adBlocker,
                                     std::shared_ptr<services::RewardVideoController> rewardVideo,
                                     std::shared_ptr<IInterstitialDisplayGateAggregate> gates,
                                     std::shared_ptr<ui::ScreenManager> screens)
    : adBlocker_(std::move(adBlocker)),
      rewardVideo_(std::move(rewardVideo)),
      gates_(std::move(gates)),
      screens_(std::move(screens)) {}

// The SDK handlers capture this and the SDK is a shared instance, so they have to be removed
// before the service goes away.
GameIntersService::~GameIntersService() {
    subscriptions_.Dispose();
    platform::AdsSdk& sdk = platform::AdsSdk::Instance();
    sdk.onInterstitialHidden.Remove(hiddenId_);
    sdk.onInterstitialDisplayFailed.Remove(failedId_);
}

void GameIntersService::Initialize() {
    // A second call would register the handlers and subscriptions twice.
    if (initialized_) return;
    initialized_ = true;
    const GameIntersSettings& settings = GameIntersSettings::Instance();
    platform::AdsSdk& sdk = platform::AdsSdk::Instance();
    hiddenId_ = sdk.onInterstitialHidden.Add([this](const platform::AdInfo& info) {
        if (IsOurs(info) && running_) Finish(true);
    });
    failedId_ = sdk.onInterstitialDisplayFailed.Add([this](const platform::AdInfo& info) {
        if (IsOurs(info) && running_) Finish(false);
    });
    sdk.LoadInterstitial(kInterstitialUnitId);

    // A new house starts its own first cooldown.
    core::HouseIndexContainer::Instance()
        .HouseIndexReactive()
        .Subscribe([this, first = settings.firstCooldownSeconds](int) { RestartCooldown(first); })
        .AddTo(subscriptions_);
    // No advert right after a rewarded video.
    if (rewardVideo_) {
        // The cooldown counts from the moment the rewarded video appears; its end changes nothing.
        rewardVideo_->IsRvShowing()
            .Subscribe([this, cooldown = settings.cooldownSeconds](bool showing) {
                if (showing) RestartCooldown(cooldown);
            })
            .AddTo(subscriptions_);
    }
    if (adBlocker_) adBlocker_->IsPurchased().Subscribe([this](bool) { Refresh(); }).AddTo(subscriptions_);
    if (gates_) gates_->IsAnyGateBlocking().Subscribe([this](bool) { Refresh(); }).AddTo(subscriptions_);
    // Nothing signals that the cooldown has run out, so it is polled; readiness can follow about a
    // second late.
    Observables::Interval(1.0).Subscribe([this](std::int64_t) { Refresh(); }).AddTo(subscriptions_);
    Refresh();
}

bool GameIntersService::MayShowAdverts() const {
    if (adBlocker_ && adBlocker_->IsPurchased().Value()) return false;
    if (core::IRentVisit::IsActive()) return false;
    if (gates_ && gates_->IsAnyGateBlocking().Value()) return false;
    // The index counts from 0 and the setting from 1: index 2 is house 3, which passes when the
    // start house is 3.
    const int houseNumber = core::HouseIndexContainer::Instance().HouseIndex() + 1;
    return houseNumber >= GameIntersSettings::Instance().HouseStartIndex().Value();
}

bool GameIntersService::IsCapReached() const {
    const int houseNumber = core::HouseIndexContainer::Instance().HouseIndex() + 1;
    // Only the start house is capped. With start house 3 and a cap of 2, the third advert is
    // refused in house 3, while house 4 has no limit.
    return houseNumber == GameIntersSettings::Instance().HouseStartIndex().Value() &&
           shownInCappedHouse_ >= GameIntersSettings::Instance().firstHouseRunCap;
}

void GameIntersService::RestartCooldown(double seconds) {
    // Replaces the old end instead of adding to it: 30 seconds set at time 40 end at 70, whatever
    // the end was before.
    cooldownEnd_ = Now() + seconds;
    Refresh();
}

void GameIntersService::Refresh() {
    isReady_.SetValue(!running_ && Now() >= cooldownEnd_ && MayShowAdverts() && !IsCapReached());
}

void GameIntersService::Run(std::function<void()> onComplete) {
    platform::AdsSdk& sdk = platform::AdsSdk::Instance();
    // A call during a run is dropped, and its onComplete is neither kept nor called.
    if (running_) return;
    // Checked again because readiness may be up to a tick old and says nothing about whether the
    // SDK has loaded an advert.
    if (!MayShowAdverts() || IsCapReached() || !sdk.IsInterstitialReady(kInterstitialUnitId)) {
        sdk.LoadInterstitial(kInterstitialUnitId);
        // Done before completing, so a positive cooldown has already cleared the ready flag when
        // the caller picks its next service.
        RestartCooldown(GameIntersSettings::Instance().cooldownSeconds);
        if (onComplete) onComplete();
        return;
    }
    running_ = true;
    onComplete_ = std::move(onComplete);
    isReady_.SetValue(false);
    if (ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr)
        screen->HideViews(true);
    // The popup announces the advert and its reward; without one the advert plays at once.
    ui::PopupManager* popups = ui::PopupManager::Instance();
    GameIntersPopup* popup = popups ? popups->ShowPopup<GameIntersPopup>() : nullptr;
    if (!popup) {
        ShowAdvert();
        return;
    }
    popup->SetAnswer([this](bool watch) {
        // The run may have ended by the time the answer comes.
        if (!running_) return;
        if (watch) {
            ShowAdvert();
        } else {
            Finish(false);
        }
    });
}

void GameIntersService::ShowAdvert() {
    const int houseNumber = core::HouseIndexContainer::Instance().HouseIndex() + 1;
    // Counted when the advert is requested, not when the SDK reports its end.
    if (houseNumber == GameIntersSettings::Instance().HouseStartIndex().Value()) ++shownInCappedHouse_;
    platform::AdsSdk::Instance().ShowInterstitial(kInterstitialUnitId,
                                                  GameIntersSettings::Instance().placement);
}

void GameIntersService::Finish(bool watched) {
    // Cleared first, because the Refresh inside RestartCooldown reports not ready while a run is
    // on.
    running_ = false;
    const std::int32_t reward = GameIntersSettings::Instance().rewardMoney;
    // Money needs all three: a watched advert, a live controller and a reward above 0.
    if (core::MoneyController* money = core::MoneyController::Instance(); watched && money && reward > 0)
        money->AddMoney(kRewardPlacement, reward, {}, false);
    if (ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr)
        screen->ShowViews(false, true);
    platform::AdsSdk::Instance().LoadInterstitial(kInterstitialUnitId);
    RestartCooldown(GameIntersSettings::Instance().cooldownSeconds);
    // Comes last, with the member emptied first, so the callback may start a new run that stores
    // its own completion.
    if (auto callback = std::exchange(onComplete_, nullptr)) callback();
}

}  // namespace hw::life
