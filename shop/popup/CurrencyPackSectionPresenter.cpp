/*
 * Builds and runs a shop section whose behaviour comes from a Section record of data and
 * callbacks. Initialize creates the free card and the pack cards; after that, clicks lead either
 * to OnFreeItemClicked, which grants, starts the cooldown and refreshes the card, or to
 * OnPurchaseClicked, which runs the grant step and then the section's own follow-up.
 * RefreshFreeItem is the one place that picks between the free and the waiting look and starts the
 * ticker. The builders near the end fill the Section for money, tickets and hard currency, and
 * three small constructors pass it on.
 */
#include "shop/popup/CurrencyPackSectionPresenter.h"

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/economy/MoneyController.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/Observables.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/notifications/NotificationManager.h"
#include "shop/ShopController.h"
#include "shop/ShopSettings.h"
#include "shop/ShopTicketsService.h"
#include "shop/grants/CashPackPurchaseStrategy.h"
#include "shop/grants/EmptyPurchaseStrategy.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/popup/ShopButtonItemView.h"
#include "shop/popup/ShopCards.h"
#include "ui/views/ListenClick.h"

namespace hw::shop {

namespace {

constexpr const char* kFreeMoneyPlacement = "free_money_pack";

std::int32_t ItemCount(const ShopItemPurchaseData& pack) {
    return pack.statItemData.itemCount;
}

std::int32_t BonusLabel(const ShopItemPurchaseData& pack) {
    return pack.bonusLabel;
}

}  // namespace

CurrencyPackSectionPresenter::CurrencyPackSectionPresenter(ShopPopupDependencies dependencies,
                                                           platform::RectTransform* container,
                                                           Section section)
    : ShopSectionPresenter(std::move(dependencies)), parent_(container), section_(std::move(section)) {}

CurrencyPackSectionPresenter::~CurrencyPackSectionPresenter() {
    // Expires the weak pointers held by purchase callbacks still under way, so they return before
    // touching this object.
    alive_.reset();
}

void CurrencyPackSectionPresenter::Initialize() {
    // When the section is off no card is made, so freeItemView_ stays null and packViews_ empty;
    // the other methods allow for that.
    if (!section_.enabled) {
        if (section_.hiddenWhenOff) section_.hiddenWhenOff->SetActive(false);
        Visibility.SetValue(false);
        return;
    }
    if (parent_ == nullptr) return;
    freeItemView_ = &BuildShopFreeCard(*parent_, section_.prefix);
    freeItemView_->Initialize(section_.freePack.icon, section_.freePack.statItemData.itemCount,
                              section_.freePack.label, 0);
    Disposables.Add(ui::ListenClick(freeItemView_->Button, [this] { OnFreeItemClicked(); }));
    RefreshFreeItem();
    for (const ShopItemPurchaseData& pack : section_.packs) {
        ShopButtonItemView& card = BuildShopPackCard(*parent_, section_.prefix);
        // A section without its own amount function shows the pack's itemCount.
        card.Initialize(pack.icon, section_.amount ? section_.amount(pack) : ItemCount(pack), pack.label, 0);
        card.SetNormalView();
        // The pack's bonusLabel decides whether a bonus is shown, and the section's function
        // decides its value: with bonusLabel 20 and a function returning 35 the card shows 35,
        // while with bonusLabel 0 the function is not asked.
        if (pack.bonusLabel > 0) card.SetBonus(section_.bonus ? section_.bonus(pack) : pack.bonusLabel);
        packViews_.push_back(&card);
        ShopButtonItemView* cardRef = &card;
        // The pack is captured by value, so the click keeps its own copy and does not depend on
        // the list being walked here.
        Disposables.Add(
            ui::ListenClick(card.Button, [this, cardRef, pack] { OnPurchaseClicked(*cardRef, pack); }));
    }
}

void CurrencyPackSectionPresenter::UpdateTimerLabel(double secondsLeft) {
    if (freeItemView_ && freeItemView_->Timer)
        freeItemView_->Timer->SetText(ShopSettings::Instance().ShopTimerFormatter().Format(
            platform::TimeSpan::FromSeconds(secondsLeft)));
}

// Brings the free card, the reminder and the ticker in line with the cooldown. It can be called at
// any time, since it drops the previous ticker first and so never leaves two running.
void CurrencyPackSectionPresenter::RefreshFreeItem() {
    timerDisposable_.Clear();
    if (freeItemView_ == nullptr) return;
    double secondsLeft = 0;
    // A section with no cooldown function counts as ready, the same as one whose function returns
    // false.
    if (!section_.remaining || !section_.remaining(secondsLeft)) {
        // The reward can be taken now, so a reminder still pending for it is withdrawn.
        services::Notifications::UnregisterPendingNotification(section_.reminder);
        freeItemView_->SetFreeView();
        return;
    }
    freeItemView_->SetTimerView();
    UpdateTimerLabel(secondsLeft);
    // The old reminder is removed before the new one is set, so repeated refreshes do not pile
    // them up. With 3600 seconds left at 10:00 UTC, the new one is due at 11:00.
    services::Notifications::UnregisterPendingNotification(section_.reminder);
    services::Notifications::RegisterPendingNotification(
        section_.reminder, platform::DeviceClock::Current().UtcNow().AddSeconds(secondsLeft));
    // Each tick asks the cooldown again instead of subtracting a second, so late or skipped ticks
    // cannot make the label drift.
    platform::Observables::Interval(1.0, true)
        .Subscribe([this](std::int64_t) {
            double left = 0;
            if (section_.remaining && section_.remaining(left)) {
                UpdateTimerLabel(left);
                return;
            }
            timerDisposable_.Clear();
            if (freeItemView_) freeItemView_->SetFreeView();
        })
        .AddTo(timerDisposable_);
}

void CurrencyPackSectionPresenter::OnFreeItemClicked() {
    double secondsLeft = 0;
    // The cooldown is asked again here rather than trusting the card's look, so a click during the
    // wait grants nothing.
    if (freeItemView_ == nullptr || (section_.remaining && section_.remaining(secondsLeft))) return;
    if (Dependencies.UIButtonManager && freeItemView_->Button)
        Dependencies.UIButtonManager->OnClick(*freeItemView_->Button);
    // The card's position is passed to the grant as its starting point.
    const platform::Vector3 from = freeItemView_->transform().position();
    if (section_.grantFree) section_.grantFree(section_.freePack.statItemData.itemCount, from);
    // The cooldown must start before the refresh below, which asks it again; in the other order
    // the card would still look free.
    if (section_.collect) section_.collect();
    // The card locks at once, under the click's punch.
    RefreshFreeItem();
}

// Runs one pack's take: the card's click first, then the grant step, then finish, which pays what
// the step leaves to the section and restores the card.
void CurrencyPackSectionPresenter::OnPurchaseClicked(ShopButtonItemView& card,
                                                     const ShopItemPurchaseData& pack) {
    // The card and the presenter can go away separately, so each has its own guard: cardRef for
    // the view, alive for this object.
    platform::WeakRef<ShopButtonItemView> cardRef(&card);
    std::weak_ptr<bool> alive = alive_;
    card.OnClick(Dependencies.UIButtonManager.get(), [this, alive, cardRef, pack] {
        if (alive.expired()) return;
        auto finish = [this, alive, cardRef, pack](bool granted) {
            if (alive.expired()) return;
            ShopButtonItemView* taken = cardRef.Get();
            // If the card is gone the payment still goes ahead, starting from the zero position.
            const platform::Vector3 from = taken ? taken->transform().position() : platform::Vector3{};
            if (granted && section_.afterStep) section_.afterStep(pack, from);
            // Restores the card after a refusal as well as after a grant.
            if (taken) taken->SetNormalView();
        };
        // With no purchase service or no step the take counts as refused: nothing is added and the
        // card returns to normal.
        if (!Dependencies.OfferPurchase || !section_.step) {
            finish(false);
            return;
        }
        Dependencies.OfferPurchase->Take(section_.step, pack.purchaseKey, finish);
    });
}

// Shows the pack cards 0.1 seconds apart and the free card last. With three packs they appear at
// 0, 0.1 and 0.2 seconds from this section's start, and the free card at 0.3.
void CurrencyPackSectionPresenter::AddToSequence(platform::Sequence& sequence) {
    for (ShopButtonItemView* card : packViews_) {
        // The sequence may play after a card is destroyed, so each callback looks its card up
        // again.
        platform::WeakRef<ShopButtonItemView> ref(card);
        sequence.AppendCallback([ref] {
            if (ShopButtonItemView* shown = ref.Get()) shown->OnShow();
        });
        sequence.AppendInterval(0.1f);
    }
    if (freeItemView_) {
        platform::WeakRef<ShopButtonItemView> ref(freeItemView_);
        sequence.AppendCallback([ref] {
            if (ShopButtonItemView* shown = ref.Get()) shown->OnShow();
        });
    }
}

// Stops the ticker but leaves alive_ valid: a take already under way can still finish and pay
// until the presenter is destroyed.
void CurrencyPackSectionPresenter::Dispose() {
    ShopSectionPresenter::Dispose();
    timerDisposable_.Clear();
}

platform::Button* CurrencyPackSectionPresenter::FreeButton() const {
    return freeItemView_ ? freeItemView_->Button : nullptr;
}

// --- the three sections -------------------------------------------------------------------------------

namespace {

using Section = CurrencyPackSectionPresenter::Section;

// Leaves enabled at true and sets no amount, bonus or afterStep, so the cards show the packs' own
// numbers and nothing is added after the step. The callbacks hold shared pointers, which keep the
// controllers alive as long as the section.
Section MoneySection(const ShopPopupDependencies& d, platform::GameObject* sectionRoot) {
    const ShopSettings& settings = ShopSettings::Instance();
    Section s;
    s.hiddenWhenOff = sectionRoot;
    s.freePack = settings.ShopFreeMoneyData;
    s.packs = settings.ShopMoneyData;
    s.prefix = "$";
    std::shared_ptr<ShopController> shop = d.ShopController;
    s.remaining = [shop](double& secondsLeft) {
        // TryGetRemainingTime writes a float while the section works in doubles, hence the local.
        // With no shop controller this gives 0 and false, so the card looks free.
        float left = 0;
        const bool running = shop && shop->TryGetRemainingTime(left);
        secondsLeft = left;
        return running;
    };
    std::shared_ptr<core::MoneyController> money = d.MoneyController;
    s.grantFree = [money](std::int32_t count, platform::Vector3 from) {
        if (money) money->AddMoney(kFreeMoneyPlacement, count, from, false);
    };
    s.collect = [shop] {
        if (shop) shop->CollectFreeMoney();
    };
    s.reminder = services::NotificationId::Shop_FreeCash;
    s.step = d.CashPackPurchaseStrategy;
    return s;
}

Section TicketsSection(const ShopPopupDependencies& d, platform::GameObject* sectionRoot) {
    const ShopSettings& settings = ShopSettings::Instance();
    std::shared_ptr<ShopTicketsService> service = d.ShopTicketsService;
    Section s;
    // A missing ticket service turns the section off, just as a disabled feature does.
    s.enabled = service && service->IsFeatureEnabled();
    s.hiddenWhenOff = sectionRoot;
    s.freePack = settings.ShopFreeAdsSkipTicketsData;
    if (service) s.packs = service->GetTicketsProducts();
    s.prefix = "x";
    // The card and afterStep both use GetTicketsAmount, so the count shown and the count added
    // come from the same source.
    s.amount = [service](const ShopItemPurchaseData& pack) {
        return service ? service->GetTicketsAmount(pack) : ItemCount(pack);
    };
    s.bonus = [service](const ShopItemPurchaseData& pack) {
        return service ? service->GetBonusAmount(pack) : BonusLabel(pack);
    };
    std::shared_ptr<ShopController> shop = d.ShopController;
    s.remaining = [shop](double& secondsLeft) {
        // Set first, so the caller gets a defined value even when there is no shop controller to
        // ask.
        secondsLeft = 0;
        return shop && shop->TryGetRemainingAdsSkipTicketsTime(secondsLeft);
    };
    std::shared_ptr<services::AdsSkipTicketsController> tickets = d.AdsSkipTicketsController;
    s.grantFree = [tickets](std::int32_t count, platform::Vector3 from) {
        if (tickets) tickets->AddTickets(count, from, false);
    };
    s.collect = [shop] {
        if (shop) shop->CollectFreeAdsSkipTickets();
    };
    s.reminder = services::NotificationId::Shop_FreeAdsSkipTickets;
    s.step = d.EmptyPurchaseStrategy;
    // The step itself is not given a count; the tickets bought are added here, once it reports
    // success.
    s.afterStep = [tickets, service](const ShopItemPurchaseData& pack, platform::Vector3 from) {
        if (tickets)
            tickets->AddTickets(service ? service->GetTicketsAmount(pack) : ItemCount(pack), from, false);
    };
    return s;
}

Section HardCurrencySection(const ShopPopupDependencies& d, platform::GameObject* container) {
    const ShopSettings& settings = ShopSettings::Instance();
    Section s;
    // Read once, when the presenter is built; a later change of the setting does not reach this
    // section.
    s.enabled = core::HardCurrencySettings::Instance().IsFeatureEnabled;
    s.hiddenWhenOff = container;
    s.freePack = settings.ShopFreeHardCurrencyData;
    s.packs = settings.ShopHardCurrencyData;
    std::shared_ptr<ShopController> shop = d.ShopController;
    s.remaining = [shop](double& secondsLeft) {
        secondsLeft = 0;
        return shop && shop->TryGetRemainingHardCurrencyTime(secondsLeft);
    };
    std::shared_ptr<core::HardCurrencyController> hardCurrency = d.HardCurrencyController;
    s.grantFree = [hardCurrency](std::int32_t count, platform::Vector3 from) {
        if (hardCurrency) hardCurrency->Add(count, from, false);
    };
    s.collect = [shop] {
        if (shop) shop->CollectFreeHardCurrency();
    };
    s.reminder = services::NotificationId::Shop_FreeHardCurrency;
    s.step = d.EmptyPurchaseStrategy;
    // Adds the pack's itemCount, the same number the card shows, as this section sets no amount
    // function.
    s.afterStep = [hardCurrency](const ShopItemPurchaseData& pack, platform::Vector3 from) {
        if (hardCurrency) hardCurrency->Add(ItemCount(pack), from, false);
    };
    return s;
}

}  // namespace

// The dependencies are copied into the base, not moved, because the section builder reads them in
// the same call and the order in which arguments are evaluated is not fixed. The two constructors
// below do the same.
MoneyItemsPresenter::MoneyItemsPresenter(ShopPopupDependencies dependencies,
                                         platform::RectTransform* container,
                                         platform::GameObject* sectionRoot)
    : CurrencyPackSectionPresenter(dependencies, container, MoneySection(dependencies, sectionRoot)) {}

AdsSkipTicketsItemsPresenter::AdsSkipTicketsItemsPresenter(ShopPopupDependencies dependencies,
                                                           platform::RectTransform* container,
                                                           platform::GameObject* sectionRoot)
    : CurrencyPackSectionPresenter(dependencies, container, TicketsSection(dependencies, sectionRoot)) {}

// Here the container doubles as the object hidden when the feature is off. A null container gives
// a null object, and Initialize checks for both.
HardCurrencyShopPresenter::HardCurrencyShopPresenter(ShopPopupDependencies dependencies,
                                                     platform::RectTransform* container)
    : CurrencyPackSectionPresenter(
          dependencies, container,
          HardCurrencySection(dependencies, container ? &container->gameObject() : nullptr)) {}

}  // namespace hw::shop
