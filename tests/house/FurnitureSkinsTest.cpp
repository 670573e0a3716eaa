/*
 * Follows a furniture skin from payment to ownership to being equipped, over the first house's
 * real catalogue. The purchase object takes the payment and then grants the skin through owned_
 * and equips it through equipped_, and both keep their records in Preferences. Restart drops these
 * controllers and builds new ones over the same in-memory store, so whatever a test still sees
 * afterwards was really saved. The last tests put records in an older format into the store before
 * Start and check what they turn into.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/house/HouseIndexContainer.h"
#include "house/HouseTemplates.h"
#include "house/customize/CustomizeLibraryService.h"
#include "house/customize/FurniturePrefsController.h"
#include "house/customize/FurnitureSkinPurchase.h"
#include "house/customize/ObjectsCustomizeDataController.h"
#include "house/customize/RoomGuidsContainer.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Preferences.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/ads/RewardVideoController.h"
#include "services/analytics/AnalyticsController.h"

using namespace hw;
using namespace hw::house;
using platform::Preferences;

namespace {

// The first house's bed and its skins: natural (Default), walnut (Money 300), pastel (two videos), gold
// (hard currency 15), retro (Purchase).
constexpr const char* kRoom = "h0-room-bedroom";
constexpr const char* kBed = "h0-obj-bed";
constexpr const char* kBedModel = "h0-bed-classic";

// Skin GUIDs are the model GUID, a dash and the short name, so "walnut" stands for
// "h0-bed-classic-walnut".
FurnitureSkinChoice BedSkin(const std::string& skin) {
    return {kRoom, kBed, kBedModel, std::string(kBedModel) + "-" + skin, 0, {}};
}

// The global furniture stores over the first house's catalogue, started as the game starts them (again
// on Restart, over the same store).
class FurnitureSkinsTest : public ::testing::Test {
  protected:
    FurnitureSkinsTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
        library_ = std::make_shared<CustomizeLibraryService>(CreateCustomizeRegistry(), nullptr);
        rooms_ = RoomGuidsContainer::Load();
    }
    ~FurnitureSkinsTest() override {
        // purchase_ holds plain pointers to the other two, and equipped_ was built with owned_, so
        // they are released in that order, while the test's preferences are still current.
        purchase_.reset();
        equipped_.reset();
        owned_.reset();
        Preferences::SetCurrent(nullptr);
    }

    // The balances go into the store first, because the controllers pick them up during Setup.
    // Records a test has stored under other keys before this call are left alone.
    void Start(std::int32_t money = 1000, std::int32_t hardCurrency = 0, std::int32_t tickets = 0) {
        Preferences::Current().SetInt("MoneyCount", money);
        Preferences::Current().SetInt(core::HardCurrencyController::AmountKey, hardCurrency);
        Preferences::Current().SetInt(services::AdsSkipTicketsController::TicketsKey, tickets);
        Restart();
    }
    void Restart() {
        // purchase_ must go before money_ is replaced below, since it holds a plain pointer to the
        // old controller. It is built again last, when everything it points to exists.
        purchase_.reset();
        equipped_.reset();
        owned_.reset();
        money_ = std::make_unique<core::MoneyController>(std::make_shared<services::AnalyticsController>());
        money_->Setup();
        hardCurrency_.Setup();
        tickets_.Setup();
        owned_ = std::make_shared<ObjectsCustomizeDataController>(library_);
        equipped_ = std::make_shared<FurniturePrefsController>(library_, rooms_, owned_);
        // Ownership is set up first: whether an old equipped entry may turn into a paid skin
        // depends on the player owning that skin.
        owned_->Setup();
        equipped_->Setup();
        purchase_ = std::make_unique<FurnitureSkinPurchase>(money_.get(), &hardCurrency_, &video_, &tickets_,
                                                            owned_.get(), equipped_.get());
    }
    FurnitureSkinPurchase::Result Buy(const std::string& skin) {
        const FurnitureSkinChoice choice = BedSkin(skin);
        auto skins = library_->GetSkins(0, kBed, kBedModel);
        for (const auto& data : *skins)
            if (data->SkinGuid == choice.skinGuid) {
                std::optional<FurnitureSkinPurchase::Result> result;
                purchase_->Buy(choice, *data, [&](FurnitureSkinPurchase::Result r) { result = r; });
                // The helper hands the result straight back, so Buy has to call the callback
                // before it returns and not in a later frame.
                EXPECT_TRUE(result.has_value());
                return *result;
            }
        ADD_FAILURE() << "no skin " << choice.skinGuid;
        // Only here to return something, as the failure above has already marked the test as
        // failed.
        return FurnitureSkinPurchase::Result::NotForSale;
    }
    bool Owns(const std::string& skin) {
        return owned_->IsSkinBought(kBed, kBedModel, BedSkin(skin).skinGuid);
    }
    // Gives an empty string both when the bed has no entry and when its entry has no skin GUID
    // yet, as with an old entry still waiting to be converted.
    std::string EquippedBedSkin() {
        EquippedCustomizeData* entry = equipped_->GetEquippedCustomizeData(kRoom, kBed, 0);
        return entry ? entry->skinGuid : "";
    }
    static std::string Stored(const char* key) { return Preferences::Current().GetString(key, ""); }

    platform::FrameLoop loop_;
    std::shared_ptr<CustomizeLibraryService> library_;
    std::shared_ptr<RoomGuidsContainer> rooms_;
    std::unique_ptr<core::MoneyController> money_;
    core::HardCurrencyController hardCurrency_;
    services::AdsSkipTicketsController tickets_;
    services::RewardVideoController video_;  // the stand-in: no video is ever available
    std::shared_ptr<ObjectsCustomizeDataController> owned_;
    std::shared_ptr<FurniturePrefsController> equipped_;
    std::unique_ptr<FurnitureSkinPurchase> purchase_;
};

TEST_F(FurnitureSkinsTest, FreeSkinsAreOwnedFromTheFirstLookAndEveryRoomHasItsWalls) {
    Start();
    EXPECT_TRUE(Owns("natural"));
    EXPECT_FALSE(Owns("walnut"));
    // Free skins count as owned without any saved record, so asking about "natural" writes nothing
    // to the store.
    EXPECT_FALSE(Preferences::Current().HasKey(ObjectsCustomizeDataController::kAllCustomizeDataKey));
    // Walls are stored like a piece of furniture whose object and model are both the room itself.
    // The index of -1 goes with an entry that names its skin by GUID.
    EXPECT_EQ(
        Stored(kRoom),
        R"([{"objectGuid":"h0-room-bedroom","modelGuid":"h0-room-bedroom","skinGuid":"h0-room-bedroom-plain",)"
        R"("index":-1,"uniqueObjectIndex":0}])");
}

TEST_F(FurnitureSkinsTest, AMoneySkinCostsItsPriceIsOwnedAndStaysEquippedAfterARestart) {
    Start(1000);
    int grants = 0;
    owned_->OnBuySkin().Add([&] { ++grants; });
    EXPECT_EQ(Buy("walnut"), FurnitureSkinPurchase::Result::Granted);
    // 1000 less the price of 300 leaves 700 in the store, not just in memory.
    EXPECT_EQ(Preferences::Current().GetInt("MoneyCount", 0), 700);
    EXPECT_EQ(grants, 1);
    EXPECT_NE(Stored(ObjectsCustomizeDataController::kAllCustomizeDataKey).find("h0-bed-classic-walnut"),
              std::string::npos);
    EXPECT_NE(Stored(kRoom).find(R"("skinGuid":"h0-bed-classic-walnut")"), std::string::npos);
    Restart();
    EXPECT_TRUE(Owns("walnut"));
    EXPECT_EQ(EquippedBedSkin(), "h0-bed-classic-walnut");
    EXPECT_EQ(Buy("walnut"), FurnitureSkinPurchase::Result::NotForSale);  // owned: nothing taken again
    EXPECT_EQ(money_->Money().Value(), 700);
}

// One purchase that must fail: the starting balances, the skin to ask for and the expected answer.
// The balances are also what must be left afterwards.
struct ShortCase {
    const char* name;
    const char* skin;
    std::int32_t money, hardCurrency;
    FurnitureSkinPurchase::Result result;
};

class FurnitureSkinShortTest : public FurnitureSkinsTest, public ::testing::WithParamInterface<ShortCase> {};

// Nothing is granted unless its payment went through.
TEST_P(FurnitureSkinShortTest, APaymentThatFailsGrantsNothing) {
    const ShortCase& c = GetParam();
    // Without tickets and with no video available, a video skin has no way of being paid for.
    Start(c.money, c.hardCurrency, 0);
    EXPECT_EQ(Buy(c.skin), c.result);
    EXPECT_FALSE(Owns(c.skin));
    EXPECT_EQ(EquippedBedSkin(), "");
    EXPECT_EQ(money_->Money().Value(), c.money);
    EXPECT_EQ(hardCurrency_.Amount().Value(), c.hardCurrency);
}

// The first two rows are one short of the price, 299 of 300 and 14 of 15, to pin down the
// comparison. The "retro" row has plenty of both currencies and is refused all the same, because
// skins of that kind are not sold for either.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FurnitureSkinShortTest,
    ::testing::Values(
        ShortCase{"MoneyShort", "walnut", 299, 0, FurnitureSkinPurchase::Result::NotEnough},
        ShortCase{"HardCurrencyShort", "gold", 1000, 14, FurnitureSkinPurchase::Result::NotEnough},
        ShortCase{"NoVideoNoTicket", "pastel", 1000, 0, FurnitureSkinPurchase::Result::NoVideo},
        ShortCase{"PurchaseKind", "retro", 1000, 100, FurnitureSkinPurchase::Result::NotForSale}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FurnitureSkinsTest, AHardCurrencySkinIsGrantedAfterTheSpend) {
    // Money is zero, so the purchase can succeed only from the hard currency: 20 less 15 leaves 5.
    Start(0, 20);
    EXPECT_EQ(Buy("gold"), FurnitureSkinPurchase::Result::Granted);
    EXPECT_EQ(Preferences::Current().GetInt(core::HardCurrencyController::AmountKey, 0), 5);
    EXPECT_TRUE(Owns("gold"));
    EXPECT_EQ(EquippedBedSkin(), "h0-bed-classic-gold");
}

// Each ticket stands for one video; the count is kept under the skin's "_wcount" key.
TEST_F(FurnitureSkinsTest, AVideoSkinCountsWatchesAndIsGrantedAtTheRequiredCount) {
    Start(0, 0, 3);
    const char* key = "h0-obj-bed_h0-bed-classic_h0-bed-classic-pastel_wcount";
    // With three tickets and two videos required, the first call leaves two tickets and a count of
    // 1, without granting. The call after the restart leaves one ticket, brings the count to 2 and
    // grants the skin.
    EXPECT_EQ(Buy("pastel"), FurnitureSkinPurchase::Result::Counted);
    EXPECT_EQ(Preferences::Current().GetInt(key, 0), 1);
    EXPECT_EQ(Preferences::Current().GetInt(services::AdsSkipTicketsController::TicketsKey, 0), 2);
    EXPECT_FALSE(Owns("pastel"));
    Restart();  // a started skin goes on where it stopped
    EXPECT_EQ(Buy("pastel"), FurnitureSkinPurchase::Result::Granted);
    EXPECT_EQ(Preferences::Current().GetInt(key, 0), 2);
    EXPECT_EQ(Preferences::Current().GetInt(services::AdsSkipTicketsController::TicketsKey, 0), 1);
    EXPECT_TRUE(Owns("pastel"));
    EXPECT_EQ(EquippedBedSkin(), "h0-bed-classic-pastel");
}

// Old saves named owned skins by their place in the list: they become GUIDs with the catalogue of the
// house the object belongs to, and a record no catalogue can read yet is kept, not dropped.
TEST_F(FurnitureSkinsTest, IndexRecordsConvertAndThoseOfOtherHousesSurvive) {
    // Has to be in the store before Start, since owned_ is set up there. The first record holds
    // two places that exist in the bed's list and one, 9, past its end.
    Preferences::Current().SetString(
        ObjectsCustomizeDataController::kAllCustomizeDataKey,
        R"([{"objectGuid":"h0-obj-bed","modelsData":[{"modelGuid":"h0-bed-classic","unlockedSkinIndexes":[0,2,9],)"
        R"("unlockedSkinGuids":[]}]},)"
        R"({"objectGuid":"h3-obj-bed","modelsData":[{"modelGuid":"h3-bed-classic","unlockedSkinIndexes":[1],)"
        R"("unlockedSkinGuids":null}]}])");
    Start();
    EXPECT_TRUE(Owns("natural"));
    EXPECT_TRUE(Owns("pastel"));
    EXPECT_FALSE(Owns("walnut"));
    // Places 0 and 2 become the natural and pastel GUIDs, 9 disappears and the list of indexes is
    // emptied. The record of the other house keeps its index 1, and its null GUID list is written
    // back as an empty one.
    EXPECT_EQ(
        Stored(ObjectsCustomizeDataController::kAllCustomizeDataKey),
        R"([{"objectGuid":"h0-obj-bed","modelsData":[{"modelGuid":"h0-bed-classic","unlockedSkinIndexes":[],)"
        R"("unlockedSkinGuids":["h0-bed-classic-natural","h0-bed-classic-pastel"]}]},)"
        R"({"objectGuid":"h3-obj-bed","modelsData":[{"modelGuid":"h3-bed-classic","unlockedSkinIndexes":[1],)"
        R"("unlockedSkinGuids":[]}]}])");
}

// One old equipped entry: the place it names in the skin list, whether walnut is already owned,
// and the skin expected to be on the bed after the start.
struct EquippedCase {
    const char* name;
    int index;
    bool ownsWalnut;
    const char* skinAfter;  // "" while the entry waits
};

class EquippedMigrationTest : public FurnitureSkinsTest,
                              public ::testing::WithParamInterface<EquippedCase> {};

// An equipped entry of the older format names its skin by place: it converts to that skin, except to a paid
// skin the player does not own, which would be a purchase for nothing.
TEST_P(EquippedMigrationTest, AnIndexEntryNeverEquipsAPaidSkinForFree) {
    const EquippedCase& c = GetParam();
    if (c.ownsWalnut)
        Preferences::Current().SetString(
            ObjectsCustomizeDataController::kAllCustomizeDataKey,
            R"([{"objectGuid":"h0-obj-bed","modelsData":[{"modelGuid":"h0-bed-classic",)"
            R"("unlockedSkinIndexes":null,"unlockedSkinGuids":["h0-bed-classic-walnut"]}]}])");
    Preferences::Current().SetString(kRoom, R"([{"objectGuid":"h0-obj-bed","modelGuid":"h0-bed-classic",)"
                                            R"("skinGuid":null,"index":)" +
                                                std::to_string(c.index) + R"(,"uniqueObjectIndex":0}])");
    Start();
    EXPECT_EQ(EquippedBedSkin(), c.skinAfter);
    // A converted entry has its index set to -1. One that still waits keeps the old index, so the
    // player's choice is not lost.
    EXPECT_EQ(equipped_->GetEquippedCustomizeData(kRoom, kBed, 0)->index, *c.skinAfter ? -1 : c.index);
}

// The last two rows store the same entry, place 1, and differ only in ownership: walnut is
// equipped when owned and withheld otherwise. Place 0 is the Default skin, which needs no
// ownership record.
INSTANTIATE_TEST_SUITE_P(Entries, EquippedMigrationTest,
                         ::testing::Values(EquippedCase{"DefaultSkin", 0, false, "h0-bed-classic-natural"},
                                           EquippedCase{"PaidNotOwned", 1, false, ""},
                                           EquippedCase{"PaidOwned", 1, true, "h0-bed-classic-walnut"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
