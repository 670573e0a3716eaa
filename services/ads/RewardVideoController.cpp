/*
 * Runs the rewarded video cycle: load, show, answer the caller, load again. Setup registers SDK
 * handlers that drive the rest; TryShowRewardVideo stores the caller's callback, and the hidden or
 * display-failed event ends the show through EndShow. The reward event only sets a flag, which is
 * read when the video closes. Failed loads are retried after a delay, guarded by a shared flag
 * that tells a waiting task whether the controller still exists.
 */
#include "services/ads/RewardVideoController.h"

#include <utility>

#include "platform/runtime/Task.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/DeviceInfo.h"

namespace hw::services {

namespace {

// The flag is taken by value, so the waiting task shares its ownership and can read it after the
// controller is destroyed. The reload function captures a raw controller pointer, so it may run
// only after that check.
platform::Task<> ReloadLater(std::shared_ptr<bool> alive, std::function<void()> reload) {
    co_await platform::Delay(RewardVideoController::kReloadDelaySeconds, platform::DelayType::Unscaled);
    if (*alive) reload();
}

// The SDK events carry the ad unit's id, so the handlers filter out events for other units.
bool IsOurs(const platform::AdInfo& info) {
    return info.adUnitId == RewardVideoController::kRewardedUnitId;
}

}  // namespace

// Holds the handler ids that Dispose needs to unregister. Being defined here keeps SDK event
// details out of the header; the unique_ptr needs the full type where it is destroyed, so the
// destructor stays in this file.
struct RewardVideoController::Subscriptions {
    platform::SdkEvent<const platform::AdInfo&>::Id loaded = 0, loadFailed = 0, displayFailed = 0, reward = 0,
                                                    hidden = 0;
};

RewardVideoController::RewardVideoController() {
    s_instance = this;
}

RewardVideoController::~RewardVideoController() {
    Dispose();
    *alive_ = false;
    if (s_instance == this) s_instance = nullptr;
}

void RewardVideoController::Setup() {
    if (setUp_) return;
    setUp_ = true;
    platform::AdsSdk& sdk = platform::AdsSdk::Instance();
    subscriptions_ = std::make_unique<Subscriptions>();
    subscriptions_->loaded = sdk.onRewardedLoaded.Add([this](const platform::AdInfo& info) {
        if (IsOurs(info)) RefreshAvailability();
    });
    subscriptions_->loadFailed = sdk.onRewardedLoadFailed.Add([this](const platform::AdInfo& info) {
        if (IsOurs(info)) OnLoadFailed();
    });
    subscriptions_->displayFailed = sdk.onRewardedDisplayFailed.Add([this](const platform::AdInfo& info) {
        // A display failure ends the show with no reward. The showing check drops events that
        // arrive when no show is running, so one show is answered at most once.
        if (IsOurs(info) && isRvShowing_.Value()) EndShow(false);
    });
    subscriptions_->reward = sdk.onRewardedReceivedReward.Add([this](const platform::AdInfo& info) {
        if (IsOurs(info)) rewardEarned_ = true;
    });
    subscriptions_->hidden = sdk.onRewardedHidden.Add([this](const platform::AdInfo& info) {
        if (IsOurs(info) && isRvShowing_.Value()) EndShow(rewardEarned_);
    });
    RequestLoad();
    // An advert the SDK loaded before (for the game before a restart) brings no load event of its own.
    RefreshAvailability();
}

void RewardVideoController::Dispose() {
    if (!setUp_) return;
    setUp_ = false;
    platform::AdsSdk& sdk = platform::AdsSdk::Instance();
    // Each handler captures this, so it has to be removed before the controller goes away.
    sdk.onRewardedLoaded.Remove(subscriptions_->loaded);
    sdk.onRewardedLoadFailed.Remove(subscriptions_->loadFailed);
    sdk.onRewardedDisplayFailed.Remove(subscriptions_->displayFailed);
    sdk.onRewardedReceivedReward.Remove(subscriptions_->reward);
    sdk.onRewardedHidden.Remove(subscriptions_->hidden);
    subscriptions_.reset();
    // A video still on screen is never answered: its caller belongs to what is being torn down.
    pendingCallback_ = nullptr;
}

bool RewardVideoController::IsLoaded() const {
    return platform::AdsSdk::Instance().IsRewardedReady(kRewardedUnitId);
}

void RewardVideoController::RequestLoad() {
    if (setUp_ && !IsLoaded()) platform::AdsSdk::Instance().LoadRewarded(kRewardedUnitId);
}

void RewardVideoController::RefreshAvailability() {
    isRvAvailable_.SetValue(platform::DeviceInfo::Instance().IsInternetReachable() && IsLoaded());
}

void RewardVideoController::OnLoadFailed() {
    RefreshAvailability();
    // Failures during a wait share one retry. Failures at 0 s and 1 s give a single reload at 2 s;
    // if that one fails at 3 s, the next comes at 5 s.
    if (reloadScheduled_) return;
    reloadScheduled_ = true;
    ReloadLater(alive_, [this] {
        // Cleared before the request, so a failure of the new load can schedule another wait.
        // After Dispose, RequestLoad does nothing because setUp_ is false.
        reloadScheduled_ = false;
        RequestLoad();
    }).Forget();
}

bool RewardVideoController::TryGetRewardedVideoAvailability(platform::LocalizedString& errorMessage) {
    RefreshAvailability();
    // Connection is tested first, so an offline player gets the no-internet reason even when a
    // video is loaded.
    if (!platform::DeviceInfo::Instance().IsInternetReachable()) {
        errorMessage.SetReference(kReasonTable, kNoInternetEntry);
        return false;
    }
    if (!IsLoaded()) {
        errorMessage.SetReference(kReasonTable, kNotReadyEntry);
        RequestLoad();
        return false;
    }
    return true;
}

void RewardVideoController::TryShowRewardVideo(std::string_view placement,
                                               const std::function<void(bool)>& callback) {
    if (isRvShowing_.Value()) return;
    if (!IsLoaded()) {
        RefreshAvailability();
        RequestLoad();
        if (callback) callback(false);
        return;
    }
    // The callback and flags are set before the SDK call, so an event raised during that call
    // already finds the show in progress.
    pendingCallback_ = callback;
    rewardEarned_ = false;
    isRvShowing_.SetValue(true);
    platform::AdsSdk::Instance().ShowRewarded(kRewardedUnitId, std::string(placement));
}

void RewardVideoController::EndShow(bool rewarded) {
    // The callback is moved to a local and the show state reset before it runs, so it may itself
    // start another video. Clearing pendingCallback_ after the call would wipe the callback of
    // that new show.
    std::function<void(bool)> callback = std::move(pendingCallback_);
    pendingCallback_ = nullptr;
    rewardEarned_ = false;
    isRvShowing_.SetValue(false);
    RefreshAvailability();
    RequestLoad();
    if (callback) callback(rewarded);
}

}  // namespace hw::services
