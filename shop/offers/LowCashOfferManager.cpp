/*
 * Decides when the low-cash popup may appear and which tier it shows. Setup restores the tier, the
 * cooldown and the second-chance flag from the preferences; TryShowOffer then checks the
 * condition, the cooldown and any popup already up before starting ShowOfferAsync. The outcome
 * comes back through OnOfferPurchased or OnOfferClosedWithoutPurchase, which set the next cooldown
 * and tier and save them. The popup's lifetime is tracked apart from that outcome, by showing_ and
 * activeHandle_.
 */
#include "shop/offers/LowCashOfferManager.h"

#include <algorithm>
#include <string>

#include "core/time/PackedUtcTicks.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "shop/offers/ILowCashOfferShowCondition.h"
#include "shop/offers/LowCashOfferPopupController.h"
#include "shop/offers/LowCashOffersSettings.h"
#include "ui/popups/IPopupService.h"

namespace hw::shop {

using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

namespace {

DateTime UtcNow() {
    return core::TimeProviderRegistry::Provider()->UtcNow();
}

void Refuse(const std::string& what) {
    platform::Log::Warning("[LowCashOfferManager] " + what + "; the offer starts over");
}

}  // namespace

LowCashOfferManager::LowCashOfferManager(std::shared_ptr<ui::IPopupService> popupService,
                                         std::shared_ptr<ILowCashOfferShowCondition> showCondition)
    : popupService_(std::move(popupService)),
      showCondition_(std::move(showCondition)),
      cooldownTimer_(core::TimeProviderRegistry::Provider()) {
    s_instance = this;
    Publish(this);
}

LowCashOfferManager::~LowCashOfferManager() {
    Dispose();
    // Expires the weak pointers held by a suspended ShowOfferAsync and by the popup's close
    // callback, so neither touches this object after it is gone.
    alive_.reset();
    Withdraw(this);
    // A newer manager may have taken the slot already; it must not be cleared then.
    if (s_instance == this) s_instance = nullptr;
}

const LowCashOffersSettings& LowCashOfferManager::Settings() {
    return LowCashOffersSettings::Instance();
}

void LowCashOfferManager::Setup() {
    LoadState();
    // A second Setup replaces the running check instead of adding another.
    disposables_.Clear();
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) { UpdateCanBeShown(); })
        .AddTo(disposables_);
}

void LowCashOfferManager::Dispose() {
    disposables_.Clear();
}

// Returns to the middle tier with a rest that ends at the current moment. Saving at once writes
// both keys that LoadState requires, so the next load does not start over again.
void LowCashOfferManager::StartOver() {
    currentOfferType_ = OfferType::Mid;
    cooldownTimer_.SetExpiryUtc(UtcNow());
    canBeShown_.SetValue(false);
    SaveInstance();
}

void LowCashOfferManager::LoadState() {
    const Preferences& prefs = Preferences::Current();
    // The timer and the tier only make sense together, so one missing key resets both; this is
    // also the path of a first run, hence no warning.
    if (!prefs.HasKey(kOfferTimerKey) || !prefs.HasKey(kOfferTypeKey)) {
        StartOver();
        return;
    }
    const std::string text = prefs.GetString(kOfferTimerKey);
    std::optional<DateTime> expiry = core::PackedUtcTicks::UnpackDate(text);
    if (!expiry) {
        Refuse(std::string("'") + kOfferTimerKey + "' holds '" + text + "', which is no time");
        StartOver();
        return;
    }
    // The default of -1 lies outside the tiers 0 to 2, so falling back to it ends in the refusal
    // below.
    const std::int32_t type = prefs.GetInt(kOfferTypeKey, -1);
    if (type < static_cast<std::int32_t>(OfferType::Small) ||
        type > static_cast<std::int32_t>(OfferType::Big)) {
        Refuse(std::string("'") + kOfferTypeKey + "' holds " + std::to_string(type) + ", which is no tier");
        StartOver();
        return;
    }
    // No answer rests the offer longer than the longer of the two cooldowns.
    const TimeSpan longest = std::max(TimeSpan::FromHours(Settings().PurchaseCooldownHours),
                                      TimeSpan::FromMinutes(Settings().CloseCooldownMinutes));
    // Guards against an expiry that would block the offer for too long, for instance after the
    // clock was moved back. With cooldowns of 24 hours and 30 minutes, an expiry 25 hours ahead is
    // refused and one 3 hours ahead is kept. An expiry in the past gives a negative span and
    // passes.
    if (*expiry - UtcNow() > longest) {
        Refuse(std::string("'") + kOfferTimerKey + "' ends " + expiry->ToIsoString() +
               ", further ahead than a cooldown");
        StartOver();
        return;
    }
    currentOfferType_ = static_cast<OfferType>(type);
    cooldownTimer_.SetExpiryUtc(*expiry);
    // This key is optional: without it the flag keeps its current value and the rest of the state
    // still counts.
    if (prefs.HasKey(kOfferInSecondChanceKey))
        canBeShown_.SetValue(prefs.GetInt(kOfferInSecondChanceKey) == 1);
}

void LowCashOfferManager::SaveState(DateTime expiryUtc, OfferType offerType) {
    Preferences& prefs = Preferences::Current();
    prefs.SetString(kOfferTimerKey, core::PackedUtcTicks::Pack(expiryUtc));
    prefs.SetInt(kOfferTypeKey, static_cast<std::int32_t>(offerType));
}

void LowCashOfferManager::SaveInstance() const {
    SaveState(cooldownTimer_.ExpiryUtc(), currentOfferType_);
    Preferences::Current().SetInt(kOfferInSecondChanceKey, canBeShown_.Value() ? 1 : 0);
}

// The second chance ends with its cooldown; the next load repeats this check.
void LowCashOfferManager::UpdateCanBeShown() {
    if (canBeShown_.Value() && cooldownTimer_.IsExpired()) canBeShown_.SetValue(false);
}

const LowCashOfferData* LowCashOfferManager::GetCurrentOfferData() const {
    const LowCashOffersSettings& settings = Settings();
    const LowCashOfferData* data = nullptr;
    switch (currentOfferType_) {
        case OfferType::Small:
            data = &settings.SmallOfferData;
            break;
        case OfferType::Mid:
            data = &settings.MidOfferData;
            break;
        case OfferType::Big:
            data = &settings.BigOfferData;
            break;
    }
    // A tier that the settings do not offer reads as no data, which makes TryShowOffer log an
    // error and return false.
    return data && LowCashOffersSettings::IsOffered(*data) ? data : nullptr;
}

LowCashOfferManager::OfferType LowCashOfferManager::GetNextOfferType(const LowCashOfferData& data) {
    // Compares addresses, not contents: the argument has to be the settings' own SmallOfferData
    // object, since a copy of it would yield Big.
    return &data == &Settings().SmallOfferData ? OfferType::Mid : OfferType::Big;
}

bool LowCashOfferManager::TryShowOffer() {
    if (showCondition_ && !showCondition_->CanShow()) return false;
    if (!cooldownTimer_.IsExpired()) return false;
    // showing_ covers the time before the popup service has delivered a handle; the handle covers
    // the popup while it is open.
    if (showing_ || (activeHandle_ && !activeHandle_->IsClosed())) return false;
    const LowCashOfferData* data = GetCurrentOfferData();
    if (data == nullptr) {
        platform::Log::Error(platform::Format("No offer data found for type: {0}",
                                              static_cast<std::int32_t>(currentOfferType_)));
        return false;
    }
    if (!popupService_) return false;
    // Set before the task starts: if the task finished within the call, setting it afterwards
    // would overwrite the reset and block later offers.
    showing_ = true;
    ShowOfferAsync(*data).Forget();
    return true;
}

// Takes the data by value so that the coroutine keeps its own copy across suspensions. Without a
// handle or a matching controller it goes straight to the reset, and the offer can be tried again.
platform::Task<> LowCashOfferManager::ShowOfferAsync(LowCashOfferData data) {
    std::weak_ptr<bool> alive = alive_;
    ui::IPopupService::HandlePtr handle = co_await popupService_->ShowAsync(ui::PopupId::LowCashOffer);
    // The manager may have been destroyed during the wait, so this check comes before any member
    // is used.
    if (alive.expired()) co_return;
    activeHandle_ = handle;
    if (handle) {
        if (auto controller = handle->GetController<LowCashOfferPopupController>()) {
            controller->Setup(data, [this, alive] {
                if (!alive.expired()) OnOfferClosedWithoutPurchase();
            });
            co_await handle->WaitUntilClosedAsync();
            if (alive.expired()) co_return;
        }
    }
    ResetPopupState();
}

void LowCashOfferManager::ResetPopupState() {
    activeHandle_.reset();
    showing_ = false;
}

// Moves one tier up and stops at Big: Small becomes Mid, while Mid and Big both lead to Big. The
// new rest is counted from now and replaces what was left of the old one.
void LowCashOfferManager::OnOfferPurchased() {
    canBeShown_.SetValue(false);
    cooldownTimer_.SetRemainingTime(TimeSpan::FromHours(Settings().PurchaseCooldownHours));
    if (currentOfferType_ == OfferType::Small) {
        currentOfferType_ = OfferType::Mid;
    } else {
        currentOfferType_ = OfferType::Big;
    }
    SaveInstance();
}

// Moves one tier down and stops at Small. Starting at Mid, a take leads to Big, a close then back
// to Mid and another close to Small. The flag set here stays true until the one-second check finds
// the cooldown expired.
void LowCashOfferManager::OnOfferClosedWithoutPurchase() {
    cooldownTimer_.SetRemainingTime(TimeSpan::FromMinutes(Settings().CloseCooldownMinutes));
    canBeShown_.SetValue(true);
    if (currentOfferType_ == OfferType::Big) {
        currentOfferType_ = OfferType::Mid;
    } else {
        currentOfferType_ = OfferType::Small;
    }
    // Comes last because it writes the expiry, tier and flag as they stand at this point.
    SaveInstance();
}

}  // namespace hw::shop
