/*
 * Offers energy for a rewarded video or a ticket and rests once the videos reach their cap.
 * Construct loads the saved count and rest end; on a show, ChooseState picks one of four states
 * from the timer, the video's availability and the tickets, and SetState switches on the matching
 * root. Both paying paths end in GiveReward, which adds the energy, starts the rest if due, saves
 * and hides. These steps share videosWatched_ and timer_, and Save writes the two together.
 */
#include "shop/popup/EnergyPopup.h"

#include <string>

#include "core/feedback/UIButtonManager.h"
#include "core/time/TimeProviderRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "progression/EnergyController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "shop/ShopOpening.h"

namespace hw::shop {

using platform::DateTime;
using platform::TimeSpan;

namespace {

DateTime UtcNow() {
    return core::TimeProviderRegistry::Provider()->UtcNow();
}

// Logs and nothing more: the caller returns with the defaults Load has set, and the stored text
// stays until the next Save.
void Refuse(const std::string& what) {
    platform::Log::Warning(std::string("[EnergyPopup] '") + EnergyPopup::kEnergyPopupStateKey + "' " + what +
                           "; it starts over");
}

}  // namespace

void EnergyPopup::Construct(std::shared_ptr<progression::EnergyController> energy,
                            std::shared_ptr<services::RewardVideoController> rewardVideo,
                            std::shared_ptr<services::AdsSkipTicketsController> tickets,
                            std::shared_ptr<core::UIButtonManager> buttons) {
    energy_ = std::move(energy);
    rewardVideo_ = std::move(rewardVideo);
    tickets_ = std::move(tickets);
    buttons_ = std::move(buttons);
    timer_ = std::make_unique<core::Timer>(core::TimeProviderRegistry::Provider());
    // Load needs energy_ for the cap and timer_ for the rest, so it runs last.
    Load();
}

std::int32_t EnergyPopup::MaxVideoRewards() const {
    return energy_ ? energy_->MaxVideoRewards() : 0;
}

// Without a saved state the rest ended a second ago: every video of the cap is there.
void EnergyPopup::Load() {
    videosWatched_ = 0;
    timer_->SetExpiryUtc(UtcNow().AddSeconds(-1));
    const platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kEnergyPopupStateKey)) return;
    const std::string text = prefs.GetString(kEnergyPopupStateKey);
    EnergyPopupState saved;
    std::optional<platform::Json> json = platform::ParseJson(text, kEnergyPopupStateKey);
    if (!json || !json->is_object() || !platform::FromJson(*json, saved)) {
        Refuse("holds '" + text + "', which is no saved state");
        return;
    }
    if (saved.videosWatched < 0) {
        Refuse("counts " + std::to_string(saved.videosWatched) + " videos");
        return;
    }
    // Ticks are checked before a DateTime is built from them; out of range, a default one is used
    // and the next test refuses the state.
    const bool inCalendar =
        saved.cooldownExpiryTicks >= 0 && saved.cooldownExpiryTicks <= DateTime::kMaxTicks;
    const DateTime expiry =
        inCalendar ? DateTime(saved.cooldownExpiryTicks, platform::DateTimeKind::Utc) : DateTime();
    // With adCooldown at 86400, a rest that ends 90000 seconds from now is refused and one that
    // ends in 3600 is kept. A rest already over gives a negative difference and passes.
    if (!inCalendar || expiry - UtcNow() > TimeSpan::FromSeconds(adCooldown)) {
        Refuse("rests until tick " + std::to_string(saved.cooldownExpiryTicks) +
               ", further ahead than its rest");
        return;
    }
    videosWatched_ = saved.videosWatched;
    timer_->SetExpiryUtc(expiry);
    // The rest may have run out since the last save. With a cap of 3, a saved 3 whose rest is over
    // becomes 0, while a saved 2 stays 2.
    if (timer_->IsExpired() && videosWatched_ >= MaxVideoRewards()) videosWatched_ = 0;
}

void EnergyPopup::Save() const {
    platform::Preferences::Current().SetString(
        kEnergyPopupStateKey, platform::Dump(EnergyPopupState{videosWatched_, timer_->ExpiryUtc().Ticks()}));
}

void EnergyPopup::Awake() {
    BasePopup::Awake();
    platform::WeakRef<EnergyPopup> self(this);
    auto wire = [self](platform::Button* button, void (EnergyPopup::*handler)()) {
        if (button)
            button->onClick().AddListener([self, handler] {
                if (EnergyPopup* popup = self.Get()) (popup->*handler)();
            });
    };
    wire(rvButton, &EnergyPopup::OnVideoClicked);
    wire(ticketButton, &EnergyPopup::OnTicketClicked);
    wire(shopButton, &EnergyPopup::OnShopClicked);
    wire(unavailableButton, &EnergyPopup::OnUnavailableClicked);
    wire(closeButton, &EnergyPopup::OnCloseClicked);
}

void EnergyPopup::OnDestroy() {
    // A video can finish after the popup is gone. Its callback holds a weak_ptr to alive_ and
    // returns once that has expired, before it touches any member.
    alive_.reset();
    timerSubscription_.Clear();
    BasePopup::OnDestroy();
}

void EnergyPopup::Show(bool immediately, Callback callback) {
    BasePopup::Show(immediately, std::move(callback));
    ChooseState();
    rewarded_ = false;
}

bool EnergyPopup::CanShowVideo() const {
    platform::LocalizedString reason;
    return rewardVideo_ && rewardVideo_->TryGetRewardedVideoAvailability(reason);
}

void EnergyPopup::ChooseState() {
    // The rest comes first, then a missing video, then a ticket. Reaching the cap is not enough:
    // once the timer has expired, the choice goes on to the other states.
    if (timer_ && videosWatched_ >= MaxVideoRewards() && !timer_->IsExpired()) {
        SetState(PopupStates::Cooldown);
        return;
    }
    if (!CanShowVideo()) {
        SetState(PopupStates::Unavailable);
    } else if (tickets_ && tickets_->Tickets().Value() >= 1) {
        SetState(PopupStates::Ticket);
    } else {
        SetState(PopupStates::Normal);
    }
    if (energyPerRvLabel && energy_)
        energyPerRvLabel->SetText(platform::Format(energyPerRvFormat, energy_->EnergyPerStory()));
}

void EnergyPopup::SetState(PopupStates state) {
    // Drops the old tick before a new one can start, so re-entering Cooldown doesn't stack
    // intervals and the other states have none.
    timerSubscription_.Clear();
    state_ = state;
    const std::pair<platform::GameObject*, PopupStates> roots[] = {
        {normalRvState, PopupStates::Normal},
        {unavailableState, PopupStates::Unavailable},
        {cooldownState, PopupStates::Cooldown},
        {ticketsState, PopupStates::Ticket}};
    for (const auto& [root, rootState] : roots)
        if (root) root->SetActive(rootState == state);
    if (state == PopupStates::Cooldown) {
        platform::Observables::Interval(1.0, true)
            .Subscribe([this](std::int64_t) { RefreshCooldown(); })
            .AddTo(timerSubscription_);
        // Fills the label at once instead of waiting for a tick. If the rest has just ended, this
        // re-enters SetState through ChooseState, so RefreshUsages below goes by state_ and not by
        // the argument.
        RefreshCooldown();
    }
    RefreshUsages();
}

void EnergyPopup::RefreshUsages() {
    const std::int32_t left = MaxVideoRewards() - videosWatched_;
    const bool shown = state_ == PopupStates::Normal && left > 0;
    if (usagesLeftGo) usagesLeftGo->SetActive(shown);
    if (shown && usagesLeft) usagesLeft->SetText(usagesFormat.GetLocalizedString({left}));
}

void EnergyPopup::RefreshCooldown() {
    if (timer_->IsExpired()) {
        videosWatched_ = 0;
        Save();
        ChooseState();
        return;
    }
    if (timerText) timerText->SetText(timerFormatter.Format(timer_->RemainingTime()));
}

void EnergyPopup::GiveReward() {
    const platform::Vector3 from = rvButton ? rvButton->transform().position() : platform::Vector3{};
    if (energy_) energy_->AddEnergy(energy_->EnergyPerStory(), from, false);
    // Set before ChooseState, which would otherwise see an expired timer and not enter the rest.
    // With a cap of 3, the third video makes the count 3 and the rest starts here.
    if (videosWatched_ >= MaxVideoRewards()) timer_->SetRemainingTime(TimeSpan::FromSeconds(adCooldown));
    ChooseState();
    Save();
    // Set before Hide, so whoever reacts to the hiding reads Rewarded() as true.
    rewarded_ = true;
    Hide();
}

void EnergyPopup::OnVideoClicked() {
    if (buttons_ && rvButton) buttons_->OnClick(*rvButton);
    // Availability may have changed since the state was chosen, so it is asked again; passing also
    // means rewardVideo_ is not null for the call below.
    if (!CanShowVideo()) {
        ChooseState();
        SetState(PopupStates::Unavailable);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    const std::string placement = energy_ ? energy_->AdPlacementId() : std::string();
    rewardVideo_->TryShowRewardVideo(placement, [this, alive](bool success) {
        if (alive.expired() || !success) return;
        // Counted before GiveReward, whose cap test has to include this video. Without success the
        // callback has already returned, uncounted and unpaid.
        ++videosWatched_;
        RefreshUsages();
        GiveReward();
    });
}

void EnergyPopup::OnTicketClicked() {
    if (buttons_ && ticketButton) buttons_->OnClick(*ticketButton);
    if (!tickets_ || tickets_->Tickets().Value() < 1) {
        ChooseState();
        return;
    }
    // Spent first, so that ChooseState inside GiveReward picks by the tickets left.
    tickets_->UseTicket(services::AdsSource::EnergyReward,
                        ticketButton ? ticketButton->transform().position() : platform::Vector3{}, false);
    GiveReward();
}

// Leaving for the shop grants nothing: the press that opened this popup ends here.
void EnergyPopup::OnShopClicked() {
    if (buttons_ && shopButton) buttons_->OnClick(*shopButton);
    Hide();
    shop::OpenShopAtSection(popupManager, core::ShopSectionType::Energy);
}

void EnergyPopup::OnUnavailableClicked() {
    if (buttons_ && unavailableButton) buttons_->OnClick(*unavailableButton);
    if (!unavailableButton) return;
    // Ends the running punch, so quick taps don't put two tweens on one scale.
    platform::TweenManager::KillAll(&unavailableButton->transform());
    platform::TransformTweens::PunchScale(unavailableButton->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10, 1);
}

void EnergyPopup::OnCloseClicked() {
    if (buttons_ && closeButton) buttons_->OnClick(*closeButton);
    Hide();
}

}  // namespace hw::shop
