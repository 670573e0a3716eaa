/*
 * Follows a house's gift offer from the shop settings through its popup to the payment. The
 * fixture builds the real offer and shop controllers over in-memory preferences, a virtual clock
 * and two offers, and a popup with just the labels and the button it fills. A click on that button
 * goes to the offer controller, on to the gift strategy and its stat item applier, and ends in
 * MoneyHandler, whose total the tests read. The last test reaches the same offer through the promo
 * handlers. An offer index is one less than its house index throughout.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/economy/IStatItemHandler.h"
#include "core/economy/StatItemsApplier.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizationSettings.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "progression/TrophyRoadController.h"
#include "shop/OfferController.h"
#include "shop/OfferPurchaseData.h"
#include "shop/ShopController.h"
#include "shop/ShopSettings.h"
#include "shop/grants/HouseGiftPurchaseStrategy.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/offers/LocationPackPopup.h"
#include "shop/promo/PromoHandlers.h"

namespace hw::shop {
namespace {

using core::StatItemType;
using platform::DateTime;
using platform::Preferences;

class MoneyHandler final : public core::IStatItemHandler {
  public:
    StatItemType Type() const override { return StatItemType::Money; }
    // Adds up instead of overwriting, so a gift paid twice would read 6000 and not 3000.
    void Apply(const core::StatHandlerParameters& parameters) override { paid += parameters.Amount; }
    int paid = 0;
};

ShopUnlockOffer Offer(const std::string& key, std::int32_t money) {
    ShopUnlockOffer offer;
    offer.OfferPurchaseData.PurchaseKey = key;
    offer.OfferPurchaseData.Items = {{StatItemType::Money, money}};
    // In seconds: the offer waits one minute and can then be taken for an hour.
    offer.OfferPurchaseData.SecondsToDelayToShow = 60;
    offer.OfferPurchaseData.SecondsToPurchase = 3600;
    return offer;
}

// Two houses after the first have an unlock offer; the popup is a bare one with the labels it fills.
class LocationPackTest : public ::testing::Test {
  protected:
    // The trophy road, money handler and gift strategy already exist here, made by their member
    // initialisers. The offer and shop controllers are made in the body, once the preferences,
    // clock and settings are in place.
    LocationPackTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(clock_);
        platform::LocalizationSettings::Instance().SetSelectedLocale("en");
        core::HouseIndexContainer::ResetForTests();
        auto settings = std::make_shared<ShopSettings>();
        settings->ShopUnlockOffersData = {Offer("house_gift_1", 1500), Offer("house_gift_2", 3000)};
        ShopSettings::SetInstanceForTests(settings);
        // The offers wait for the shop feature; without this none would become active.
        trophyRoad_->UnlockFeature(core::TrophyRoadUnlockFeatureType::Shop);
        offers_ = std::make_shared<OfferController>(trophyRoad_, std::make_shared<OfferPurchase>(nullptr),
                                                    houseGift_);
        // Not used directly by the tests, but it links the gift strategy to the offer controller,
        // and the take needs that link.
        shop_ = std::make_unique<ShopController>(offers_, nullptr, nullptr);
        // Filled in before it wakes, as the builder does.
        platform::GameObject& root = platform::UiFactory::CreateNode("LocationPackPopup").gameObject();
        root.SetActive(false);
        popup_ = &root.AddComponent<LocationPackPopup>();
        popup_->descriptionLabel = &Child(root, "Description").AddComponent<platform::Text>();
        popup_->rewardAmountLabel = &Child(root, "Amount").AddComponent<platform::Text>();
        popup_->confirmButton = &Child(root, "Take").AddComponent<platform::Button>();
        popup_->Construct(offers_, nullptr);
        root.SetActive(true);
    }
    ~LocationPackTest() override {
        // The popup holds the offer controller it was constructed with, so it goes first, then the
        // shop controller, then the offers, and last the globals they worked on.
        platform::GameObject::DestroyImmediate(&popup_->gameObject());
        shop_.reset();
        offers_.reset();
        ShopSettings::ResetForTests();
        core::HouseIndexContainer::ResetForTests();
        platform::LocalizationSettings::Instance().Reset();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }
    static platform::GameObject& Child(platform::GameObject& root, const char* name) {
        return platform::UiFactory::CreateNode(name, &root.transform()).gameObject();
    }
    // The player is in `houseIndex` and its offer has waited its delay.
    void EnterHouse(int houseIndex) {
        // The house is set before Setup, which picks the offer from it. The 61.05 seconds cover
        // the delay of 60 with a little to spare.
        core::HouseIndexContainer::Instance().SetHouseIndex(houseIndex);
        offers_->Setup();
        loop_.RunFor(61.05);
    }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_ =
        std::make_shared<platform::VirtualDeviceClock>(DateTime::FromParts(2026, 3, 1, 10, 15, 0));
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    // Must stay declared before houseGift_, whose initialiser puts this handler into its applier.
    std::shared_ptr<MoneyHandler> money_ = std::make_shared<MoneyHandler>();
    std::shared_ptr<HouseGiftPurchaseStrategy> houseGift_ =
        std::make_shared<HouseGiftPurchaseStrategy>(std::make_shared<core::StatItemsApplier>(
            std::vector<std::shared_ptr<core::IStatItemHandler>>{money_}));
    std::shared_ptr<OfferController> offers_;
    std::unique_ptr<ShopController> shop_;
    // Not owned: the popup belongs to its game object, and the destructor destroys that object.
    LocationPackPopup* popup_ = nullptr;
};

// Offer index 1 belongs to house index 2: the description counts houses from 1.
TEST_F(LocationPackTest, ThePopupNamesTheHouseAndTheFirstItem) {
    popup_->Setup(OfferController::GetOfferData(1), 2);
    // House index 2 is named as house 3, and the amount below is the money of offer 1.
    EXPECT_EQ(popup_->descriptionLabel->text(), "Settle into house 3 with a gift of money, gems and energy");
    EXPECT_EQ(popup_->rewardAmountLabel->text(), "3000");

    // An offer without items leaves the amount label as it was, so 3000 from the previous call is
    // still shown.
    OfferPurchaseData empty;
    popup_->Setup(&empty, 1);
    EXPECT_EQ(popup_->rewardAmountLabel->text(), "3000");
}

// A take with no active offer fails: the popup stays, its take button can be pressed again.
TEST_F(LocationPackTest, AFailedTakeLeavesThePopupReady) {
    // The first house has no offer, so none becomes active even though the popup below is filled
    // with the data of offer 0.
    EnterHouse(0);
    platform::ScopedLogCapture log;
    popup_->Setup(OfferController::GetOfferData(0), 1);
    popup_->confirmButton->onClick().Invoke();
    EXPECT_TRUE(log.ContainsExactly("[OfferController] PurchaseOffer called with null active offer data."));
    // The button has to be usable after the failure, or the player could not try again.
    EXPECT_TRUE(popup_->confirmButton->interactable());
    EXPECT_EQ(money_->paid, 0);
}

// In house index 2 only the third house's offer (offer 1) is available; its popup makes that offer the
// active one and shows it for house index 2; the take pays it and the handler reports it taken.
TEST_F(LocationPackTest, OnlyTheActiveHouseOfferEntersTheCarousel) {
    EnterHouse(2);
    std::vector<std::shared_ptr<IPromoHandler>> handlers;
    // Four handlers for two offers: indices 2 and 3 lie past the configured list and must report
    // unavailable instead of failing.
    for (int index = 0; index < 4; ++index)
        handlers.push_back(MakeLocationPackHandler(offers_, nullptr, index));
    std::vector<bool> available;
    for (auto& handler : handlers) available.push_back(handler->IsAvailable());
    // Offer 0 exists as well, but it belongs to house index 1 and the player is in 2.
    EXPECT_EQ(available, (std::vector<bool>{false, true, false, false}));
    EXPECT_EQ(handlers[1]->Group(), PromoGroup::HouseOffer);

    bool taken = false;
    platform::CompositeDisposable subscriptions;
    handlers[1]->ObservePurchase().Subscribe([&](platform::Unit) { taken = true; }).AddTo(subscriptions);
    // Subscribing alone must not report a purchase; just a later take may set the flag.
    EXPECT_FALSE(taken);
    // No scene popup here: nothing to show, but the offer is selected.
    EXPECT_EQ(handlers[1]->GetPopup(), nullptr);
    EXPECT_EQ(offers_->CurrentOfferIndex(), 1);
    // Stands in for the scene popup, with the values the handler has just selected: offer 1 gives
    // house index 2.
    popup_->Setup(offers_->GetCurrentOffer(), offers_->CurrentOfferIndex() + 1);
    popup_->confirmButton->onClick().Invoke();
    EXPECT_EQ(money_->paid, 3000);
    EXPECT_TRUE(taken);
    // A taken offer drops out of the carousel at once, without another frame.
    EXPECT_FALSE(handlers[1]->IsAvailable());
}

}  // namespace
}  // namespace hw::shop
