/*
 * Runs the ad offer's cycle from a count of used views and two timers, and publishes the resulting
 * state and remaining time. Initialize restores the saved cycle, OnAdWatched advances and saves
 * it, and a one-second tick notices when a rest ends. They all end in UpdateState, which alone
 * sets the published values.
 */
#include "shop/offers/AdOfferCooldownService.h"

#include <string>

#include "core/house/HouseIndexContainer.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "shop/offers/AdOfferSettings.h"

namespace hw::shop {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

namespace {

void Refuse(const std::string& what) {
    platform::Log::Warning("[AdOfferCooldownService] " + what + "; it starts over");
}

}  // namespace

AdOfferCooldownService::AdOfferCooldownService(std::shared_ptr<const AdOfferSettings> settings)
    : settings_(std::move(settings)),
      mainTimer_(core::TimeProviderRegistry::Provider()),
      interimTimer_(core::TimeProviderRegistry::Provider()) {
    // Read once, here: the count stays that of the house at construction. Without settings it
    // stays 0, which means no offers.
    if (settings_)
        maxOffersCount_ = settings_->MaxOffersCount(core::HouseIndexContainer::Instance().HouseIndex());
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) {
            // An available offer does not change with time, only through a view, so the tick has
            // work only during a rest. The state starts as Available, so the tick does not act on
            // an unloaded cycle.
            if (state_.Value() != AdOfferState::Available) UpdateState();
        })
        .AddTo(tick_);
}

AdOfferCooldownService::~AdOfferCooldownService() {
    Dispose();
}

void AdOfferCooldownService::Dispose() {
    // The tick's callback holds a raw this, so the subscription has to end no later than the
    // object.
    tick_.Clear();
}

void AdOfferCooldownService::Initialize() {
    Load();
    // A cycle begun but not used up also starts over if its main rest ended in the meantime. This
    // must follow Load, which fills both the index and the timer.
    if (currentIndex_ > 0 && mainTimer_.IsExpired()) Reset();
    UpdateState();
}

void AdOfferCooldownService::LoadExpiry(core::Timer& timer, const char* key, TimeSpan duration) {
    const Preferences& prefs = Preferences::Current();
    // The smallest date stands for a rest that is over, so a missing or unreadable value leaves
    // the timer expired.
    timer.SetExpiryUtc(DateTime::MinValue());
    if (!prefs.HasKey(key)) return;
    const std::string text = prefs.GetString(key);
    std::optional<DateTime> expiry = DateTime::ParseIso(text);
    if (!expiry) {
        Refuse(std::string("'") + key + "' holds '" + text + "', which is no time");
        return;
    }
    timer.SetExpiryUtc(*expiry);
    // A rest just started has at most its full duration left. With a duration of 4 hours, a stored
    // end 6 hours ahead is dropped, while one 3 hours ahead is kept.
    if (timer.RemainingTime() > duration) {
        Refuse(std::string("'") + key + "' ends " + expiry->ToIsoString() + ", further ahead than its rest");
        timer.SetExpiryUtc(DateTime::MinValue());
    }
}

void AdOfferCooldownService::Load() {
    const Preferences& prefs = Preferences::Current();
    currentIndex_ = prefs.GetInt(kCurrentOfferIndexKey, 0);
    if (currentIndex_ < 0) {
        Refuse(std::string("'") + kCurrentOfferIndexKey + "' holds " + std::to_string(currentIndex_));
        currentIndex_ = 0;
    }
    const TimeSpan main = settings_ ? settings_->MainCooldownDuration() : TimeSpan::Zero();
    const TimeSpan interim = settings_ ? settings_->InterimCooldownDuration() : TimeSpan::Zero();
    LoadExpiry(mainTimer_, kMainCooldownExpiryKey, main);
    LoadExpiry(interimTimer_, kInterimCooldownExpiryKey, interim);
}

// Stores the ends of the rests and not the time left, so they go on running while the game is
// closed.
void AdOfferCooldownService::Save() const {
    Preferences& prefs = Preferences::Current();
    prefs.SetInt(kCurrentOfferIndexKey, currentIndex_);
    prefs.SetString(kMainCooldownExpiryKey,
                    mainTimer_.ExpiryUtc().SpecifyKind(platform::DateTimeKind::Utc).ToIsoString());
    prefs.SetString(kInterimCooldownExpiryKey,
                    interimTimer_.ExpiryUtc().SpecifyKind(platform::DateTimeKind::Utc).ToIsoString());
    prefs.Save();
}

void AdOfferCooldownService::Reset() {
    currentIndex_ = 0;
    mainTimer_.SetRemainingTime(TimeSpan::Zero());
    interimTimer_.SetRemainingTime(TimeSpan::Zero());
}

// In a house without offers nothing is ever available, and nothing starts over.
void AdOfferCooldownService::UpdateState() {
    if (!HasOffers()) {
        state_.SetValue(AdOfferState::MainCooldown);
        remainingTime_.SetValue(TimeSpan::Zero());
        return;
    }
    // All views are used: the main rest holds the offer back until it ends, then the reset lets
    // the code below find the interim timer expired and publish Available.
    if (currentIndex_ >= maxOffersCount_) {
        if (!mainTimer_.IsExpired()) {
            state_.SetValue(AdOfferState::MainCooldown);
            remainingTime_.SetValue(mainTimer_.RemainingTime());
            return;
        }
        Reset();
    }
    if (interimTimer_.IsExpired()) {
        state_.SetValue(AdOfferState::Available);
        remainingTime_.SetValue(TimeSpan::Zero());
    } else {
        state_.SetValue(AdOfferState::InterimCooldown);
        remainingTime_.SetValue(interimTimer_.RemainingTime());
    }
}

// With 3 offers, the first view sets the index to 1 and starts both rests, the second sets it to 2
// and restarts the short one, and the third sets it to 3 and starts none, leaving what remains of
// the main rest.
void AdOfferCooldownService::OnAdWatched() {
    if (!HasOffers() || !settings_) return;
    // Has to be tested before the increment, since index 0 is what marks a cycle's first view.
    if (currentIndex_ == 0) mainTimer_.SetRemainingTime(settings_->MainCooldownDuration());
    ++currentIndex_;
    if (currentIndex_ < maxOffersCount_) interimTimer_.SetRemainingTime(settings_->InterimCooldownDuration());
    Save();
    UpdateState();
}

}  // namespace hw::shop
