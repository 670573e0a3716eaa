/*
 * Rations rewarded videos by a stored daily count and tells registered views whether to offer
 * them. Setup refills the count unless the stored reset time is still ahead, arms a timer for the
 * next local midnight and follows video availability, the ticket balance and the job offer.
 * ProcessRv pays with a ticket first, else with a video, whose reward lowers the count. Views must
 * register after Setup, which empties their list.
 */
#include "work/WorkRvController.h"

#include <algorithm>

#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/LocalizedString.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "work/WorkJobOfferController.h"
#include "work/tasks/WorkRvSettings.h"

namespace hw::work {

using platform::DateTime;
using platform::Preferences;

WorkRvController::WorkRvController(std::shared_ptr<services::RewardVideoController> rewardVideo,
                                   std::shared_ptr<services::AdsSkipTicketsController> tickets,
                                   std::shared_ptr<WorkJobOfferController> jobOffer)
    : rewardVideo_(std::move(rewardVideo)), tickets_(std::move(tickets)), jobOffer_(std::move(jobOffer)) {
    instance_ = this;
}

WorkRvController::~WorkRvController() {
    *alive_ = false;
    // The timer and the subscriptions call back into this object, so they end before its members
    // go.
    Dispose();
    if (instance_ == this) instance_ = nullptr;
}

DateTime WorkRvController::LocalNow() const {
    return core::TimeProviderRegistry::Provider()->UtcNow().ToLocalTime(
        platform::DeviceClock::Current().LocalOffset());
}

int WorkRvController::RvsLeftForToday() const {
    return Preferences::Current().GetInt(kRvsLeftKey, 0);
}

// Keeps the stored count and the flag in step. Views are not told here; callers that may have
// registered views refresh them afterwards.
void WorkRvController::SetRvsLeft(int count) {
    Preferences::Current().SetInt(kRvsLeftKey, count);
    canShowWorkRvs_.SetValue(count > 0);
}

void WorkRvController::Setup() {
    auto& prefs = Preferences::Current();
    // MinValue is not later than now, so a missing or unreadable date leads to a refill.
    DateTime resetAt = DateTime::MinValue();
    if (prefs.HasKey(kResetDateKey)) {
        const std::string text = prefs.GetString(kResetDateKey);
        if (auto parsed = DateTime::ParseIso(text, true)) {
            resetAt = *parsed;
        } else {
            platform::Log::Error(std::string("[WorkRvController] unreadable ") + kResetDateKey + ": " + text);
        }
    }
    // Instants compare by their ticks: both sides are the device's local time.
    if (!(resetAt > LocalNow())) SetRvsLeft(WorkRvSettings::Instance().RvCap);
    views_.clear();
    ScheduleMidnightRefill();
    if (rewardVideo_)
        rewardVideo_->IsRvAvailable()
            .Subscribe([this](bool available) { UpdateDependantViews(available, HasTickets()); })
            .AddTo(subscriptions_);
    if (tickets_)
        tickets_->Tickets()
            .Subscribe([this](std::int32_t balance) {
                UpdateDependantViews(IsRvAvailable(), balance > 0);
                UpdateRvFeatureAvailabilityForViews();
            })
            .AddTo(subscriptions_);
    if (jobOffer_)
        jobOffer_->IsPurchased()
            .Skip(1)
            .Subscribe([this](bool) { UpdateRvFeatureAvailabilityForViews(); })
            .AddTo(subscriptions_);
    // The flag starts as true and SetRvsLeft may not have run above, so a stored 0 is carried over
    // here.
    canShowWorkRvs_.SetValue(RvsLeftForToday() > 0);
}

void WorkRvController::Dispose() {
    subscriptions_.Clear();
    midnightTimer_.Dispose();
}

// The timer is armed again after each refill. At 22:30 it waits 5400 seconds, to the start of the
// next day.
void WorkRvController::ScheduleMidnightRefill() {
    midnightTimer_.Dispose();
    const DateTime now = LocalNow();
    const double seconds = (now.Date().AddDays(1) - now).TotalSeconds();
    midnightTimer_ = platform::Observables::Timer(seconds, true).Subscribe([this](platform::Unit) {
        ResetRvsLeft();
        ScheduleMidnightRefill();
    });
}

bool WorkRvController::HasTickets() const {
    return tickets_ && tickets_->Tickets().Value() > 0;
}

bool WorkRvController::IsRvAvailable() const {
    return rewardVideo_ && rewardVideo_->IsRvAvailable().Value();
}

void WorkRvController::ProcessRv(services::AdsSource adsSource, std::function<void()> callback,
                                 std::function<void(const std::string&)> rvUnavailableCallback,
                                 platform::Vector3 sourcePosition, bool isScenePos) {
    if (HasTickets()) {
        tickets_->UseTicket(adsSource, sourcePosition, isScenePos);
        if (callback) callback();
        return;
    }
    // With the cap used up or no video controller, neither callback runs.
    if (!canShowWorkRvs_.Value() || !rewardVideo_) return;
    platform::LocalizedString reason;
    if (!rewardVideo_->TryGetRewardedVideoAvailability(reason)) {
        if (rvUnavailableCallback) rvUnavailableCallback(reason.GetLocalizedString());
        return;
    }
    // The weak pointer expires with this controller, so a video that ends later touches nothing.
    std::weak_ptr<bool> alive = alive_;
    rewardVideo_->TryShowRewardVideo(
        services::AnalyticsString(adsSource), [this, alive, callback = std::move(callback)](bool rewarded) {
            if (alive.expired() || !rewarded) return;
            const int left = std::max(RvsLeftForToday() - 1, 0);
            SetRvsLeft(left);
            // The next midnight is stored so that a Setup later the same day does not refill: a
            // last video on Monday at 15:00 stores Tuesday 00:00.
            if (left == 0) {
                Preferences::Current().SetString(kResetDateKey, LocalNow().Date().AddDays(1).ToIsoString());
                UpdateRvFeatureAvailabilityForViews();
            }
            if (callback) callback();
        });
}

// Views are kept as bare pointers, so a view must unregister before it is destroyed. Null is
// ignored and a repeat is not added twice, though the current state is sent again.
void WorkRvController::RegisterRvDependantView(IWorkRvDependantView* view) {
    if (view == nullptr) return;
    if (std::find(views_.begin(), views_.end(), view) == views_.end()) views_.push_back(view);
    UpdateRvFeatureAvailabilityForViews();
    UpdateDependantViews(IsRvAvailable(), HasTickets());
}

void WorkRvController::UnregisterRvDependantView(IWorkRvDependantView* view) {
    views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void WorkRvController::ResetRvsLeft() {
    SetRvsLeft(WorkRvSettings::Instance().RvCap);
    UpdateRvFeatureAvailabilityForViews();
}

void WorkRvController::ApplyRemoteRvCap(int newCap) {
    WorkRvSettings& settings = WorkRvSettings::Instance();
    newCap = std::max(newCap, 1);
    if (newCap == settings.RvCap) return;
    // Needs the old cap, so it comes before SetRvCap. With a cap of 5 and 2 left, 3 are used: a
    // new cap of 8 leaves 5, a new cap of 2 leaves 0.
    const int used = std::max(settings.RvCap - RvsLeftForToday(), 0);
    settings.SetRvCap(newCap);
    SetRvsLeft(std::clamp(newCap - used, 0, newCap));
    UpdateRvFeatureAvailabilityForViews();
}

// A ticket alone keeps the features on, even with the count at 0. A view must not register or
// unregister from within these calls, as that would change views_ during the loop.
void WorkRvController::UpdateRvFeatureAvailabilityForViews() {
    const bool blocked = RvsLeftForToday() <= 0 && !HasTickets();
    const bool offer = jobOffer_ && jobOffer_->IsPurchased().Value();
    for (IWorkRvDependantView* view : views_) {
        if (blocked)
            view->DisableRvFeatures();
        else
            view->EnableRvFeatures(offer);
    }
}

void WorkRvController::UpdateDependantViews(bool isRvAvailable, bool isRvSkipAvailable) {
    for (IWorkRvDependantView* view : views_) view->SetRvAvailable(isRvAvailable, isRvSkipAvailable);
}

}  // namespace hw::work
