/*
 * Checks the crop order pool, its cooldowns, its remote configuration and the small rules for
 * multipliers and crate visuals. The pool tests share a fixture whose clock, barn, catalog and
 * configuration outlive each simulated farm visit, while the pool and its timers are rebuilt on
 * every one. State that must survive a visit therefore passes through an in-memory Preferences
 * store, which the tests also read to see whether a cooldown is pending. The remaining tests need
 * no farm: they feed JSON text or plain values straight to the configuration and order types.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/progression/IGrowObjectUnlocks.h"
#include "farm/fields/FarmConfig.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/orders/crops/pool/OrderMultipliers.h"
#include "farm/orders/crops/pool/OrderSelector.h"
#include "farm/orders/crops/pool/OrdersConfig.h"
#include "farm/orders/crops/pool/OrdersConfigRemote.h"
#include "farm/orders/crops/pool/OrdersPoolPersistence.h"
#include "farm/orders/crops/pool/OrdersPoolService.h"
#include "farm/orders/crops/pool/OrdersPoolTimers.h"
#include "farm/orders/crops/pool/PersistentTimerService.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "farm/orders/tutorial/FarmTutorialSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Preferences.h"
#include "services/config/IConfigService.h"
#include "tests/support/FakeTimeProvider.h"

namespace hw::farm {
namespace {

using core::GrowObjectType;
using platform::DateTime;
using platform::Preferences;
using platform::TimeSpan;

using FakeClock = testing::FakeTimeProvider;

// Holds the exceptions rather than the unlocked types: with an empty set everything counts as
// unlocked, and a test locks crops by filling the set.
class AllUnlocked final : public core::IGrowObjectUnlocks {
  public:
    std::set<GrowObjectType> locked;
    void UnlockGrowObjectType(GrowObjectType type) override { locked.erase(type); }
    bool IsGrowObjectUnlocked(GrowObjectType type) const override { return !locked.count(type); }
};

// Never calls the callback it is given. Being in the runner list is its whole part; the tests move
// the tutorial phase themselves through FarmTutorialPersistence.
class TutorialRunner final : public IFarmTutorialRunner {
  public:
    void Run(std::function<void()>) override {}
};

OrderData Order(std::string guid, OrderDifficulty difficulty, std::vector<GrowObjectOrderData> crops,
                std::int32_t reward = 30) {
    return {std::move(guid), difficulty, {core::StatItemType::Money, reward}, std::move(crops)};
}

// Ample standard orders of one crop each, two special ones, and a clock the test moves.
class OrdersPoolTest : public ::testing::Test {
  protected:
    // Member initializers have already run when this body starts, so the barn exists before the
    // store and farm configuration are set. The timers and the pool are built later, in Visit(),
    // and see both.
    OrdersPoolTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        auto farm = std::make_shared<FarmConfig>();
        farm->barnCapacity = 200;
        FarmConfig::SetInstanceForTests(farm);
        // Easy is the sole weighted difficulty, matching the eight standard orders below.
        config_->OrderDifficultyDatas = {{OrderDifficulty::Easy, 100}};
        // Six picks per cycle with three on offer at once: the first three leave three picks, one
        // full delivery uses those up, and a second delivery empties the pool.
        config_->OrdersPoolCount = 6;
        config_->MaxAvailableOrdersCount = 3;
        config_->SpecialOrdersPoolCount = 1;
        config_->MaxAvailableSpecialOrdersCount = 1;
        // Eight distinct crops, more than the six picks of a cycle, so the selector can fill three
        // places without repeating a crop even when a test locks two of them.
        const GrowObjectType crops[] = {GrowObjectType::Potato,    GrowObjectType::Cucumber,
                                        GrowObjectType::Carrot,    GrowObjectType::Tomato,
                                        GrowObjectType::Pumpkin,   GrowObjectType::RedRose,
                                        GrowObjectType::Chamomile, GrowObjectType::Violet};
        int index = 0;
        for (GrowObjectType crop : crops)
            catalog_->Orders.push_back(
                Order("easy" + std::to_string(index++), OrderDifficulty::Easy, {{crop, 2}}));
        catalog_->Orders.push_back(
            Order("special", OrderDifficulty::Special, {{GrowObjectType::YellowTulip, 1}}));
        catalog_->Orders.push_back(Order("special2", OrderDifficulty::Special, {{GrowObjectType::Lily, 1}}));
        settings_->data.tutorialOrderData =
            Order("tutorial", OrderDifficulty::Easy, {{GrowObjectType::Tomato, 3}});
    }
    // The pool holds settings_, which points into the settings object without owning it, so the
    // pool goes first and the object after it. The global farm configuration and store are cleared
    // last, so nothing leaks into the next test.
    ~OrdersPoolTest() override {
        pool_.reset();
        platform::GameObject::DestroyImmediate(&settingsObject_);
        FarmConfig::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }

    // A farm visit: fresh services over the same store.
    OrdersPoolService& Visit(bool tutorialRuns = false) {
        // Drops the previous pool before its successor is built, so two pools never work on the
        // same store at once. A reference returned by an earlier Visit() dangles from here on;
        // tests that visit again go through pool_ instead.
        pool_.reset();
        // All three reset timers share this one service and, through it, the test's clock.
        timers_ = std::make_shared<PersistentTimerService>(clock_);
        standard_ = std::make_shared<OrdersPoolResetTimer>(timers_, config_);
        special_ = std::make_shared<SpecialOrdersPoolResetTimer>(timers_, config_);
        global_ = std::make_shared<GlobalOrdersResetTimer>(timers_, config_);
        FarmTutorialRunners runners;
        if (tutorialRuns) runners.push_back(std::make_shared<TutorialRunner>());
        pool_ = std::make_shared<OrdersPoolService>(
            std::make_shared<OrdersPoolPersistence>(), standard_, special_, global_,
            std::make_shared<OrderSelector>(catalog_, config_, unlocks_), nullptr, config_, catalog_, barn_,
            settings_, runners, nullptr);
        pool_->Initialize();
        return *pool_;
    }

    // Fills the barn for every standard order on offer and sends them.
    void SendAllStandard() {
        // A copy, because completing orders changes the list the pool has on offer while the batch
        // is still needed.
        std::vector<ActiveOrderData> batch = pool_->ActiveOrders().Items();
        // Uses the modified requirement, not the catalog count, so that the barn holds just what
        // the order takes. The first test relies on this when it expects an empty barn afterwards.
        for (const ActiveOrderData& order : batch)
            for (const auto& crop : order.OrderData()->GrowObjectsData)
                barn_->TryAdd(crop.growObjectType, order.GetModifiedRequirement(crop.count));
        pool_->CompleteOrders(batch);
    }

    // Merges standard and special orders into one set, so a crop asked for twice counts once. That
    // makes the size a test for duplicates: three standard and one special order of one crop each
    // must give 4.
    std::set<GrowObjectType> CropsOnOffer() const {
        std::set<GrowObjectType> crops;
        for (const auto* list : {&pool_->ActiveOrders(), &pool_->ActiveSpecialOrders()})
            for (const ActiveOrderData& order : list->Items())
                for (const auto& crop : order.OrderData()->GrowObjectsData) crops.insert(crop.growObjectType);
        return crops;
    }

    // Declared first, so it is constructed before every other member and destroyed after them.
    platform::FrameLoop loop_;
    std::shared_ptr<FakeClock> clock_ = std::make_shared<FakeClock>();
    std::shared_ptr<OrdersConfig> config_ = std::make_shared<OrdersConfig>();
    std::shared_ptr<OrdersCatalog> catalog_ = std::make_shared<OrdersCatalog>();
    std::shared_ptr<AllUnlocked> unlocks_ = std::make_shared<AllUnlocked>();
    std::shared_ptr<InventoryService> barn_ = std::make_shared<InventoryService>();
    // Must stay above settings_, whose initializer adds the component to this object.
    platform::GameObject& settingsObject_ = platform::GameObject::Create("FarmTutorialSettings");
    // An aliasing pointer with an empty owner: it gives access to the component but never deletes
    // it. The game object keeps ownership, and the destructor destroys that object explicitly.
    std::shared_ptr<FarmTutorialSettings> settings_{std::shared_ptr<void>{},
                                                    &settingsObject_.AddComponent<FarmTutorialSettings>()};
    std::shared_ptr<PersistentTimerService> timers_;
    std::shared_ptr<OrdersPoolResetTimer> standard_;
    std::shared_ptr<SpecialOrdersPoolResetTimer> special_;
    std::shared_ptr<GlobalOrdersResetTimer> global_;
    std::shared_ptr<OrdersPoolService> pool_;
};

TEST_F(OrdersPoolTest, ACycleHandsOutItsPicksThenCoolsDownAndTheCooldownRefillsIt) {
    OrdersPoolService& pool = Visit();
    EXPECT_EQ(pool.ActiveOrders().Count(), 3u);
    EXPECT_EQ(pool.StandardPicksRemaining(), 3);
    EXPECT_EQ(CropsOnOffer().size(), 4u) << "no two orders on offer ask for one crop";

    SendAllStandard();
    EXPECT_EQ(pool.ActiveOrders().Count(), 3u);
    EXPECT_EQ(pool.StandardPicksRemaining(), 0);
    EXPECT_EQ(barn_->TotalCount(), 0) << "the sent orders' crops left the barn";
    // No picks are left, yet three orders are still on offer, so the cooldown has not begun. It
    // starts once the last of them is sent.
    EXPECT_FALSE(Preferences::Current().HasKey(OrdersPoolResetTimer::kTimerId));

    SendAllStandard();
    EXPECT_TRUE(pool.ActiveOrders().Empty());
    ASSERT_TRUE(Preferences::Current().HasKey(OrdersPoolResetTimer::kTimerId))
        << "the exhausted pool cools down";
    EXPECT_TRUE(standard_->HasActiveTimer());

    // A quit and a visit during the cooldown keep it whole.
    clock_->now = clock_->now + TimeSpan::FromHours(1);
    // Comparing the stored text before and after the visit shows that the running cooldown is
    // taken over as it was and not started afresh an hour later.
    const std::string stored = Preferences::Current().GetString(OrdersPoolResetTimer::kTimerId);
    Visit();
    EXPECT_TRUE(pool_->ActiveOrders().Empty());
    EXPECT_EQ(Preferences::Current().GetString(OrdersPoolResetTimer::kTimerId), stored);

    // Coming back after it ran out starts the next cycle at once.
    clock_->now = clock_->now + config_->OrdersPoolDelayTimeSpan.TimeSpan();
    // An hour plus the full delay has now passed since the cooldown began, so it is over whatever
    // delay is configured.
    Visit();
    EXPECT_EQ(pool_->ActiveOrders().Count(), 3u);
    EXPECT_FALSE(Preferences::Current().HasKey(OrdersPoolResetTimer::kTimerId));
}

TEST_F(OrdersPoolTest, TheGlobalResetRenewsBothPoolsOnceAndIsDueAFullPeriodLater) {
    Visit();
    SendAllStandard();
    SendAllStandard();
    ASSERT_TRUE(pool_->ActiveOrders().Empty());
    // Long enough for both the standard cooldown and the global reset to run out during one
    // absence.
    clock_->now = clock_->now + TimeSpan::FromDays(3);
    Visit();
    EXPECT_EQ(pool_->ActiveOrders().Count(), 3u);
    EXPECT_EQ(pool_->ActiveSpecialOrders().Count(), 1u);
    EXPECT_FALSE(Preferences::Current().HasKey(OrdersPoolResetTimer::kTimerId));
    // The store holds the due moment as ISO text. It is counted from the time of this visit, not
    // from the missed due time, so a long absence does not leave further resets queued up.
    const auto due = DateTime::ParseIso(Preferences::Current().GetString(GlobalOrdersResetTimer::kTimerId));
    ASSERT_TRUE(due);
    EXPECT_EQ(*due, clock_->now + config_->GlobalOrdersResetTimeSpan.TimeSpan());
}

TEST_F(OrdersPoolTest, TheSavedPoolsComeBackAndALoweredMaximumGivesTheLastOneBackAsAPick) {
    Visit();
    // Copied because the next Visit() destroys the pool that owns the list.
    const std::vector<ActiveOrderData> before = pool_->ActiveOrders().Items();
    config_->MaxAvailableOrdersCount = 2;
    Visit();
    ASSERT_EQ(pool_->ActiveOrders().Count(), 2u);
    EXPECT_EQ(pool_->ActiveOrders()[0].Guid(), before[0].Guid());
    EXPECT_EQ(pool_->ActiveOrders()[1].Guid(), before[1].Guid());
    // Three orders were on offer with three picks left. The new maximum of two keeps the first two
    // in their order and returns the third as a pick: 3 + 1 = 4.
    EXPECT_EQ(pool_->StandardPicksRemaining(), 4);
}

TEST_F(OrdersPoolTest, ASpecialDeliveryLocksTheSpecialOrdersAgainUntilTheNextVideo) {
    Visit();
    ASSERT_EQ(pool_->ActiveSpecialOrders().Count(), 1u);
    pool_->UnlockSpecialByRewardVideo();
    EXPECT_TRUE(pool_->IsSpecialUnlocked().Value());
    const ActiveOrderData order = pool_->ActiveSpecialOrders()[0];
    // Either special order may have been picked, so the barn gets the crop of both.
    barn_->TryAdd(GrowObjectType::YellowTulip, 1);
    barn_->TryAdd(GrowObjectType::Lily, 1);
    pool_->CompleteOrders({order});
    EXPECT_FALSE(pool_->IsSpecialUnlocked().Value());
    EXPECT_TRUE(pool_->IsSpecialCompleted().Value()) << "a cycle of one pick is used up";
    EXPECT_TRUE(Preferences::Current().HasKey(SpecialOrdersPoolResetTimer::kTimerId));
}

TEST_F(OrdersPoolTest, DuringTheTutorialOnlyItsOrderIsOnOfferAndSendingItMovesThePhaseOn) {
    // The phase has to be stored before the visit, since the pool chooses what to offer while it
    // initializes.
    FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Phase3Part1OrderFulfillment);
    Visit(true);
    ASSERT_EQ(pool_->ActiveOrders().Count(), 1u);
    EXPECT_EQ(pool_->ActiveOrders()[0].Guid(), "tutorial");
    EXPECT_TRUE(pool_->ActiveSpecialOrders().Empty());
    barn_->TryAdd(GrowObjectType::Tomato, 3);
    pool_->CompleteOrders(pool_->ActiveOrders().Items());
    EXPECT_EQ(FarmTutorialPersistence::GetPhase(), FarmTutorialPhase::Phase3Part2DeliveryCollection);
    EXPECT_FALSE(Preferences::Current().HasKey(OrdersPoolResetTimer::kTimerId))
        << "no cooldown in the tutorial";
    // The stored phase is now the delivery collection, so a fresh pool must not offer the tutorial
    // order a second time.
    Visit(true);
    EXPECT_TRUE(pool_->ActiveOrders().Empty()) << "its truck waits: nothing on offer";

    FarmTutorialPersistence::SetPhase(FarmTutorialPhase::Completed);
    // Called on the pool that was built with the tutorial runner: normal orders have to appear
    // without another visit.
    pool_->EnsureNormalOrdersAfterTutorial();
    EXPECT_EQ(pool_->ActiveOrders().Count(), 3u);
    EXPECT_TRUE(Preferences::Current().HasKey(GlobalOrdersResetTimer::kTimerId));
}

TEST_F(OrdersPoolTest, ALockedCropIsNeverAskedForAndADeliveredCropIsAvoidedWhileOthersFit) {
    // Six standard crops stay unlocked. With three on offer, three others remain for the
    // replacement, so the delivered crop can be avoided and the last check does not depend on
    // luck.
    unlocks_->locked = {GrowObjectType::Potato, GrowObjectType::Cucumber};
    Visit();
    EXPECT_FALSE(CropsOnOffer().count(GrowObjectType::Potato));
    EXPECT_FALSE(CropsOnOffer().count(GrowObjectType::Cucumber));
    const ActiveOrderData sent = pool_->ActiveOrders()[0];
    const GrowObjectType crop = sent.OrderData()->GrowObjectsData[0].growObjectType;
    barn_->TryAdd(crop, 2);
    pool_->CompleteOrders({sent});
    EXPECT_FALSE(CropsOnOffer().count(crop));
}

// One base value serves as both crop count and reward, and one multiplier applies to both;
// requirement and profit are the two expected results.
struct RoundingCase {
    float multiplier;
    std::int32_t base;
    std::int32_t requirement;
    std::int32_t profit;
};

class OrderRoundingTest : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(OrderRoundingTest, RequirementsRoundUpAndRewardsRoundUpToTens) {
    // No order data is needed, as both calculations use the multipliers alone.
    ActiveOrderData order(nullptr, GetParam().multiplier, GetParam().multiplier);
    EXPECT_EQ(order.GetModifiedRequirement(GetParam().base), GetParam().requirement);
    EXPECT_EQ(order.GetModifiedProfit(GetParam().base), GetParam().profit);
}

// 1.25 * 3 = 3.75 gives 4 crops and a reward of 10. The last case pins single precision: 1.2f * 50
// lands just above 60, so it rounds up to 61 and 70, whereas 1.1f * 100 rounds to exactly 110 and
// stays there. Calculating in double would turn that 110 into 111.
INSTANTIATE_TEST_SUITE_P(Cases, OrderRoundingTest,
                         ::testing::Values(RoundingCase{1.25f, 3, 4, 10}, RoundingCase{1, 0, 0, 0},
                                           RoundingCase{1, 25, 25, 30}, RoundingCase{1.1f, 100, 110, 110},
                                           RoundingCase{0, 50, 0, 0}, RoundingCase{1.2f, 50, 61, 70}));

TEST(OrdersRemoteConfigTest, ARecordIsAppliedAsItComesAndReadsItsEnumerationsByName) {
    OrdersRemoteConfig remote;
    ASSERT_TRUE(OrdersRemoteConfig::TryParse(
        R"({"ordersPoolCount":-2,"maxAvailableOrdersCount":4,"ordersPoolDelay":{"value":90,"unit":"Minutes"},
            "specialOrdersPoolDelay":{"value":1,"unit":2},"globalOrdersReset":{"value":1,"unit":"Days"},
            "difficulties":[{"difficulty":"Easy","weight":50},{"difficulty":"Special","weight":20},
                            {"difficulty":"Hard","weight":-1},{"difficulty":"Mid","weight":0}]})",
        remote));
    OrdersConfig config;
    config.ApplyRemote(&remote);
    // The negative count of -2 is raised to 0.
    EXPECT_EQ(config.OrdersPoolCount, 0);
    EXPECT_EQ(config.MaxAvailableOrdersCount, 4);
    EXPECT_EQ(config.OrdersPoolDelayTimeSpan.TimeSpan(), TimeSpan::FromMinutes(90));
    // Easy and Mid remain: Special is dropped although its weight is positive, and Hard for its
    // negative weight. A weight of 0 is kept.
    ASSERT_EQ(config.OrderDifficultyDatas.size(), 2u);
    EXPECT_EQ(config.OrderDifficultyDatas[0].orderDifficulty, OrderDifficulty::Easy);
    EXPECT_EQ(config.OrderDifficultyDatas[1].orderDifficulty, OrderDifficulty::Mid);
    // Delays are written back in seconds whatever unit they came in: 90 minutes become 5400.
    const OrdersRemoteConfig back = OrdersRemoteConfig::From(config);
    EXPECT_EQ(back.ordersPoolDelay->value, 5400);
    EXPECT_EQ(back.ordersPoolDelay->unit, core::TimeUnit::Seconds);
    // A unit may come as a name or, like the special delay above, as a number, but an unknown name
    // fails the whole parse.
    EXPECT_FALSE(OrdersRemoteConfig::TryParse(R"({"ordersPoolDelay":{"value":1,"unit":"Weeks"}})", remote));
}

class OrdersRemoteRefusalTest : public ::testing::TestWithParam<const char*> {};

// Parsing must succeed first: these records are well formed, and it is Refusal() that turns them
// down by giving a reason. An empty reason means the record is accepted.
TEST_P(OrdersRemoteRefusalTest, ARecordThatWouldHangOrEmptyTheFarmIsRefused) {
    OrdersRemoteConfig remote;
    ASSERT_TRUE(OrdersRemoteConfig::TryParse(GetParam(), remote));
    EXPECT_FALSE(remote.Refusal().empty());
}

// In order: a zero standard delay, a negative special delay, no global reset, no difficulties, and
// difficulties that list Special alone. Each record breaks one rule, so each rule is tested by
// itself.
INSTANTIATE_TEST_SUITE_P(
    Records, OrdersRemoteRefusalTest,
    ::testing::Values(
        R"({"ordersPoolDelay":{"value":0,"unit":"Hours"},"specialOrdersPoolDelay":{"value":1,"unit":"Hours"},
            "globalOrdersReset":{"value":1,"unit":"Days"},"difficulties":[{"difficulty":"Easy","weight":1}]})",
        R"({"ordersPoolDelay":{"value":1,"unit":"Hours"},"specialOrdersPoolDelay":{"value":-3,"unit":"Hours"},
            "globalOrdersReset":{"value":1,"unit":"Days"},"difficulties":[{"difficulty":"Easy","weight":1}]})",
        R"({"ordersPoolDelay":{"value":1,"unit":"Hours"},"specialOrdersPoolDelay":{"value":1,"unit":"Hours"},
            "difficulties":[{"difficulty":"Easy","weight":1}]})",
        R"({"ordersPoolDelay":{"value":1,"unit":"Hours"},"specialOrdersPoolDelay":{"value":1,"unit":"Hours"},
            "globalOrdersReset":{"value":1,"unit":"Days"}})",
        R"({"ordersPoolDelay":{"value":1,"unit":"Hours"},"specialOrdersPoolDelay":{"value":1,"unit":"Hours"},
            "globalOrdersReset":{"value":1,"unit":"Days"},"difficulties":[{"difficulty":"Special","weight":5}]})"));

// Keeps the last record published, as the game's config service hands it to the farm.
class LastRecordConfigService final : public services::IConfigService {
  public:
    // The type is erased here, so a reader has to cast back to the type that was published.
    std::shared_ptr<const void> last;
    int published = 0;

  protected:
    // Ignores type and key, which is enough while a test publishes one kind of record. The
    // observable carries the record held at the time of the call.
    platform::Observable<std::shared_ptr<const void>> Records(std::type_index, std::string_view) override {
        return platform::Observables::Return(last);
    }
    void Publish(std::type_index, std::string_view, std::shared_ptr<const void> record) override {
        last = std::move(record);
        ++published;
    }
};

TEST(OrdersRemoteConfigTest, ARefusedRecordLeavesTheConfigurationInForce) {
    auto config = std::make_shared<OrdersConfig>();
    config->OrderDifficultyDatas = {{OrderDifficulty::Easy, 1}};
    OrdersRemoteConfigApplier applier(config);
    LastRecordConfigService service;
    platform::ScopedLogCapture log;
    applier.Apply(R"({"ordersPoolDelay":{"value":0,"unit":"Hours"}})", service);
    EXPECT_TRUE(log.Contains(
        "Remote key 'farm_orders_config' refused: \"ordersPoolDelay\" is missing or not above 0"));
    ASSERT_EQ(service.published, 1) << "nothing heard yet: the configuration in force is published";
    // The refused record asked for 0 hours; what was published carries the configuration's own 4
    // hours.
    const auto* inForce = static_cast<const OrdersRemoteConfig*>(service.last.get());
    EXPECT_EQ(inForce->ordersPoolDelay->value, TimeSpan::FromHours(4).TotalSeconds());
    applier.Apply(OrdersRemoteConfig::CreateDefault().ToJsonText(), service);
    EXPECT_EQ(service.published, 2);
    // One record parses but is refused, the other is no JSON at all. Since a good record has been
    // published by now, neither leads to another publication, unlike the first refusal.
    applier.Apply(R"({"globalOrdersReset":{"value":-1,"unit":"Days"}})", service);
    applier.Apply("not a record", service);
    EXPECT_EQ(service.published, 2) << "the good record stays";
}

TEST(OrdersRemoteConfigTest, TheDefaultRecordIsWhole) {
    EXPECT_EQ(OrdersRemoteConfig::CreateDefault().Refusal(), "");
}

TEST(OrderMultipliersTest, TheHighestLevelReachedAppliesElseTheFirst) {
    OrderMultipliersConfig config;
    // Without any levels the multiplier is a neutral 1.
    EXPECT_EQ(config.GetLevelForFieldsCount(4).requirementMultiplier, 1);
    // Unsorted on purpose of the checks below: 7 fields reach the levels at 3 and 5, the higher
    // threshold wins, and of the two entries at 5 the later one applies, giving 1.25. With 2
    // fields no level is reached and the first entry is used.
    config.Levels = {{3, 1.1f, 1.1f}, {10, 1.5f, 1.3f}, {5, 1.2f, 1.1f}, {5, 1.25f, 1.1f}};
    EXPECT_EQ(config.GetLevelForFieldsCount(2).minFieldsCount, 3);
    EXPECT_EQ(config.GetLevelForFieldsCount(7).requirementMultiplier, 1.25f);
    EXPECT_EQ(config.GetLevelForFieldsCount(12).minFieldsCount, 10);
}

TEST(OrderPickupVisualsTest, TheCrateIsTheFirstCropAskedForElseTheFirstEntry) {
    OrderData order =
        Order("a", OrderDifficulty::Easy, {{GrowObjectType::Potato, 0}, {GrowObjectType::Carrot, 2}});
    // Potato is listed first, but with a count of 0 it is not asked for, so Carrot is chosen.
    EXPECT_EQ(OrderPickupVisuals::GetTruckBoxGrowType(&order), GrowObjectType::Carrot);
    order.GrowObjectsData = {{GrowObjectType::None, 3}, {GrowObjectType::Tomato, 0}};
    // Neither entry counts as a crop asked for, None for its type and Tomato for its count of 0,
    // so the result falls back to the first entry's type, which is None.
    EXPECT_EQ(OrderPickupVisuals::GetTruckBoxGrowType(&order), GrowObjectType::None);
    EXPECT_EQ(OrderPickupVisuals::GetTruckBoxGrowType(nullptr), GrowObjectType::None);
}

}  // namespace
}  // namespace hw::farm
