/*
 * Exercises buying clothes against a small catalogue, in-memory preferences and a scripted ad SDK.
 * The ClothesStoreTest constructor resets the process-wide singletons; a test then calls Start to
 * write the balances and build the stores, Buy to push one purchase through the frame loop, and
 * Restart to rebuild the stores from whatever the preferences hold. The stores do not exist until
 * Start has run, so it comes before any use of them. The ClothSettingsTest cases look at
 * catalogues alone and need none of this.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/ClothPurchase.h"
#include "people/clothes/ClothSettings.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AdsSdk.h"
#include "platform/sdk/DeviceInfo.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"

using namespace hw;
using namespace hw::people;
using platform::AdOutcome;
using platform::AdsSdk;
using platform::Preferences;

namespace {

// The numbers go in the order money, videos, hard currency, and a kind fills just the price it
// uses: Item("Crown", SlotBuyType::HardCurrency, 0, 0, 5) costs 5 hard currency and leaves the
// other two at zero.
SlotData Item(std::string name, SlotBuyType kind, std::int32_t money = 0, std::int32_t videos = 0,
              std::int32_t hardCurrency = 0) {
    SlotData slot;
    slot.clothName = std::move(name);
    slot.slotBuyType = kind;
    slot.moneyCost = money;
    slot.rewardVideosCost = videos;
    slot.hardCurrencyCost = hardCurrency;
    return slot;
}

ClothGroupContainer Group(GroupType type, GenderSelectionType gender, std::vector<SlotData> items) {
    ClothGroupContainer group;
    group.GroupType = type;
    group.genderSelectionType = gender;
    group.SlotsData = std::move(items);
    return group;
}

// A small catalogue: a free shirt, a money jacket (300), a two-video cap, a hard-currency crown (5), a
// pre-owned (Purchase) scarf; a women's hair group and a men's one sharing a name.
std::shared_ptr<ClothSettings> Catalogue() {
    auto settings = std::make_shared<ClothSettings>();
    // Group order matters: a lookup without a gender takes the first match, so "Bob" costs 50 from
    // the women's group and not 80. Swapping the two hair groups breaks the lookup test.
    settings->groupsContainers = {
        Group(GroupType::Tops, GenderSelectionType::Both,
              {Item("Shirt", SlotBuyType::None), Item("Jacket", SlotBuyType::Money, 300),
               Item("Scarf", SlotBuyType::Purchase)}),
        Group(GroupType::HeadWear, GenderSelectionType::Both,
              {Item("Cap", SlotBuyType::Rv, 0, 2), Item("Crown", SlotBuyType::HardCurrency, 0, 0, 5)}),
        Group(GroupType::HairTypes, GenderSelectionType::Female,
              {Item("Long", SlotBuyType::None), Item("Bob", SlotBuyType::Money, 50)}),
        Group(GroupType::HairTypes, GenderSelectionType::Male,
              {Item("Short", SlotBuyType::None), Item("Bob", SlotBuyType::Money, 80)}),
    };
    settings->Initialize();
    return settings;
}

class ClothesStoreTest : public ::testing::Test {
  protected:
    // These are process-wide objects, so whatever an earlier test left in them has to go before
    // the stores are built. A video is set to last one second, which the waiting time in Buy
    // relies on.
    ClothesStoreTest() {
        AdsSdk::Instance().Reset();
        AdsSdk::Instance().SetShowSeconds(1.0);
        platform::DeviceInfo::Instance().Reset();
        Preferences::SetCurrent(Preferences::CreateInMemory());
        ClothSettings::SetInstanceForTests(Catalogue());
    }
    // Members are destroyed only after this body, when the catalogue and the preferences have
    // already been taken away. The four reset here therefore go first, users before what they use:
    // purchase_ points into available_ and video_, and seen_ shares available_.
    ~ClothesStoreTest() override {
        purchase_.reset();
        seen_.reset();
        available_.reset();
        video_.reset();
        ClothSettings::ResetForTests();
        AdsSdk::Instance().Reset();
        platform::DeviceInfo::Instance().Reset();
        Preferences::SetCurrent(nullptr);
    }

    // The balances are written before Restart because the controllers pick them up in Setup. With
    // the default outcome, None, there is no video to show, and a video item without a ticket
    // answers NoVideo.
    void Start(std::int32_t money, std::int32_t hardCurrency = 0, std::int32_t tickets = 0,
               AdOutcome videos = AdOutcome::None) {
        Preferences::Current().SetInt("MoneyCount", money);
        Preferences::Current().SetInt(core::HardCurrencyController::AmountKey, hardCurrency);
        Preferences::Current().SetInt(services::AdsSkipTicketsController::TicketsKey, tickets);
        AdsSdk::Instance().SetOutcome(videos);
        video_.emplace();
        video_->Setup();
        loop_.RunFrames(2);
        Restart();
    }
    // The stores starting again over the same preferences (the video service stays).
    void Restart() {
        // purchase_ holds raw pointers to money_ and available_, so it has to go before either is
        // replaced. hardCurrency_ and tickets_ keep their addresses and are just set up again in
        // place.
        purchase_.reset();
        seen_.reset();
        available_.reset();
        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
        hardCurrency_.Setup();
        tickets_.Setup();
        available_ = std::make_shared<AvailableClothContainer>();
        available_->SetTrophyRoad(trophyRoad_);
        available_->Setup();
        seen_ = std::make_unique<ClothNotificationController>(available_);
        seen_->Setup();
        purchase_ = std::make_unique<ClothPurchase>(money_.get(), &hardCurrency_, &*video_, &tickets_,
                                                    available_.get());
    }

    // Dereferences the lookup unchecked, so the name must be in the catalogue. No gender is
    // passed, which means a name shared by two groups gives the earlier one.
    const SlotData& Find(const char* name) { return *ClothSettings::Instance().FindSlotData(name); }
    ClothPurchase::Result Buy(const char* name) {
        // The answer comes through a callback, for a video item only once the video is over. The
        // loop runs 1.5 seconds against a one-second video, so the answer is in before this local,
        // captured by reference, goes out of scope.
        std::optional<ClothPurchase::Result> result;
        purchase_->Buy(Find(name), [&](ClothPurchase::Result r) { result = r; });
        loop_.RunFor(1.5);  // a video ends
        EXPECT_TRUE(result.has_value());
        // If no answer came, the expectation above has already failed the test; the fallback
        // merely lets the test carry on without reading an empty optional.
        return result.value_or(ClothPurchase::Result::NotForSale);
    }
    static std::string Stored(const char* key) { return Preferences::Current().GetString(key, ""); }

    platform::FrameLoop loop_;
    // Handed to the container on each Restart, so a test that needs a trophy road fills this in
    // before calling Start.
    AvailableClothContainer::TrophyRoad trophyRoad_;
    std::unique_ptr<core::MoneyController> money_;
    core::HardCurrencyController hardCurrency_;
    services::AdsSkipTicketsController tickets_;
    // Optional so that the service is constructed in Start, after the ad outcome has been chosen.
    // Restart leaves it alone.
    std::optional<services::RewardVideoController> video_;
    std::shared_ptr<AvailableClothContainer> available_;
    std::unique_ptr<ClothNotificationController> seen_;
    std::unique_ptr<ClothPurchase> purchase_;
};

TEST(ClothSettingsTest, LookupsAnswerTheFirstMatchAndGenderedOnesSkipTheOtherGender) {
    std::shared_ptr<ClothSettings> settings = Catalogue();
    // The list does not depend on the groups present: this catalogue has three group types, yet
    // ten come back, led by None.
    EXPECT_EQ(settings->AllGroupTypes().front(), GroupType::None);
    EXPECT_EQ(settings->AllGroupTypes().size(), 10u);
    EXPECT_EQ(settings->FindSlotData("Bob")->moneyCost, 50);  // the women's group comes first
    EXPECT_EQ(settings->FindSlotData("Bob", GenderType::Male)->moneyCost, 80);
    // "Long" exists in the women's group alone, so asking for a man finds nothing, while the
    // lookup without a gender below still finds it.
    EXPECT_EQ(settings->FindSlotData("Long", GenderType::Male), nullptr);
    EXPECT_NE(settings->FindSlotData("Long"), nullptr);
    EXPECT_EQ(settings->GetGroupContainer(GroupType::Pants, GenderType::Male), nullptr);
    EXPECT_EQ(settings->GetGroupContainer(GroupType::HairTypes, GenderType::Male)->SlotsData[0].clothName,
              "Short");
    EXPECT_EQ(settings->GetSlotTypesToRemove(ClothSlotType::Tops), nullptr);
}

// The shipped catalogue: six groups, every way of obtaining an item, and a template for every item that
// is worn as a piece.
TEST(ClothSettingsTest, TheShippedCatalogueOffersEveryKindAndEveryPieceHasItsTemplate) {
    // Drops a catalogue injected by another test, so that Instance() answers with the shipped one.
    ClothSettings::ResetForTests();
    ClothSettings& settings = ClothSettings::Instance();
    ASSERT_TRUE(ClothSettings::IsLoaded());
    EXPECT_EQ(settings.GroupsContainers().size(), 6u);
    // One flag for each purchase kind, indexed by its enum value. at() throws for a value of 5 or
    // more, so a new kind needs a larger vector here and in the comparison below.
    std::vector<bool> kinds(5, false);
    for (const ClothGroupContainer& group : settings.GroupsContainers()) {
        for (const SlotData& slot : group.SlotsData) {
            kinds.at(static_cast<std::size_t>(slot.slotBuyType)) = true;
            // Eye colours and take-off entries are not worn as pieces and need no template. The
            // skip comes after the flag is set, so their purchase kinds still count.
            if (group.GroupType == GroupType::EyesColor || slot.IsUnEquip()) continue;
            EXPECT_NE(settings.GetClothPrefab(slot.clothName), nullptr) << slot.clothName;
        }
    }
    EXPECT_EQ(kinds, std::vector<bool>(5, true));
    for (const std::string& name : settings.FemaleInitClothNames)
        EXPECT_NE(settings.GetClothPrefab(name), nullptr);
    for (const std::string& name : settings.MaleInitClothNames)
        EXPECT_NE(settings.GetClothPrefab(name), nullptr);
    ClothSettings::ResetForTests();
}

TEST_F(ClothesStoreTest, AMoneyItemIsPaidThenBoughtAndBothSurviveARestart) {
    Start(1000);
    EXPECT_FALSE(available_->IsClothInInventory(Find("Jacket")));
    EXPECT_EQ(Buy("Jacket"), ClothPurchase::Result::Granted);
    // 1000 - 300 = 700, read from the preferences and not from the controller, to show that the
    // payment was written through.
    EXPECT_EQ(Preferences::Current().GetInt("MoneyCount", 0), 700);
    // The scarf stands first because Setup grants Purchase items before anything can be bought;
    // the jacket is appended behind it.
    EXPECT_EQ(Stored(AvailableClothContainer::kBoughtClothesKey), R"(["Scarf","Jacket"])");
    ASSERT_TRUE(Preferences::Current().Save());

    Restart();
    EXPECT_EQ(money_->Money().Value(), 700);
    EXPECT_TRUE(available_->IsClothInInventory(Find("Jacket")));
    EXPECT_EQ(Buy("Jacket"), ClothPurchase::Result::NotForSale);  // owned: nothing taken again
    EXPECT_EQ(money_->Money().Value(), 700);
}

// A payment that does not go through grants nothing and takes nothing.
struct ShortCase {
    // Used as the test name suffix, where gtest accepts only letters, digits and underscores and
    // wants each name to be unique.
    const char* name;
    const char* cloth;
    // The two balances are both the starting amounts and the amounts expected afterwards.
    std::int32_t money;
    std::int32_t hardCurrency;
    AdOutcome videos;
    ClothPurchase::Result result;
};

class ClothShortTest : public ClothesStoreTest, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ClothShortTest, NothingIsGrantedWithoutItsPayment) {
    const ShortCase& c = GetParam();
    Start(c.money, c.hardCurrency, 0, c.videos);
    EXPECT_EQ(Buy(c.cloth), c.result);
    EXPECT_FALSE(available_->IsClothBought(c.cloth));
    EXPECT_EQ(money_->Money().Value(), c.money);
    EXPECT_EQ(hardCurrency_.Amount().Value(), c.hardCurrency);
    // Holds for the skipped video too: a video that was not watched to the end leaves the count at
    // zero.
    EXPECT_EQ(ClothPurchase::WatchedCount(Find(c.cloth)), 0);
}

// The first two cases sit one below the price, 299 of 300 and 4 of 5. The crown case also has 1000
// money, which must not stand in for hard currency, and the cap cases show the same for videos.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClothShortTest,
    ::testing::Values(
        ShortCase{"MoneyShort", "Jacket", 299, 0, AdOutcome::None, ClothPurchase::Result::NotEnough},
        ShortCase{"HardCurrencyShort", "Crown", 1000, 4, AdOutcome::None, ClothPurchase::Result::NotEnough},
        ShortCase{"NoVideoNoTicket", "Cap", 1000, 0, AdOutcome::None, ClothPurchase::Result::NoVideo},
        ShortCase{"VideoSkipped", "Cap", 1000, 0, AdOutcome::Skipped, ClothPurchase::Result::VideoFailed},
        ShortCase{"FreeItemIsNotSold", "Shirt", 1000, 0, AdOutcome::None, ClothPurchase::Result::NotForSale}),
    [](const auto& info) { return std::string(info.param.name); });

// Each video or ticket counts one watch under "{clothName}_wcount"; the count survives a restart, and the
// item is granted at the count it needs.
TEST_F(ClothesStoreTest, AVideoItemCountsItsWatchesAcrossARestart) {
    // One ticket and watchable videos are both on hand. The ticket goes first (1 to 0) and brings
    // the cap to one watch of two; with no ticket left, the second purchase has to use a video.
    Start(0, 0, 1, AdOutcome::Watched);
    EXPECT_EQ(Buy("Cap"), ClothPurchase::Result::Counted);  // the ticket
    EXPECT_EQ(tickets_.Tickets().Value(), 0);
    EXPECT_EQ(Preferences::Current().GetInt("Cap_wcount", 0), 1);
    EXPECT_FALSE(available_->IsClothBought("Cap"));
    ASSERT_TRUE(Preferences::Current().Save());

    Restart();
    EXPECT_EQ(ClothPurchase::WatchedCount(Find("Cap")), 1);
    EXPECT_EQ(Buy("Cap"), ClothPurchase::Result::Granted);  // a video
    EXPECT_EQ(Preferences::Current().GetInt("Cap_wcount", 0), 2);
    EXPECT_TRUE(available_->IsClothBought("Cap"));
}

TEST_F(ClothesStoreTest, AHardCurrencyItemSpendsItsPrice) {
    Start(0, 7);
    EXPECT_EQ(Buy("Crown"), ClothPurchase::Result::Granted);
    // 7 - 5 = 2.
    EXPECT_EQ(hardCurrency_.Amount().Value(), 2);
    EXPECT_TRUE(available_->IsClothBought("Crown"));
}

TEST_F(ClothesStoreTest, PurchaseItemsAreOwnedFromTheFirstStartAndWrittenOnce) {
    Start(0);
    EXPECT_EQ(Stored(AvailableClothContainer::kBoughtClothesKey), R"(["Scarf"])");
    EXPECT_TRUE(available_->IsClothInInventory(Find("Scarf")));
    // A stored list that already has the scarf must come through a restart unchanged: no second
    // scarf appended, and the jacket kept.
    Preferences::Current().SetString(AvailableClothContainer::kBoughtClothesKey, R"(["Scarf","Jacket"])");
    Restart();
    EXPECT_EQ(Stored(AvailableClothContainer::kBoughtClothesKey), R"(["Scarf","Jacket"])");
}

TEST_F(ClothesStoreTest, ABoughtListThatDoesNotParseReadsAsEmptyAndIsKeptUntilTheNextAdd) {
    // Planted before Start, because the list is read while the stores are set up.
    Preferences::Current().SetString(AvailableClothContainer::kBoughtClothesKey, "{not json");
    Start(1000);
    EXPECT_FALSE(available_->IsClothBought("Jacket"));
    // The Purchase grant rewrote the list: the scarf is the player's whatever the old text held.
    EXPECT_EQ(Stored(AvailableClothContainer::kBoughtClothesKey), R"(["Scarf"])");
}

// A reward of new clothes holds its clothes back until it is collected and the trophy road closes.
TEST_F(ClothesStoreTest, TrophyRoadClothesAreBlockedUntilTheirRewardIsCollected) {
    // The plain reward takes index 0, so the expected answer of 1 proves that the index counts
    // rewards along the road and not just those with clothes.
    core::TrophyRoadRewardItem plain;
    core::TrophyRoadRewardItem clothes;
    auto payload = std::make_shared<core::ClothesRewardPayload>();
    payload->clothNames = {"Jacket"};
    clothes.freeTier.payload = core::TrophyRoadRewardPayloadRef(payload);
    bool collected = false;
    // Both callbacks read the locals when called, so setting collected later changes the answer
    // without a new Setup.
    trophyRoad_ = {[&] {
                       return std::vector<core::TrophyRoadRewardItem>{plain, clothes};
                   },
                   [&](std::int32_t index) { return index == 1 && collected; }};
    Start(1000);
    EXPECT_EQ(available_->IndexOfClothBlockedByTrophyRoad("Jacket"), 1);
    EXPECT_FALSE(seen_->HasClothNotification(Find("Jacket")));
    // The 1000 money would cover the price of 300; it is the block that refuses the sale.
    EXPECT_EQ(Buy("Jacket"), ClothPurchase::Result::NotForSale);

    int unblocked = 0;
    available_->OnUnblockClothes().Add([&] { ++unblocked; });
    collected = true;
    EXPECT_EQ(available_->IndexOfClothBlockedByTrophyRoad("Jacket"), 1);  // until the popup closes
    // Closing the popup is what looks at the collected rewards again: the event fires once, the
    // index turns to -1 and the jacket counts as new.
    available_->TrophyRoadPopup_OnClose();
    EXPECT_EQ(unblocked, 1);
    EXPECT_EQ(available_->IndexOfClothBlockedByTrophyRoad("Jacket"), -1);
    EXPECT_TRUE(seen_->HasClothNotification(Find("Jacket")));
}

TEST_F(ClothesStoreTest, AnItemCountsAsNewUntilItIsSeenOwnedOrFree) {
    Start(1000);
    EXPECT_TRUE(seen_->HasClothNotification(Find("Jacket")));
    EXPECT_FALSE(seen_->HasClothNotification(Find("Shirt")));
    EXPECT_FALSE(seen_->HasClothNotification(Find("Scarf")));
    // Marked twice but stored once: the list keeps no duplicates.
    seen_->AddCheckedCloth(Find("Jacket"));
    seen_->AddCheckedCloth(Find("Jacket"));
    EXPECT_EQ(Stored(ClothNotificationController::kCheckedClothesKey), R"(["Jacket"])");
    Restart();
    EXPECT_FALSE(seen_->HasClothNotification(Find("Jacket")));
    // Being seen is tracked by item, so the cap is still new after the jacket has been looked at.
    EXPECT_TRUE(seen_->HasClothNotification(Find("Cap")));
}

}  // namespace
