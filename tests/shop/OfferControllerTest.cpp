/*
 * Tests the life of a house offer: it starts when the player is in its house and its feature is
 * open, waits a delay, stays open for a window, and ends by being taken or by running out. House
 * index 1 has offer 0, and so on; -1 means no offer. The start time and the completed flag are
 * saved in the preferences as JSON, and that record lets a later controller carry on or refuse an
 * offer that is over. Tests set the house and settings first, then make the controller with
 * MakeController and call Setup; frames and the virtual clock move time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/economy/IStatItemHandler.h"
#include "core/economy/StatItemsApplier.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "shop/OfferController.h"
#include "shop/OfferPurchaseData.h"
#include "shop/ShopController.h"
#include "shop/ShopSettings.h"
#include "shop/grants/HouseGiftPurchaseStrategy.h"
#include "shop/grants/OfferPurchase.h"

namespace hw::shop {
namespace {

using core::StatItemType;
using core::TrophyRoadUnlockFeatureType;
using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

// Counts what each kind was paid.
class CountingHandler final : public core::IStatItemHandler {
  public:
    explicit CountingHandler(StatItemType type) : type_(type) {}
    StatItemType Type() const override { return type_; }
    void Apply(const core::StatHandlerParameters& parameters) override {
        // Payments add up, so a second grant would show as 3000, while placement keeps just the
        // latest one.
        paid += parameters.Amount;
        placement = parameters.Placement;
    }
    int paid = 0;
    std::string placement;

  private:
    StatItemType type_;
};

ShopUnlockOffer Offer(const std::string& key, std::int32_t money, std::int32_t delay, std::int32_t window) {
    ShopUnlockOffer offer;
    offer.OfferPurchaseData.PurchaseKey = key;
    offer.OfferPurchaseData.Items = {{StatItemType::Money, money}};
    offer.OfferPurchaseData.SecondsToDelayToShow = delay;
    offer.OfferPurchaseData.SecondsToPurchase = window;
    return offer;
}

// Two houses after the first have offers: a minute's delay, then an hour to take them.
class OfferControllerTest : public ::testing::Test {
  protected:
    // Nothing here makes the controller: a test first picks its house, settings or stored records,
    // since Setup reads them.
    OfferControllerTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(clock_);
        core::HouseIndexContainer::ResetForTests();
        auto settings = std::make_shared<ShopSettings>();
        settings->ShopUnlockOffersData = {Offer("house_gift_1", 1500, 60, 3600),
                                          Offer("house_gift_2", 3000, 60, 3600)};
        ShopSettings::SetInstanceForTests(settings);
        // The configured offers open with the shop feature; one test below swaps in a different
        // feature to see the offer wait.
        trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    }
    ~OfferControllerTest() override {
        // The shop controller was built over the offer controller, so it goes first; the settings,
        // clock and preferences are taken away last.
        shop_.reset();
        controller_.reset();
        ShopSettings::ResetForTests();
        core::HouseIndexContainer::ResetForTests();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    // As in the game, the grant step reaches the controller through the shop controller.
    std::shared_ptr<OfferController> MakeController() {
        // Drops the shop controller of an earlier run before a new pair is made, so the gift
        // strategy is linked to the new controller. The caller keeps the result in controller_,
        // which Take uses.
        shop_.reset();
        auto controller = std::make_shared<OfferController>(
            trophyRoad_, std::make_shared<OfferPurchase>(nullptr), houseGift_);
        shop_ = std::make_unique<ShopController>(controller, nullptr, nullptr);
        return controller;
    }
    // The answer is written through a reference, and the tests read it right after the call, so
    // PurchaseOffer has to answer before it returns.
    void Take(bool& result) {
        controller_->PurchaseOffer([&result](bool granted) { result = granted; });
    }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_ =
        std::make_shared<platform::VirtualDeviceClock>(DateTime::FromParts(2026, 3, 1, 10, 15, 0));
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    // Must stay declared before houseGift_, whose initialiser puts this handler into its applier.
    std::shared_ptr<CountingHandler> money_ = std::make_shared<CountingHandler>(StatItemType::Money);
    std::shared_ptr<HouseGiftPurchaseStrategy> houseGift_ =
        std::make_shared<HouseGiftPurchaseStrategy>(std::make_shared<core::StatItemsApplier>(
            std::vector<std::shared_ptr<core::IStatItemHandler>>{money_}));
    std::shared_ptr<OfferController> controller_;
    std::unique_ptr<ShopController> shop_;
    platform::CompositeDisposable subscriptions_;
};

TEST_F(OfferControllerTest, TheFirstHouseHasNoOffer) {
    controller_ = MakeController();
    controller_->Setup();
    // The house index is 0 after the reset, and 0 - 1 gives -1, no offer. Nothing is saved for it
    // either.
    EXPECT_EQ(controller_->CurrentOfferIndex(), -1);
    EXPECT_FALSE(controller_->IsAvailableToPurchase().Value());
    EXPECT_FALSE(Preferences::Current().HasKey(OfferController::kOffersDataKey));
}

// The offer waits its delay, then counts its window down; the take pays once, marks the offer over and a
// second take is refused without paying.
TEST_F(OfferControllerTest, TheOfferShowsAfterItsDelayAndGrantsOnce) {
    // House index 1 leads to offer 0, the one worth 1500.
    core::HouseIndexContainer::Instance().SetHouseIndex(1);
    controller_ = MakeController();
    std::vector<double> countdown;
    // Subscribed before Setup, so the first timer updates are not missed.
    controller_->OnTimerUpdated()
        .Subscribe([&](const core::IReadonlyTimer* timer) {
            countdown.push_back(timer->RemainingTime().TotalSeconds());
        })
        .AddTo(subscriptions_);
    controller_->Setup();
    EXPECT_EQ(controller_->CurrentOfferIndex(), 0);
    EXPECT_FALSE(controller_->IsAvailableToPurchase().Value());
    // The record is written as soon as the offer starts, while it is still waiting. Its time is
    // the start of the delay, not of the window, so the delay and the window are both counted from
    // 10:15:00.
    EXPECT_EQ(Preferences::Current().GetString(OfferController::kOffersDataKey),
              R"([{"IsCompleted":false,"startOfferTime":"2026-03-01T10:15:00Z","offerIndex":0}])");
    // Just over the 60 seconds of delay, which leaves about one second of the window used up.
    loop_.RunFor(61.05);
    ASSERT_TRUE(controller_->IsAvailableToPurchase().Value());
    ASSERT_FALSE(countdown.empty());
    // About 3599 seconds should be left; the tolerance covers the timing of the last update.
    EXPECT_NEAR(countdown.back(), 3600 - 1, 1.5);

    bool granted = false;
    Take(granted);
    EXPECT_TRUE(granted);
    EXPECT_EQ(money_->paid, 1500);
    // The placement comes from the gift strategy and differs from the offer's purchase key,
    // "house_gift_1".
    EXPECT_EQ(money_->placement, "house_gift_pack");
    EXPECT_TRUE(controller_->IsPurchased().Value());
    EXPECT_FALSE(controller_->IsAvailableToPurchase().Value());
    // The take changes the flag alone; the start time and the index stay, so a later run still
    // knows the offer.
    EXPECT_EQ(Preferences::Current().GetString(OfferController::kOffersDataKey),
              R"([{"IsCompleted":true,"startOfferTime":"2026-03-01T10:15:00Z","offerIndex":0}])");

    platform::ScopedLogCapture log;
    // The flag is still true from the first take, so it turns false only if the refused take
    // answers too.
    Take(granted);
    EXPECT_FALSE(granted);
    EXPECT_TRUE(log.ContainsExactly("[OfferController] PurchaseOffer called with null active offer data."));
    // The grant step itself refuses an offer that is over.
    EXPECT_FALSE(houseGift_->TryExecute("house_gift_1"));
    EXPECT_EQ(money_->paid, 1500);
}

// The window keeps running while the game is closed: an offer whose window ran out meanwhile is over at
// the next start, the same as a taken one, and is never offered again.
TEST_F(OfferControllerTest, AWindowThatRanOutWhileClosedEndsTheOffer) {
    core::HouseIndexContainer::Instance().SetHouseIndex(1);
    controller_ = MakeController();
    controller_->Setup();
    controller_.reset();
    // The delay of 60 and the window of 3600 end 3660 seconds after the start, so this is one
    // second too late. The second controller learns the start time from the saved record.
    clock_->Advance(TimeSpan::FromSeconds(3661));
    controller_ = MakeController();
    controller_->Setup();
    EXPECT_FALSE(controller_->IsAvailableToPurchase().Value());
    // An offer that ran out reads as purchased too, although nothing was paid, so IsPurchased
    // means over and not necessarily taken.
    EXPECT_TRUE(controller_->IsPurchased().Value());
    EXPECT_TRUE(controller_->IsOfferCompleted(0));
    // Running frames must not bring the ended offer back.
    loop_.RunFor(2);
    EXPECT_FALSE(controller_->IsAvailableToPurchase().Value());
    EXPECT_EQ(money_->paid, 0);
}

// A house past the last configured offer shows nothing and says why; the houses with offers still get
// theirs.
TEST_F(OfferControllerTest, AHousePastTheLastOfferShowsNothingAndSaysWhy) {
    // House index 3 asks for offer 2, but the two configured offers are 0 and 1.
    core::HouseIndexContainer::Instance().SetHouseIndex(3);
    controller_ = MakeController();
    platform::ScopedLogCapture log;
    controller_->Setup();
    EXPECT_TRUE(log.ContainsExactly("[OfferController] Invalid offer index: 2"));
    EXPECT_EQ(controller_->CurrentOfferIndex(), -1);
    EXPECT_EQ(controller_->GetCurrentOffer(), nullptr);
    // Starts as true so that the refusal has to answer with false; a take that stayed silent would
    // fail the check.
    bool granted = true;
    Take(granted);
    EXPECT_FALSE(granted);

    // Moving to another house is enough: the controller follows the change without a second Setup
    // and selects offer 1 at once.
    core::HouseIndexContainer::Instance().SetHouseIndex(2);
    EXPECT_EQ(controller_->CurrentOfferIndex(), 1);
    loop_.RunFor(61.05);
    EXPECT_TRUE(controller_->IsAvailableToPurchase().Value());
}

// An offer starts only once its feature is open, so its window never runs before the player can see it.
TEST_F(OfferControllerTest, TheOfferWaitsForItsFeature) {
    // Works on a copy of the installed settings, so the change takes effect when the copy is
    // installed, before the controller is made.
    auto settings = std::make_shared<ShopSettings>(ShopSettings::Instance());
    // The fixture has opened the shop feature but not this one, so the offer has to wait although
    // the house is right.
    settings->ShopUnlockOffersData[0].UnlockFeaturesTypes = TrophyRoadUnlockFeatureType::Locations;
    ShopSettings::SetInstanceForTests(settings);
    core::HouseIndexContainer::Instance().SetHouseIndex(1);
    controller_ = MakeController();
    controller_->Setup();
    EXPECT_EQ(controller_->CurrentOfferIndex(), -1);
    // Five hours are far more than the 61 minutes of delay and window together. Had the offer
    // started at Setup, it would be over by the time the feature opens.
    clock_->Advance(TimeSpan::FromHours(5));
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Locations);
    // The unlock alone starts the offer, with no frame run, and its delay of 60 seconds begins
    // only now.
    EXPECT_EQ(controller_->CurrentOfferIndex(), 0);
    loop_.RunFor(61.05);
    EXPECT_TRUE(controller_->IsAvailableToPurchase().Value());
}

// Stored text that is no list reads as no offers; a record with no readable start counts as over.
TEST_F(OfferControllerTest, UnreadableRecordsNeverGiveAnOfferTwice) {
    platform::ScopedLogCapture log;
    // Text that cannot be parsed gives an empty list instead of an error.
    Preferences::Current().SetString(OfferController::kOffersDataKey, "{oops");
    EXPECT_TRUE(OfferController::LoadPurchaseData().empty());
    // Now the list is well formed and its one record is marked as not completed, but "soon" is no
    // time, so the delay and the window cannot be worked out from it.
    Preferences::Current().SetString(OfferController::kOffersDataKey,
                                     R"([{"IsCompleted":false,"startOfferTime":"soon","offerIndex":0}])");
    core::HouseIndexContainer::Instance().SetHouseIndex(1);
    controller_ = MakeController();
    controller_->Setup();
    EXPECT_FALSE(controller_->IsAvailableToPurchase().Value());
    // The record counts as over and is not started afresh. Treating it as new would offer again a
    // gift the player may already have had.
    EXPECT_TRUE(controller_->IsOfferCompleted(0));
    EXPECT_TRUE(log.Contains("with no start; it counts as over"));
}

}  // namespace
}  // namespace hw::shop
