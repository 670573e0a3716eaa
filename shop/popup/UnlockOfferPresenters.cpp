/*
 * Builds the cards of the unlock offer, the starter pack and the premium trophy road and keeps
 * them in step with their controllers. The first two remove and rebuild their card as the
 * controller's streams report availability, a purchase or new data, and they compare data pointers
 * to tell whether a rebuild is due. The third builds its card once and afterwards only switches
 * the availability on its SortableOffer. Callbacks look up the card again when they run, since it
 * may have been replaced or removed in the meantime.
 */
#include "shop/popup/UnlockOfferPresenters.h"

#include "core/feedback/UIButtonManager.h"
#include "core/time/IReadonlyTimer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadController.h"
#include "shop/OfferController.h"
#include "shop/OfferPurchaseData.h"
#include "shop/ShopController.h"
#include "shop/ShopSettings.h"
#include "shop/StarterPackOfferController.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/grants/PremiumTrophyRoadPurchaseStrategy.h"
#include "shop/offers/StarterPackOfferFullPopup.h"
#include "shop/offers/StarterPackPurchaseData.h"
#include "shop/popup/OfferCardView.h"
#include "shop/popup/OfferCards.h"
#include "shop/popup/SingleOfferCardView.h"
#include "shop/popup/SortableOffer.h"
#include "ui/popups/PopupManager.h"

namespace hw::shop {

namespace {

// The bound is exclusive: a timer exactly at the setting does not yet count as ending.
bool IsPreEnd(double secondsLeft) {
    return secondsLeft < ShopSettings::Instance().TimerPreEndedInSecond;
}

void Feedback(const ShopPopupDependencies& dependencies, platform::Button* button) {
    if (dependencies.UIButtonManager && button) dependencies.UIButtonManager->OnClick(*button);
}

}  // namespace

// --- the unlock offer ---------------------------------------------------------------------------------

OfferController* ActiveOfferPresenter::Controller() const {
    return Dependencies.ShopController ? Dependencies.ShopController->GetOfferController().get() : nullptr;
}

// Covers both orders of start: a controller set up later arrives through the static OnInitialized
// stream, one already set up is picked up directly below.
void ActiveOfferPresenter::Initialize() {
    // This subscription has its own container because ReInitialize clears Disposables; kept there,
    // it would be lost with the first controller and later ones would go unnoticed.
    controllerSubscription_.Clear();
    OfferController::OnInitialized()
        .Subscribe([this](OfferController* controller) {
            if (controller) ReInitialize(*controller);
        })
        .AddTo(controllerSubscription_);
    if (OfferController* controller = Controller(); controller && controller->IsSetUp())
        ReInitialize(*controller);
}

// Moves the presenter over to the given controller. The old subscriptions go first, so a second
// call does not leave every event handled twice.
void ActiveOfferPresenter::ReInitialize(OfferController& controller) {
    Disposables.Clear();
    controller.IsAvailableToPurchase()
        .Subscribe([this](bool available) { HandleAvailabilityChange(available); })
        .AddTo(Disposables);
    controller.IsPurchased()
        .Subscribe([this](bool purchased) {
            if (purchased) HandleAvailabilityChange(false);
        })
        .AddTo(Disposables);
    controller.OnOfferUpdated()
        .Subscribe([this](const OfferPurchaseData* data) {
            // An update replaces the card only while the offer can be bought; otherwise new data
            // would bring back a card that HandleAvailabilityChange has removed.
            OfferController* live = Controller();
            if (live && live->IsAvailableToPurchase().Value()) CreateActiveOfferView(data);
        })
        .AddTo(Disposables);
    controller.OnTimerUpdated()
        .Subscribe([this](const core::IReadonlyTimer* timer) { UpdateTimer(timer); })
        .AddTo(Disposables);
    HandleAvailabilityChange(controller.IsAvailableToPurchase().Value());
}

// Brings the card in line with the availability. Unavailable removes it even during a purchase;
// available builds one only if there is no card or the controller now has a different offer.
void ActiveOfferPresenter::HandleAvailabilityChange(bool available) {
    // A repeated "available" during a purchase must not swap the card the player has just pressed.
    if (isPurchasing_ && available) return;
    if (!available) {
        RemoveCard();
        // Forgetting the data along with the card keeps the pointer from outliving what it
        // described.
        activeOfferData_ = nullptr;
        return;
    }
    OfferController* controller = Controller();
    const OfferPurchaseData* current = controller ? controller->GetCurrentOffer() : nullptr;
    if (Card() == nullptr || current != activeOfferData_) CreateActiveOfferView(current);
}

// Replaces the card outright. Null data leaves no card, so callers may pass on a missing current
// offer as it is.
void ActiveOfferPresenter::CreateActiveOfferView(const OfferPurchaseData* data) {
    RemoveCard();
    activeOfferData_ = data;
    if (data == nullptr) return;
    ShopOfferView& card = BuildUnlockOfferCard(Container());
    card.Initialize(data->DescriptionLocalized);
    // The id is set before RegisterCard, so the card can already be told apart when it is
    // registered.
    card.SortableOffer->promoId = data->PromoId;
    RegisterCard(card);
    FillItems(data->Items);
    card.Button->onClick().AddListener([this] { OnPurchaseClicked(); });
    card.SetNormalView();
    // Fills in the time at once; otherwise the new card would show none until the next
    // OnTimerUpdated.
    if (OfferController* controller = Controller(); controller && controller->CurrentOfferTimer())
        UpdateTimer(controller->CurrentOfferTimer());
}

void ActiveOfferPresenter::OnPurchaseClicked() {
    OfferController* controller = Controller();
    // isPurchasing_ blocks a second press while the first purchase is still waiting for its
    // answer.
    if (controller == nullptr || isPurchasing_) return;
    auto* card = static_cast<ShopOfferView*>(Card());
    Feedback(Dependencies, card ? card->Button : nullptr);
    isPurchasing_ = true;
    controller->PurchaseOffer([this](bool success) {
        // The card is read again here because IsPurchased may have fired before this answer and
        // removed it.
        auto* live = static_cast<ShopOfferView*>(Card());
        if (success) {
            if (live) {
                HandlePurchase();
            } else {
                // With no card left to show the taken look, the one-second wait is skipped and the
                // controller's present state is applied directly.
                isPurchasing_ = false;
                OfferController* now = Controller();
                HandleAvailabilityChange(now && now->IsAvailableToPurchase().Value());
            }
            return;
        }
        isPurchasing_ = false;
        if (live) live->SetNormalView();
    });
}

// Shows the taken look with a dead button, then after a second asks the controller again, which
// may have another offer by then.
void ActiveOfferPresenter::HandlePurchase() {
    auto* card = static_cast<ShopOfferView*>(Card());
    if (card) {
        card->SetPurchasedView();
        card->Button->onClick().RemoveAllListeners();
    }
    platform::Observables::Timer(1.0, true)
        .Subscribe([this](platform::Unit) {
            // Must come before HandleAvailabilityChange, which ignores "available" while the flag
            // is set, so the next offer would get no card.
            isPurchasing_ = false;
            OfferController* controller = Controller();
            HandleAvailabilityChange(controller && controller->IsAvailableToPurchase().Value());
        })
        .AddTo(Disposables);
}

void ActiveOfferPresenter::UpdateTimer(const core::IReadonlyTimer* timer) {
    auto* card = static_cast<ShopOfferView*>(Card());
    // An expired timer changes nothing on the card; its removal is left to the availability
    // stream.
    if (card == nullptr || timer == nullptr || timer->IsExpired()) return;
    card->UpdateTimer(*timer, IsPreEnd(timer->RemainingTime().TotalSeconds()));
}

void ActiveOfferPresenter::Dispose() {
    controllerSubscription_.Clear();
    OfferCardPresenter::Dispose();
    activeOfferData_ = nullptr;
}

// --- the starter pack ---------------------------------------------------------------------------------

StarterPackOfferController* StarterPackOfferPresenter::Controller() const {
    return Dependencies.ShopController ? Dependencies.ShopController->GetStarterPackOfferController().get()
                                       : nullptr;
}

// Subscribes to purchase, collection and availability, in that order, and then puts a pack already
// bought but not fully collected straight into its collect state.
void StarterPackOfferPresenter::Initialize() {
    StarterPackOfferController* controller = Controller();
    // A pack that is over before this shop was built never gets a card in it.
    if (controller == nullptr || controller->IsCompleted()) return;
    controller->OnPurchase()
        .Subscribe([this](platform::Unit) {
            if (StarterPackOfferController* live = Controller(); live && live->IsPurchased())
                HandleSuccessfulPurchase();
        })
        .AddTo(Disposables);
    controller->OnCollected()
        .Subscribe([this](platform::Unit) {
            StarterPackOfferController* live = Controller();
            if (live == nullptr) return;
            // Completed is tested before purchased, because a finished pack may still report
            // itself as purchased and would otherwise keep its card.
            if (live->IsCompleted()) {
                RemoveCard();
                currentOfferData_ = nullptr;
            } else if (live->IsPurchased()) {
                HandleSuccessfulPurchase();
            }
        })
        .AddTo(Disposables);
    controller->CanBeShown()
        .Subscribe([this](bool available) { HandleAvailabilityChange(available); })
        .AddTo(Disposables);
    // Going through the same steps again after CanBeShown does no harm: the refresh returns early
    // for unchanged data, and the button's listeners are replaced rather than added to.
    if (controller->IsPurchased() && !controller->IsCompleted()) {
        RefreshStarterPackOfferView();
        HandleSuccessfulPurchase();
    }
}

void StarterPackOfferPresenter::HandleAvailabilityChange(bool available) {
    StarterPackOfferController* controller = Controller();
    if (controller == nullptr) return;
    const bool purchased = controller->IsPurchased();
    const bool completed = controller->IsCompleted();
    // A bought pack stays until it is completed, whatever `available` says: purchased with
    // available false is still shown. An unbought one needs both the reported value and the
    // controller's current one to be true.
    const bool shown = (purchased && !completed) ||
                       (!purchased && available && !completed && controller->CanBeShown().Value());
    if (!shown) {
        RemoveCard();
        currentOfferData_ = nullptr;
        timerSubscription_.Clear();
        return;
    }
    RefreshStarterPackOfferView();
    if (purchased) HandleSuccessfulPurchase();
    // Cleared before subscribing, so repeated calls never leave two countdowns running; a bought
    // pack gets none.
    timerSubscription_.Clear();
    if (!purchased)
        controller->OnTimerUpdate()
            .Subscribe([this](const core::IReadonlyTimer* timer) { UpdateTimer(timer); })
            .AddTo(timerSubscription_);
    if (Dependencies.ShopController) Dependencies.ShopController->SetNewOfferIsShowed();
}

// Rebuilds the card only when it is missing or the controller's pack has changed. A new card
// starts in its normal look, so callers with a bought pack follow up with
// HandleSuccessfulPurchase.
void StarterPackOfferPresenter::RefreshStarterPackOfferView() {
    StarterPackOfferController* controller = Controller();
    const StarterPackPurchaseData* current = controller ? controller->GetCurrentOffer() : nullptr;
    if (Card() != nullptr && current == currentOfferData_) return;
    RemoveCard();
    buttonSubscription_.Clear();
    currentOfferData_ = current;
    if (current == nullptr) return;
    ShopStarterPackView& card = BuildStarterPackCard(Container());
    card.Initialize(current->LocalizedDescription, current->SaleInPercentage);
    card.SortableOffer->promoId = current->PromoId;
    RegisterCard(card);
    card.Button->onClick().AddListener([this] { OnPurchaseClicked(); });
    FillItems(controller->GetFullOfferItems());
    card.SetNormalView();
    UpdateTimer(&controller->PurchaseTimer());
}

void StarterPackOfferPresenter::OnPurchaseClicked() {
    StarterPackOfferController* controller = Controller();
    if (controller == nullptr) return;
    // Tested before Feedback, since ShowPurchasePopup gives its own and the press would otherwise
    // be answered twice.
    if (controller->IsPurchased()) {
        ShowPurchasePopup();
        return;
    }
    auto* card = static_cast<ShopStarterPackView*>(Card());
    Feedback(Dependencies, card ? card->Button : nullptr);
    controller->SetupOpenedStarterPack();
    controller->PurchaseStarterPack([this](bool success) {
        if (success) {
            // Success only opens the popup here; the card's collect look comes from the OnPurchase
            // subscription.
            ShowPurchasePopup();
            return;
        }
        if (auto* live = static_cast<ShopStarterPackView*>(Card())) live->SetNormalView();
    });
}

// Turns the card from buying to collecting. It may run many times for one card: the old listeners
// are removed first, so one press opens the popup once.
void StarterPackOfferPresenter::HandleSuccessfulPurchase() {
    if (auto* card = static_cast<ShopStarterPackView*>(Card())) {
        card->SetCollectView();
        card->Button->onClick().RemoveAllListeners();
        card->Button->onClick().AddListener([this] { ShowPurchasePopup(); });
    }
    timerSubscription_.Clear();
}

void StarterPackOfferPresenter::ShowPurchasePopup() {
    auto* card = static_cast<ShopStarterPackView*>(Card());
    Feedback(Dependencies, card ? card->Button : nullptr);
    if (Dependencies.PopupManager) Dependencies.PopupManager->ShowPopup<StarterPackOfferFullPopup>();
}

// Hours, minutes and seconds of what is left: whole days are not shown.
void StarterPackOfferPresenter::UpdateTimer(const core::IReadonlyTimer* timer) {
    auto* card = static_cast<ShopStarterPackView*>(Card());
    if (card == nullptr || timer == nullptr) return;
    if (timer->IsExpired()) {
        timerSubscription_.Clear();
        return;
    }
    const auto total = static_cast<std::int64_t>(timer->RemainingTime().TotalSeconds());
    // 93784 seconds are 26 hours, 3 minutes and 4 seconds; 26 % 24 leaves 2, and the card reads
    // 02:03:04.
    const std::int64_t hours = (total / 3600) % 24;
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(hours),
                  static_cast<long long>((total / 60) % 60), static_cast<long long>(total % 60));
    // The ending look is judged by the full total, days included: 86405 seconds read 00:00:05 but
    // still count as more than a day.
    card->UpdateTimer(text, IsPreEnd(static_cast<double>(total)));
}

void StarterPackOfferPresenter::Dispose() {
    timerSubscription_.Clear();
    buttonSubscription_.Clear();
    OfferCardPresenter::Dispose();
    currentOfferData_ = nullptr;
}

// --- the premium trophy road --------------------------------------------------------------------------

void TrophyRoadPremiumOfferPresenter::Initialize() {
    TrophyRoadPremiumOfferView& card = BuildTrophyRoadPremiumCard(Container());
    card.SetAvailableState();
    card.SortableOffer->promoId = core::PromoId::TrophyRoad;
    RegisterCard(card);
    const TrophyPremiumAvertData& advert = ShopSettings::Instance().TrophyPremiumAvertData;
    std::vector<core::StatItemData> items;
    // The single reward leads the list, and only if it has a type; the further rewards follow in
    // their own order.
    if (advert.Reward().itemType != core::StatItemType::None) items.push_back(advert.Reward());
    items.insert(items.end(), advert.Rewards().begin(), advert.Rewards().end());
    FillItems(items);
    // The subscription holds the card weakly, so a value arriving after the card is destroyed is
    // ignored.
    platform::WeakRef<TrophyRoadPremiumOfferView> ref(card);
    if (Dependencies.TrophyRoadController) {
        Dependencies.TrophyRoadController->CanBeShown()
            .Subscribe([ref](bool canBeShown) {
                if (TrophyRoadPremiumOfferView* live = ref.Get())
                    live->SortableOffer->SetAvailable(canBeShown);
            })
            .AddTo(Disposables);
    } else {
        // SortableOffer starts out available, so without a controller the card has to be switched
        // off explicitly.
        card.SortableOffer->SetAvailable(false);
    }
    card.Button->onClick().AddListener([this] { OnSelectClicked(); });
}

void TrophyRoadPremiumOfferPresenter::OnSelectClicked() {
    Feedback(Dependencies, Card() ? Card()->Button : nullptr);
    // Without an OfferPurchase the press gives its feedback and nothing more.
    if (Dependencies.OfferPurchase)
        Dependencies.OfferPurchase->Take(Dependencies.PremiumTrophyRoadPurchaseStrategy,
                                         "trophy_road_premium");
}

}  // namespace hw::shop
