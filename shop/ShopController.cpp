/*
 * Keeps a countdown for each free reward and turns them, together with checks that other code
 * registers, into two published counts. Setup reads each saved end into its timer, registers the
 * rewards' own checks, recounts, and then recounts on an interval until Dispose. It also empties
 * the list of checks, so other checks have to be added after it. Timers work in UTC while the
 * saved text holds local ticks; LoadState and SaveTimer do the converting.
 */
#include "shop/ShopController.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/economy/HardCurrencySettings.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "shop/ShopSettings.h"
#include "shop/ShopTicketsService.h"

namespace hw::shop {

using platform::DateTime;
using platform::TimeSpan;

namespace {

// The stored ticks of a local-time instant, or nullopt for text that is no such number.
std::optional<std::int64_t> ParseTicks(const std::string& text) {
    std::int64_t ticks = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, ticks);
    // from_chars stops without an error at the first character it can't use, so the end check is
    // what rejects "12x". It does read a minus sign, so "-5" falls to the range check, whose upper
    // bound keeps the value within what a DateTime can hold.
    if (ec != std::errc() || ptr != end || text.empty() || ticks < 0 || ticks > DateTime::kMaxTicks)
        return std::nullopt;
    return ticks;
}

TimeSpan LocalOffset() {
    return platform::DeviceClock::Current().LocalOffset();
}

// Seconds left on a reward's timer; 0 once it has run out.
double SecondsLeft(const core::Timer& timer) {
    return timer.IsExpired() ? 0.0 : timer.RemainingTime().TotalSeconds();
}

}  // namespace

ShopController::ShopController(std::shared_ptr<OfferController> offerController,
                               std::shared_ptr<ShopTicketsService> shopTicketsService,
                               std::shared_ptr<StarterPackOfferController> starterPackOfferController)
    : offerController_(std::move(offerController)),
      shopTicketsService_(std::move(shopTicketsService)),
      starterPackOfferController_(std::move(starterPackOfferController)),
      freeMoney_{kFreeMoneyKey, core::Timer(core::TimeProviderRegistry::Provider())},
      freeHardCurrency_{kFreeHardCurrencyKey, core::Timer(core::TimeProviderRegistry::Provider())},
      freeAdsSkipTickets_{kFreeAdsSkipTicketsKey, core::Timer(core::TimeProviderRegistry::Provider())} {
    // The newest instance wins; the destructor clears the pointer only if it still names the dying
    // object, so a later controller stays reachable.
    s_instance = this;
}

ShopController::~ShopController() {
    Dispose();
    if (s_instance == this) s_instance = nullptr;
}

TimeSpan ShopController::FreeMoneyDelay() {
    return TimeSpan::FromHours(ShopSettings::Instance().ShopFreeMoneyDelay);
}

TimeSpan ShopController::FreeHardCurrencyDelay() {
    return ShopSettings::Instance().ShopFreeHardCurrencyDelay.TimeSpan();
}

TimeSpan ShopController::FreeAdsSkipTicketsDelay() {
    return ShopSettings::Instance().ShopFreeAdsSkipTicketsDelay.TimeSpan();
}

bool ShopController::IsHardCurrencyEnabled() {
    return core::HardCurrencySettings::Instance().IsFeatureEnabled;
}

bool ShopController::IsTicketsEnabled() const {
    return shopTicketsService_ && shopTicketsService_->IsFeatureEnabled();
}

void ShopController::Setup() {
    notificationsCount_.SetValue(0);
    freeRewardsCount_.SetValue(0);
    LoadState(freeMoney_, FreeMoneyDelay());
    LoadState(freeHardCurrency_, FreeHardCurrencyDelay());
    LoadState(freeAdsSkipTickets_, FreeAdsSkipTicketsDelay());
    wasNewOfferShown_ = platform::Preferences::Current().HasKey(kNewOfferShowedKey);
    // The free rewards' badge checks come first; the sections and offers add theirs after.
    notificationChecks_.clear();
    notificationChecks_.push_back(std::make_shared<const std::function<std::int32_t()>>(
        [this] { return IsFreeMoneyAvailable() ? 1 : 0; }));
    notificationChecks_.push_back(std::make_shared<const std::function<std::int32_t()>>(
        [this] { return IsHardCurrencyEnabled() && IsFreeHardCurrencyAvailable() ? 1 : 0; }));
    notificationChecks_.push_back(std::make_shared<const std::function<std::int32_t()>>(
        [this] { return IsTicketsEnabled() && IsFreeAdsSkipTicketsAvailable() ? 1 : 0; }));
    RefreshNotificationsCount();
    // Dropping the earlier subscription lets Setup run again without leaving two intervals
    // recounting.
    timerDisposable_.Clear();
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) { RefreshNotificationsCount(); })
        .AddTo(timerDisposable_);
}

void ShopController::Dispose() {
    timerDisposable_.Clear();
    notificationChecks_.clear();
}

// A stored end that is no time starts the reward over (ready). An end further ahead than the reward's
// delay (a clock set back, an edited store) is brought back to one delay from now, so a reward never
// waits longer than its delay and is never paid twice for it.
void ShopController::LoadState(FreeReward& reward, TimeSpan delay) {
    platform::Preferences& prefs = platform::Preferences::Current();
    // The earliest time counts as long past, so a missing or unreadable entry leaves the reward
    // ready; a valid entry replaces it below.
    reward.timer.SetExpiryUtc(DateTime::MinValue());
    if (!prefs.HasKey(reward.key)) return;
    const std::string text = prefs.GetString(reward.key);
    std::optional<std::int64_t> ticks = ParseTicks(text);
    if (!ticks) {
        platform::Log::Warning(std::string("[ShopController] '") + reward.key + "' holds '" + text +
                               "', which is no time; the reward is ready again");
        // Removing the bad text makes the next load take the missing-key path, with no second
        // warning.
        prefs.DeleteKey(reward.key);
        return;
    }
    // Undoes SaveTimer's conversion: with an offset of two hours, a saved 12:00 becomes 10:00 UTC.
    const DateTime expiry =
        DateTime(*ticks, platform::DateTimeKind::Local, LocalOffset().Ticks()).ToUniversalTime();
    reward.timer.SetExpiryUtc(expiry);
    // With a 4-hour delay, an end 10 hours ahead is cut to 4, while one 3 hours ahead or already
    // past is kept.
    if (reward.timer.RemainingTime() > delay) {
        platform::Log::Warning(std::string("[ShopController] '") + reward.key + "' ends " +
                               expiry.ToIsoString() +
                               ", further ahead than its delay; the delay counts from now");
        reward.timer.SetRemainingTime(delay);
        // Saving makes the cut last; otherwise a restart could find the same far end and count a
        // full delay again.
        SaveTimer(reward);
    }
}

void ShopController::SaveTimer(const FreeReward& reward) {
    const DateTime local = reward.timer.ExpiryUtc().ToLocalTime(LocalOffset());
    platform::Preferences::Current().SetString(reward.key, std::to_string(local.Ticks()));
}

// Does not ask whether the reward is ready: calling it on a running timer starts the full delay
// over. The timer must be set before the save, which reads its end, and the recount lets the badge
// drop now rather than at the next tick.
void ShopController::Collect(FreeReward& reward, TimeSpan delay) {
    reward.timer.SetRemainingTime(delay);
    SaveTimer(reward);
    RefreshNotificationsCount();
}

void ShopController::CollectFreeMoney() {
    Collect(freeMoney_, FreeMoneyDelay());
}

void ShopController::CollectFreeHardCurrency() {
    Collect(freeHardCurrency_, FreeHardCurrencyDelay());
}

void ShopController::CollectFreeAdsSkipTickets() {
    Collect(freeAdsSkipTickets_, FreeAdsSkipTicketsDelay());
}

bool ShopController::TryGetRemainingTime(float& secondsLeft) const {
    secondsLeft = static_cast<float>(SecondsLeft(freeMoney_.timer));
    return secondsLeft > 0;
}

bool ShopController::TryGetRemainingHardCurrencyTime(double& secondsLeft) const {
    secondsLeft = SecondsLeft(freeHardCurrency_.timer);
    return secondsLeft > 0;
}

bool ShopController::TryGetRemainingAdsSkipTicketsTime(double& secondsLeft) const {
    secondsLeft = SecondsLeft(freeAdsSkipTickets_.timer);
    return secondsLeft > 0;
}

void ShopController::SetNewOfferIsShowed() {
    // Set before the recount so that a check reading WasNewOfferShown sees the new value.
    wasNewOfferShown_ = true;
    platform::Preferences::Current().SetInt(kNewOfferShowedKey, 1);
    RefreshNotificationsCount();
}

void ShopController::AddNotificationCheck(NotificationCheck check) {
    // Checks are compared by pointer, so two separately made pointers to the same logic count
    // twice. An accepted check is called at once by the recount, and whatever it captures must be
    // ready by then.
    if (!check ||
        std::find(notificationChecks_.begin(), notificationChecks_.end(), check) != notificationChecks_.end())
        return;
    notificationChecks_.push_back(std::move(check));
    RefreshNotificationsCount();
}

void ShopController::RemoveNotificationCheck(const NotificationCheck& check) {
    auto it = std::find(notificationChecks_.begin(), notificationChecks_.end(), check);
    if (it == notificationChecks_.end()) return;
    notificationChecks_.erase(it);
    RefreshNotificationsCount();
}

// Each check is held by a copy of its shared pointer while it runs, so one that removes itself is
// not destroyed in mid-call.
void ShopController::RefreshNotificationsCount() {
    std::int32_t count = 0;
    // By index: a check may add or remove checks while it is asked.
    for (std::size_t i = 0; i < notificationChecks_.size(); ++i)
        if (NotificationCheck check = notificationChecks_[i]; check && *check) count += (*check)();
    notificationsCount_.SetValue(count);
    // Asked straight from the timers, so other checks do not enter: with money and tickets ready
    // and an extra check returning 2, the badge gets 4 and this count 2. It lies between 0 and 3.
    freeRewardsCount_.SetValue((IsFreeMoneyAvailable() ? 1 : 0) +
                               (IsHardCurrencyEnabled() && IsFreeHardCurrencyAvailable() ? 1 : 0) +
                               (IsTicketsEnabled() && IsFreeAdsSkipTicketsAvailable() ? 1 : 0));
}

}  // namespace hw::shop
