/*
 * Drives the HUD ad offer from hidden button to paid reward. Initialize finds the view and either
 * hides it for good, opens it at once or waits for the unlock. OnUnlocked then subscribes to the
 * cooldown state, the video, the tickets and the remaining time, and the first three lead to
 * OnStateChanged, which picks the look. A tap goes through OnClick to a ticket or a video, and
 * both end in OnAdWatched, which pays and then advances the cycle. The subscriptions capture this,
 * so they must be cleared before the object goes.
 */
#include "shop/offers/AdOfferViewController.h"

#include <string>

#include "core/economy/StatItemsApplier.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "shop/offers/AdOfferCooldownService.h"
#include "shop/offers/AdOfferSettings.h"
#include "shop/offers/AdOfferUnlockController.h"
#include "shop/offers/AdOfferView.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"

namespace hw::shop {

namespace {

ui::GameScreen* GameScreenOf(const std::shared_ptr<ui::ScreenManager>& screens) {
    return screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
}

}  // namespace

AdOfferViewController::AdOfferViewController(std::shared_ptr<ui::ScreenManager> screens,
                                             std::shared_ptr<AdOfferCooldownService> cooldown,
                                             std::shared_ptr<AdOfferUnlockController> unlock,
                                             std::shared_ptr<const AdOfferSettings> settings,
                                             std::shared_ptr<services::RewardVideoController> rewardVideo,
                                             std::shared_ptr<services::AdsSkipTicketsController> tickets,
                                             std::shared_ptr<core::StatItemsApplier> statItems,
                                             std::shared_ptr<core::UIButtonManager> buttons)
    : screens_(std::move(screens)),
      cooldown_(std::move(cooldown)),
      unlock_(std::move(unlock)),
      settings_(std::move(settings)),
      rewardVideo_(std::move(rewardVideo)),
      tickets_(std::move(tickets)),
      statItems_(std::move(statItems)),
      buttons_(std::move(buttons)) {}

AdOfferViewController::~AdOfferViewController() {
    // Expires the token held by a video callback still under way, so a result that comes later is
    // dropped instead of reaching a destroyed controller.
    alive_.reset();
    Dispose();
}

void AdOfferViewController::Dispose() {
    // Ends the tap listener, the wait for the unlock and the state, ad and timer subscriptions
    // together; the button's look and visibility stay as they are.
    disposables_.Clear();
}

void AdOfferViewController::Hide() {
    ui::GameScreen* screen = GameScreenOf(screens_);
    AdOfferView* view = view_.Get();
    if (screen == nullptr || view == nullptr) return;
    // The screen is told to ignore the view as well as the view being hidden; OnUnlocked takes
    // both back.
    screen->AddIgnoreView<AdOfferView>();
    view->Hide(true);
}

void AdOfferViewController::Initialize() {
    ui::GameScreen* screen = GameScreenOf(screens_);
    view_ = platform::WeakRef<AdOfferView>(screen ? screen->GetView<AdOfferView>() : nullptr);
    AdOfferView* view = view_.Get();
    // OnUnlocked and its handlers use cooldown_ without a check of their own and rely on this one.
    if (view == nullptr || !cooldown_ || !unlock_) return;
    // A house with nothing to offer keeps the button away for the whole visit.
    if (!cooldown_->HasOffers()) {
        Hide();
        return;
    }
    disposables_.Add(ui::ListenClick(view->OfferButton, [this] { OnClick(); }));
    // A house that had already opened the offer goes straight on, without first hiding the button.
    if (unlock_->IsUnlocked().Value()) {
        OnUnlocked();
        return;
    }
    Hide();
    // First ends the wait after one true value, so OnUnlocked runs once; a second run would double
    // its subscriptions.
    unlock_->IsUnlocked()
        .AsObservable()
        .Where([](bool unlocked) { return unlocked; })
        .First()
        .Subscribe([this](bool) { OnUnlocked(); })
        .AddTo(disposables_);
}

// With rewards of 100, 200 and 300 for the house, index 1 gives 200, and an index of 5 is clamped
// to the last entry and gives 300. Missing settings or cooldown give 0.
std::int32_t AdOfferViewController::GetRewardMoneyCount() const {
    if (!settings_ || !cooldown_) return 0;
    return settings_->GetRewardForHouse(core::HouseIndexContainer::Instance().HouseIndex(),
                                        cooldown_->CurrentIndex());
}

bool AdOfferViewController::TicketsLeft() const {
    return tickets_ && tickets_->Tickets().Value() > 0;
}

bool AdOfferViewController::VideoReady() const {
    return rewardVideo_ && rewardVideo_->IsRvAvailable().Value();
}

void AdOfferViewController::OnUnlocked() {
    ui::GameScreen* screen = GameScreenOf(screens_);
    AdOfferView* view = view_.Get();
    if (screen == nullptr || view == nullptr) return;
    screen->RemoveIgnoreView<AdOfferView>();
    // While the screen's views are inactive the button is not shown here; only the ignore entry is
    // lifted.
    if (screen->AreViewsActive()) view->Show();
    view->SetOfferAvailableState("$" + std::to_string(GetRewardMoneyCount()));
    cooldown_->State().Subscribe([this](AdOfferState state) { OnStateChanged(state); }).AddTo(disposables_);
    // A change in video or tickets brings no offer state with it, so the current one is read again
    // and the look is chosen from all three.
    auto refresh = [this] { OnStateChanged(cooldown_->State().Value()); };
    if (rewardVideo_)
        rewardVideo_->IsRvAvailable().Subscribe([refresh](bool) { refresh(); }).AddTo(disposables_);
    if (tickets_) tickets_->Tickets().Subscribe([refresh](std::int32_t) { refresh(); }).AddTo(disposables_);
    cooldown_->RemainingTime()
        .Subscribe([this](platform::TimeSpan remaining) {
            AdOfferView* shown = view_.Get();
            // A remaining time of zero is not written, so the last positive text stays until the
            // look changes.
            if (shown && settings_ && remaining > platform::TimeSpan::Zero())
                shown->UpdateTimer(settings_->TimerFormatter().Format(remaining));
        })
        .AddTo(disposables_);
}

void AdOfferViewController::OnStateChanged(AdOfferState state) {
    AdOfferView* view = view_.Get();
    if (view == nullptr) return;
    // The icon follows the tickets in every state, matching OnClick, which spends a ticket before
    // it tries a video.
    view->SetRvState(TicketsLeft());
    // Having no way to pay outranks the cooldown: with no video and 0 tickets even MainCooldown
    // shows the loading look, while 1 ticket in MainCooldown shows the countdown.
    if (!VideoReady() && !TicketsLeft()) {
        view->SetLoadingState();
        return;
    }
    if (state == AdOfferState::Available) {
        view->SetOfferAvailableState("$" + std::to_string(GetRewardMoneyCount()));
    } else {
        view->SetCooldownState();
    }
}

void AdOfferViewController::OnClick() {
    AdOfferView* view = view_.Get();
    if (view == nullptr || !cooldown_) return;
    // Both cooldowns refuse the tap, with feedback on the timer text, before the button is locked
    // or a ticket is spent.
    if (cooldown_->State().Value() != AdOfferState::Available) {
        if (buttons_) buttons_->OnInvalidTimerClick(view->timerText);
        return;
    }
    // Locked until the result is in, so a second tap cannot start another view of the same offer;
    // OnAdWatched or the last line here unlocks it.
    if (view->OfferButton) view->OfferButton->SetInteractable(false);
    if (TicketsLeft()) {
        // A ticket counts as a watched video, so the reward follows in the same call with no wait.
        tickets_->UseTicket(services::AdsSource::AdOffer, view->transform().position(), false);
        OnAdWatched(true);
        return;
    }
    platform::LocalizedString reason;
    if (rewardVideo_ && rewardVideo_->TryGetRewardedVideoAvailability(reason)) {
        std::weak_ptr<bool> alive = alive_;
        // The result may come after this controller is gone, so the callback checks the token
        // before it touches this.
        rewardVideo_->TryShowRewardVideo(kPlacement, [this, alive](bool success) {
            if (!alive.expired()) OnAdWatched(success);
        });
        return;
    }
    // Neither a ticket nor a video could be used, so the tap gets refusal feedback on the button
    // and nothing is paid.
    if (buttons_) buttons_->OnInvalidClick(view->OfferButton ? &view->OfferButton->transform() : nullptr);
    if (view->OfferButton) view->OfferButton->SetInteractable(true);
}

// A failed or broken-off view pays nothing and keeps the cycle where it was; it just makes the
// button usable again.
void AdOfferViewController::OnAdWatched(bool success) {
    AdOfferView* view = view_.Get();
    if (success) {
        // The money of the view just paid for, before the cycle moves on.
        const std::int32_t money = GetRewardMoneyCount();
        // The view may have gone while the video ran; the money is still paid, with a zero
        // position in place of the button's.
        if (statItems_)
            statItems_->ApplyShopItemData(kRewardSource, core::StatItemType::Money, money,
                                          view ? view->transform().position() : platform::Vector3{});
        // Must follow the payment: with rewards of 100 and 200, moving on first from index 0 could
        // pay 200 for the view worth 100.
        if (cooldown_) cooldown_->OnAdWatched();
    }
    if (view && view->OfferButton) view->OfferButton->SetInteractable(true);
}

}  // namespace hw::shop
