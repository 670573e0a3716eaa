#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/economy/IStatItemHandler.h"
#include "core/economy/StatItemsApplier.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "platform/runtime/DeviceClock.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "progression/TrophyRoadController.h"
#include "shop/ShopController.h"
#include "shop/StarterPackOfferController.h"
#include "shop/grants/OfferPurchase.h"
#include "shop/grants/StarterPackPurchaseStrategy.h"
#include "shop/offers/StarterPackPurchaseData.h"
#include "shop/triggers/OfferPopupScenarios.h"

namespace hw::shop {
namespace {

using core::StatItemType;
using core::TrophyRoadUnlockFeatureType;
using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

class MoneyHandler final : public core::IStatItemHandler {
  public:
    StatItemType Type() const override { return StatItemType::Money; }
    void Apply(const core::StatHandlerParameters& parameters) override { paid += parameters.Amount; }
    int paid = 0;
};

StarterPackPurchaseData Pack(const std::string& key, std::int32_t delay, std::int32_t window) {
    StarterPackPurchaseData pack;
    pack.PurchaseKey = key;
    pack.ItemsForDay1 = {{StatItemType::Money, 100}, {StatItemType::Energy, 5}};
    pack.ItemsForDay2 = {{StatItemType::Money, 50}};
    pack.ItemsForDay3 = {{StatItemType::HardCurrency, 10}};
    pack.SecondsToDelayToShow = delay;
    pack.SecondsToPurchase = window;
    pack.SecondsToCollectNewDay = 3600;
    return pack;
}

// Two packs: the first offered at once for a day, the second a minute after the first ran out, for a day.
// The shop controller is there, so the grant step reports to the pack's controller as in the game.
class StarterPackOfferControllerTest : public ::testing::Test {
  protected:
    StarterPackOfferControllerTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        platform::DeviceClock::SetCurrent(clock_);
        auto packs = std::make_shared<StarterPackProductsContainer>();
        packs->StarterPackPurchaseData = {Pack("starter_1", 0, 86400), Pack("starter_2", 60, 86400)};
        StarterPackProductsContainer::SetInstanceForTests(packs);
    }
    ~StarterPackOfferControllerTest() override {
        shop_.reset();
        pack_.reset();
        StarterPackProductsContainer::ResetForTests();
        platform::DeviceClock::SetCurrent(nullptr);
        Preferences::SetCurrent(nullptr);
    }

    // A start of the game: a fresh controller over what is stored.
    void Start() {
        shop_.reset();
        pack_ = std::make_shared<StarterPackOfferController>(
            trophyRoad_, std::make_shared<OfferPurchase>(nullptr),
            std::make_shared<StarterPackPurchaseStrategy>(),
            std::make_shared<core::StatItemsApplier>(
                std::vector<std::shared_ptr<core::IStatItemHandler>>{money_}),
            nullptr, nullptr);
        shop_ = std::make_unique<ShopController>(nullptr, nullptr, pack_);
        pack_->Setup();
    }
    bool Take() {
        bool result = false;
        pack_->PurchaseStarterPack([&result](bool granted) { result = granted; });
        return result;
    }
    std::int32_t StoredDay() const { return StarterPackStorage::LoadCollectData().dayIndex; }

    platform::FrameLoop loop_;
    std::shared_ptr<platform::VirtualDeviceClock> clock_ =
        std::make_shared<platform::VirtualDeviceClock>(DateTime::FromParts(2026, 3, 1, 10, 0, 0));
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::shared_ptr<MoneyHandler> money_ = std::make_shared<MoneyHandler>();
    std::shared_ptr<StarterPackOfferController> pack_;
    std::unique_ptr<ShopController> shop_;
};

TEST_F(StarterPackOfferControllerTest, NothingIsOfferedBeforeTheShopOpens) {
    Start();
    EXPECT_FALSE(pack_->CanBeShown().Value());
    EXPECT_FALSE(Preferences::Current().HasKey(StarterPackStorage::kPurchaseDataKey));
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    EXPECT_TRUE(pack_->CanBeShown().Value());
    EXPECT_TRUE(pack_->CanBePurchased().Value());
    EXPECT_TRUE(pack_->IsNewOffer().Value());
    EXPECT_TRUE(pack_->HasNotification().Value());
    EXPECT_EQ(
        Preferences::Current().GetString(StarterPackStorage::kPurchaseDataKey),
        R"({"isPurchased":false,"isUnlocked":true,"starterPackIndex":0,"unlockFeatureTime":"2026-03-01T10:00:00Z"})");
}

// A take pays nothing at once but makes day 1 collectable; each day pays once, the next only after its
// wait; a restart between days loses no day and pays none twice; after day 3 the offer is over.
TEST_F(StarterPackOfferControllerTest, ATakeMakesTheDaysCollectableOneAfterTheOther) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    Start();
    ASSERT_TRUE(Take());
    EXPECT_EQ(money_->paid, 0);
    EXPECT_TRUE(pack_->IsPurchased());
    EXPECT_EQ(StoredDay(), 0);
    EXPECT_TRUE(pack_->IsRewardReadyToCollect());
    EXPECT_TRUE(pack_->CanBeShown().Value());
    EXPECT_FALSE(pack_->CanBePurchased().Value());
    EXPECT_FALSE(Take());  // taken once is enough

    pack_->CollectButton_OnClick();
    EXPECT_EQ(money_->paid, 100);
    EXPECT_EQ(StoredDay(), 1);
    pack_->CollectButton_OnClick();  // day 2 waits an hour
    EXPECT_EQ(money_->paid, 100);

    clock_->Advance(TimeSpan::FromMinutes(30));
    Start();
    EXPECT_FALSE(pack_->IsRewardReadyToCollect());
    EXPECT_EQ(pack_->CollectDayIndex(), 1);
    clock_->Advance(TimeSpan::FromMinutes(31));
    loop_.RunFor(1.05);
    EXPECT_TRUE(pack_->HasNotification().Value());
    pack_->CollectButton_OnClick();
    EXPECT_EQ(money_->paid, 150);

    clock_->Advance(TimeSpan::FromHours(2));
    Start();
    pack_->CollectButton_OnClick();
    EXPECT_EQ(StoredDay(), 3);
    EXPECT_TRUE(pack_->IsCompleted());
    EXPECT_FALSE(pack_->CanBeShown().Value());
    pack_->CollectButton_OnClick();
    EXPECT_EQ(money_->paid, 150);
}

// A window that runs out untaken starts the next pack after its delay; after the last one nothing is
// offered. A pack that ran out while the game was closed advances once, its delay counted from the start.
TEST_F(StarterPackOfferControllerTest, UntakenWindowsMoveOnToTheNextPackUntilTheLast) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    Start();
    clock_->Advance(TimeSpan::FromSeconds(86400));
    loop_.RunFor(1.05);
    EXPECT_EQ(pack_->GetCurrentOfferIndex(), 1);
    EXPECT_FALSE(pack_->CanBeShown().Value());  // in its delay
    loop_.RunFor(61);
    EXPECT_TRUE(pack_->CanBeShown().Value());

    clock_->Advance(TimeSpan::FromDays(3));
    Start();
    EXPECT_EQ(pack_->GetCurrentOfferIndex(), 1);
    EXPECT_FALSE(pack_->CanBeShown().Value());
    loop_.RunFor(2);
    EXPECT_FALSE(pack_->CanBeShown().Value());
    EXPECT_FALSE(Take());
}

TEST_F(StarterPackOfferControllerTest, TheFullContentsMergeTheDaysByKind) {
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    Start();
    const std::vector<core::StatItemData> items = pack_->GetFullOfferItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].itemType, StatItemType::Money);
    EXPECT_EQ(items[0].itemCount, 150);
    EXPECT_EQ(items[1].itemType, StatItemType::Energy);
    EXPECT_EQ(items[1].itemCount, 5);
    EXPECT_EQ(items[2].itemType, StatItemType::HardCurrency);
    EXPECT_EQ(items[2].itemCount, 10);
}

// The pack's popup is asked for when the shop unlocks during the visit, high while a day is ready (before
// a take the first day counts as ready); a visit that starts with the shop open asks for nothing.
TEST_F(StarterPackOfferControllerTest, TheShopUnlockingDuringAVisitAsksForThePopup) {
    Start();
    std::shared_ptr<ShopController> shop(shop_.release());
    StarterPackPopupScenario scenario(trophyRoad_, shop, nullptr);
    std::vector<PopupRequest> requests;
    auto subscription = scenario.RequestStream().Subscribe([&](const PopupRequest& r) { requests.push_back(r); });
    scenario.Initialize();
    EXPECT_TRUE(requests.empty());
    trophyRoad_->UnlockFeature(TrophyRoadUnlockFeatureType::Shop);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Priority, PopupPriority::High);
    EXPECT_EQ(requests[0].Sender, &scenario);

    StarterPackPopupScenario later(trophyRoad_, shop, nullptr);
    auto laterSubscription = later.RequestStream().Subscribe([&](const PopupRequest& r) { requests.push_back(r); });
    later.Initialize();
    EXPECT_EQ(requests.size(), 1u);
    // Taken meanwhile, the popup is not opened when its turn comes.
    ASSERT_TRUE(Take());
    EXPECT_FALSE(scenario.TryExecuteScenario());
    subscription.Dispose();
    laterSubscription.Dispose();
}

// A record that is no record is logged and reads as the default; a day out of range is clamped.
TEST_F(StarterPackOfferControllerTest, UnreadableRecordsReadAsDefaults) {
    platform::ScopedLogCapture log;
    Preferences::Current().SetString(StarterPackStorage::kPurchaseDataKey, "[1,2");
    Preferences::Current().SetString(StarterPackStorage::kCollectDataKey, R"({"dayIndex":9,"dateTime":"x"})");
    const auto purchase = StarterPackStorage::LoadPurchaseData();
    EXPECT_FALSE(purchase.isUnlocked);
    EXPECT_EQ(purchase.starterPackIndex, 0);
    EXPECT_EQ(StarterPackStorage::LoadCollectData().dayIndex, 3);
    EXPECT_TRUE(log.Contains("holds no record"));
    EXPECT_TRUE(log.Contains("names a day out of 0 to 3"));
}

}  // namespace
}  // namespace hw::shop
