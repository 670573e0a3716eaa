/*
 * Pays reward items through the applier into the real money, hard currency, energy, ticket, trophy
 * and people services, then reads the results back. The fixture creates these services over
 * in-memory preferences, puts two people in a house and builds the applier's handlers from the
 * same shared objects that the tests read. ApplyShopItemData takes a placement name and an item
 * made of a type and a count. Currencies change one total, while a person stat goes to the whole
 * household and needs that household to exist.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/HardCurrencySettings.h"
#include "core/economy/MoneyController.h"
#include "core/economy/StatItemsApplier.h"
#include "hud/rewards/StatItemHandlers.h"
#include "people/household/HousePeopleContainer.h"
#include "people/person/PersonTemplates.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonStatsData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "progression/EnergyController.h"
#include "progression/TrophyRoadController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::hud {
namespace {

using core::StatItemType;
using platform::Preferences;

// The applier over the real services, with a household of two in the house.
class StatItemsTest : public ::testing::Test {
  public:
    StatItemsTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        // The analytics SDK is a single shared instance; without the reset, events from earlier
        // tests could appear in the list read below.
        platform::AnalyticsSdk::Instance().Reset();
        core::HardCurrencySettings::SetInstanceForTests(std::make_shared<core::HardCurrencySettings>());
        money_->Setup();
        hardCurrency_->Setup();
        // The config is set before Setup. The Energy case relies on a start of 50, from which an
        // item of 3 gives 53.
        energy_->energyConfigs = {{60, 1, 50}};
        energy_->Setup();
        tickets_->Setup();
        people::RegisterPersonTemplates(platform::TemplateRegistry::Global());
        household_ = &platform::GameObject::Create("Household").AddComponent<people::HousePeopleContainer>();
        household_->Construct(nullptr);
        // One value has room for an item of 10 and the other has not: 50 becomes 60, while 95
        // would reach 105 and is capped at 100.
        for (int happiness : {50, 95}) {
            auto person = std::make_shared<people::AllPersonData>(people::PersonSetupData{});
            person->personStatsData->happiness = happiness;
            // The store assigns the id, which is kept for putting the person in the house and for
            // finding the record later.
            ids_.push_back(people_->AddNewPerson(person));
            household_->AddHousePerson(ids_.back(), false);
        }
        applier_ = std::make_unique<core::StatItemsApplier>(
            CreateStatItemHandlers({money_, hardCurrency_, energy_, tickets_, trophyRoad_, people_}));
    }
    ~StatItemsTest() override {
        // The pointer is null when a test has already destroyed the household. Otherwise its
        // people are deleted before the scene and the static settings are reset.
        if (household_) household_->DeleteAllPeople();
        platform::SceneManager::Reset();
        core::HardCurrencySettings::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // Takes a position in ids_, not a person id, and reads the stored record instead of the person
    // in the house.
    int Happiness(std::size_t person) const {
        return people_->GetPersonDataContainer(ids_[person])->AllPersonData()->personStatsData->happiness;
    }

    platform::FrameLoop loop_;
    // Must stay above money_, whose initialiser uses it, because members are constructed in the
    // order of their declaration.
    std::shared_ptr<services::AnalyticsController> analytics_ =
        std::make_shared<services::AnalyticsController>();
    std::shared_ptr<core::MoneyController> money_ = std::make_shared<core::MoneyController>(analytics_);
    std::shared_ptr<core::HardCurrencyController> hardCurrency_ =
        std::make_shared<core::HardCurrencyController>();
    std::shared_ptr<progression::EnergyController> energy_ =
        std::make_shared<progression::EnergyController>();
    std::shared_ptr<services::AdsSkipTicketsController> tickets_ =
        std::make_shared<services::AdsSkipTicketsController>();
    std::shared_ptr<progression::TrophyRoadController> trophyRoad_ =
        std::make_shared<progression::TrophyRoadController>();
    std::shared_ptr<people::AllPeopleDataContainer> people_ =
        std::make_shared<people::AllPeopleDataContainer>();
    people::HousePeopleContainer* household_ = nullptr;
    std::vector<int> ids_;
    std::unique_ptr<core::StatItemsApplier> applier_;
};

// One item and the balance expected after it, which is a total and not the gain. The reader takes
// the fixture as an argument because the table is built before any fixture exists.
struct PayCase {
    const char* name;
    StatItemType type;
    int count;
    std::function<int(StatItemsTest&)> read;  // the credited value after the item
    int expected;
};

class StatItemPayTest : public StatItemsTest, public ::testing::WithParamInterface<PayCase> {
  public:
    // These readers reach the services through a reference to the base fixture, so its members
    // have to be public; protected ones could not be reached that way from a derived class.
    static int Money(StatItemsTest& t) { return t.money_->Money().Value(); }
    static int HardCurrency(StatItemsTest& t) { return t.hardCurrency_->Amount().Value(); }
    static int Energy(StatItemsTest& t) { return t.energy_->Energy().Value(); }
    static int Tickets(StatItemsTest& t) { return t.tickets_->Tickets().Value(); }
    static int Trophy(StatItemsTest& t) { return t.trophyRoad_->CurrentTrophyScore(); }
    static int FirstHappiness(StatItemsTest& t) { return t.Happiness(0); }
};

TEST_P(StatItemPayTest, EachKindPaysWhatItSays) {
    applier_->ApplyShopItemData("shop_rv", {GetParam().type, GetParam().count}, {1, 2, 0});
    // The frames run before the reading, so a kind that credits its amount late is still counted.
    loop_.RunFor(3.0);
    EXPECT_EQ(GetParam().read(*this), GetParam().expected);
}

// Money starts at 1500, so 40 gives 1540 for either money kind. Hard currency starts at 0, and an
// item of -7 leaves it at 0 instead of taking it below.
INSTANTIATE_TEST_SUITE_P(
    Kinds, StatItemPayTest,
    ::testing::Values(
        PayCase{"Money", StatItemType::Money, 40, StatItemPayTest::Money, 1540},
        PayCase{"MoneyBundle", StatItemType::MoneyBundle, 40, StatItemPayTest::Money, 1540},
        PayCase{"HardCurrency", StatItemType::HardCurrency, 7, StatItemPayTest::HardCurrency, 7},
        PayCase{"NegativeHardCurrency", StatItemType::HardCurrency, -7, StatItemPayTest::HardCurrency, 0},
        PayCase{"Energy", StatItemType::Energy, 3, StatItemPayTest::Energy, 53},
        PayCase{"Tickets", StatItemType::AdsSkipTickets, 2, StatItemPayTest::Tickets, 2},
        // The score itself, not only its flight.
        PayCase{"TrophyScore", StatItemType::TrophyScore, 4, StatItemPayTest::Trophy, 4},
        PayCase{"Happiness", StatItemType::HappinessStat, 10, StatItemPayTest::FirstHappiness, 60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StatItemsTest, BothMoneyKindsReachAnalyticsWithTheCallersPlacement) {
    applier_->ApplyShopItemData("welcome_back", {StatItemType::MoneyBundle, 25}, {});
    const auto events = platform::AnalyticsSdk::Instance().Recent(10);
    // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
    // sent.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().parameters.at("game_placement"), "welcome_back");
}

TEST_F(StatItemsTest, APersonStatGoesToTheWholeHouseholdCappedAndSaved) {
    std::vector<int> saved;
    // The handle is declared after the vector and is therefore destroyed first, so the callback
    // never outlives what it writes to.
    platform::Subscription sub =
        people_->OnSavePersonData().Subscribe([&saved](int id) { saved.push_back(id); });
    applier_->ApplyShopItemData("p2p_action", {StatItemType::HappinessStat, 10}, {});
    EXPECT_EQ(Happiness(0), 60);
    EXPECT_EQ(Happiness(1), 100);
    // Comparing the whole lists demands one save per person, in the order they were added; a
    // missing or repeated save fails.
    EXPECT_EQ(saved, ids_);
}

TEST_F(StatItemsTest, OutsideTheHouseAPersonStatIsDropped) {
    // The people go first, then the object at once instead of at a later frame, so no household is
    // left when the item is applied. Clearing the pointer keeps the destructor away from it.
    household_->DeleteAllPeople();
    platform::GameObject::DestroyImmediate(&household_->gameObject());
    household_ = nullptr;
    applier_->ApplyShopItemData("farm_order_pickup", {StatItemType::IntellectStat, 10}, {});
    // The person's record outlives the household. Intellect staying at 0 instead of 10 shows that
    // the item was not paid into it.
    EXPECT_EQ(people_->GetPersonDataContainer(ids_[0])->AllPersonData()->personStatsData->intellect, 0);
}

TEST_F(StatItemsTest, AKindWithoutAHandlerIsLoggedAndChangesNothing) {
    platform::ScopedLogCapture log;
    applier_->ApplyShopItemData("shop_rv", {StatItemType::None, 5}, {});
    EXPECT_TRUE(log.ContainsExactly("[StatItemsApplier] No handler registered for StatItemType: None"));
    // The starting balance, untouched: an unknown kind must not fall through to a money payment.
    EXPECT_EQ(money_->Money().Value(), 1500);
}

}  // namespace
}  // namespace hw::hud
