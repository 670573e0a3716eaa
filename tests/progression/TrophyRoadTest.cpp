/*
 * Drives the trophy road controller through a small two-house road and checks what it grants,
 * saves, announces and shows on the HUD. The fixture swaps the process-wide preferences, house
 * index, analytics and settings for fresh ones, so a test seeds saved values first and then calls
 * Start, which builds the controller and runs Setup. From there score is added, points are
 * claimed, and the results are read back from the controller, the stored text or the recording
 * HUD. Other groups run the reward handlers, the saved-list reader and the shipped settings on
 * their own, or move claims between reward variants.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/economy/HardCurrencyController.h"
#include "core/house/HouseIndexContainer.h"
#include "core/house/ILeftHouseRent.h"
#include "core/house/INewHouseListener.h"
#include "house/settings/SettingsContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "progression/EnergySettings.h"
#include "progression/ITrophyRoadHudPort.h"
#include "progression/ShopFeatureUnlocker.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPayloadStamp.h"
#include "progression/TrophyRoadRewardHandlers.h"
#include "progression/TrophyRoadRewardProcessor.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::progression {
namespace {

using F = core::TrophyRoadUnlockFeatureType;
using platform::Preferences;

// The amount becomes part of the saved claim stamp, as in "MoneyRewardPayload:100", so two money
// rewards of different size can be told apart.
std::shared_ptr<const core::ITrophyRoadRewardPayload> Money(int amount) {
    auto p = std::make_shared<core::MoneyRewardPayload>();
    p->amount = amount;
    return p;
}
// Feature stamps end in the enum's number: the expected texts below show 21 for Shop, 13 for
// DailyLogin and 7 for UnlockHouse2.
std::shared_ptr<const core::ITrophyRoadRewardPayload> Feature(F feature) {
    auto p = std::make_shared<core::FeatureUnlockRewardPayload>();
    p->featureType = feature;
    return p;
}
std::shared_ptr<const core::ITrophyRoadRewardPayload> Plot(core::PlotFieldType type) {
    auto p = std::make_shared<core::FarmPlotRewardPayload>();
    p->plotFieldType = type;
    return p;
}

// A null payload leaves that tier without a reward, which is how the milestones and the Shop point
// get no premium side.
core::TrophyRoadRewardItem Point(int score, std::shared_ptr<const core::ITrophyRoadRewardPayload> free,
                                 std::shared_ptr<const core::ITrophyRoadRewardPayload> premium = nullptr,
                                 bool milestone = false) {
    core::TrophyRoadRewardItem item;
    item.scoreCountToUnlock = score;
    item.goalType = milestone ? core::TrophyRoadGoalType::Milestone : core::TrophyRoadGoalType::Common;
    item.freeTier.payload = std::move(free);
    item.premiumTier.payload = std::move(premium);
    return item;
}

// Runs each callback at once, so whatever the controller does after a HUD animation happens inside
// the same call and the tests need no frames for it.
class RecordingHud final : public ITrophyRoadHudPort {
  public:
    void AddScoreVisual(platform::Vector3, std::int32_t, bool, std::function<void()> callback) override {
        if (callback) callback();
    }
    void SetNotificationActivity(std::int32_t count) override { badge = count; }
    void UpdateProgress(std::int32_t minScore, std::int32_t maxScore, std::int32_t currentScore,
                        std::function<void()> callback) override {
        progress = {minScore, maxScore, currentScore};
        if (callback) callback();
    }
    // Starts at -1, which no count can be, so an untouched badge differs from one set to 0.
    std::int32_t badge = -1;
    std::vector<std::int32_t> progress;
};

// House 0: steps 0..3 (3 is its milestone); house 1: steps 4..5 (5 is its milestone).
class TrophyRoadTest : public ::testing::Test {
  protected:
    // The stores set here are process-wide, and a score or claim left by an earlier test would
    // otherwise load into this one. The settings container is installed last, once both houses are
    // in it and before a controller reads it.
    TrophyRoadTest() {
        Preferences::SetCurrent(Preferences::CreateInMemory());
        core::HouseIndexContainer::ResetForTests();
        platform::AnalyticsSdk::Instance().Reset();
        auto container = std::make_shared<house::SettingsContainer>();
        AddHouse(*container,
                 {Point(10, Money(100), Money(5)), Point(20, Feature(F::DailyLogin), Money(200)),
                  Point(30, Feature(F::Shop)), Point(40, Feature(F::UnlockHouse2), nullptr, true)});
        AddHouse(*container,
                 {Point(50, Plot(core::PlotFieldType::Flowers), Plot(core::PlotFieldType::Flowers)),
                  Point(60, Feature(F::UnlockHouse3), nullptr, true)});
        house::SettingsContainer::SetInstanceForTests(container);
    }
    // The controller goes first, while the settings, house index and preferences it works with are
    // still in place. As a member, road_ would otherwise be destroyed only after this body, with
    // those already reset.
    ~TrophyRoadTest() override {
        road_.reset();
        house::SettingsContainer::ResetForTests();
        core::HouseIndexContainer::ResetForTests();
        Preferences::SetCurrent(nullptr);
    }
    // Houses are appended in order, so the position in houseSettings is the house number. Road
    // indices run on from one house to the next, which makes the first point of house 1 step 4.
    static void AddHouse(house::SettingsContainer& container,
                         std::vector<core::TrophyRoadRewardItem> points) {
        auto road = std::make_shared<core::HouseTrophyRoadSettings>();
        road->Rewards = std::move(points);
        auto settings = std::make_shared<house::HouseSettings>();
        settings->trophyRoadSettings.Set(road);
        container.houseSettings.emplace_back(settings);
    }

    // Services a test passes in are kept except hudPort and analytics, which are replaced here.
    // Settings and saved values must be in place before the call, because Setup runs inside it.
    // The returned reference is good until road_ is replaced or reset.
    TrophyRoadController& Start(TrophyRoadController::Services deps = {}) {
        deps.hudPort = hud_;
        deps.analytics = std::make_shared<services::AnalyticsController>();
        road_ = std::make_unique<TrophyRoadController>(std::move(deps));
        road_->Setup();
        return *road_;
    }
    static std::string Text(const char* key) { return Preferences::Current().GetString(key); }
    static void Put(const char* key, const std::string& value) {
        Preferences::Current().SetString(key, value);
    }
    std::vector<std::int32_t> Indices(const CollectedRewardList& list) const {
        std::vector<std::int32_t> out;
        for (const auto& e : list) out.push_back(e.index);
        return out;
    }

    // Declared before road_, so it is built first and outlives the controller.
    platform::FrameLoop loop_;
    std::shared_ptr<RecordingHud> hud_ = std::make_shared<RecordingHud>();
    std::unique_ptr<TrophyRoadController> road_;
};

// --- feature gate ------------------------------------------------------------------------------------------

TEST_F(TrophyRoadTest, AStepIsReachedExactlyAtItsThreshold) {
    TrophyRoadController& road = Start();
    // Step 2 of house 0 sits at 30: 29 is short of it, 30 itself counts, and 31 stays reached.
    for (const auto& [score, reached] :
         std::vector<std::pair<int, bool>>{{29, false}, {30, true}, {31, true}}) {
        road.ForceTrophyScores(score);
        EXPECT_EQ(road.IsStepReached(0, 2), reached) << score;
    }

    // A house the road does not have and a step past its end read as not reached instead of
    // failing.
    EXPECT_FALSE(road.IsStepReached(2, 0));
    EXPECT_FALSE(road.IsStepReached(0, 6));
}

TEST_F(TrophyRoadTest, TheStepWaitFiresOnceWhenTheSavedScoreReachesTheThreshold) {
    TrophyRoadController& road = Start();
    road.AddTrophyScore(29, true);
    int fired = 0;
    bool completed = false;
    platform::CompositeDisposable subs;
    road.WaitForStepUnlockObservable(2)
        .Subscribe(platform::Observer<platform::Unit>{[&](const platform::Unit&) { ++fired; },
                                                      [&] { completed = true; }})
        .AddTo(subs);
    road.AddTrophyScore(1, false);
    EXPECT_EQ(fired, 0) << "an unsaved score does not wake the wait";
    road.SaveTrophyScore();
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(completed);
    // The wait has completed, so going from 30 to 35 does not fire it again.
    road.AddTrophyScore(5, true);
    EXPECT_EQ(fired, 1);

    int offTrack = 0;
    bool offTrackCompleted = false;
    // A step off the road cannot be waited for: the observable ends at once without a value, so a
    // subscriber must not take completion alone as an unlock.
    road.WaitForStepUnlockObservable(-1)
        .Subscribe(platform::Observer<platform::Unit>{[&](const platform::Unit&) { ++offTrack; },
                                                      [&] { offTrackCompleted = true; }})
        .AddTo(subs);
    EXPECT_EQ(offTrack, 0);
    EXPECT_TRUE(offTrackCompleted);
}

TEST_F(TrophyRoadTest, TheShopOpensAtItsConfiguredStepAndAnnouncesTwice) {
    // Step 1 needs 20 points, while the Shop reward itself sits at step 2 with 30, so an unlock at
    // 20 comes from the waiting component and not from a claim.
    Preferences::Current().SetInt("ShopFeatureUnlock_StepToWait", 1);
    TrophyRoadController& road = Start();
    int shopEvents = 0;
    road.OnUnlockFeature().Add([&](F f) { shopEvents += f == F::Shop; });
    platform::GameObject& obj = platform::GameObject::Create("ShopUnlocker");
    obj.AddComponent<ShopFeatureUnlocker>();
    // Gives the component a frame before the score moves, so its wait is in place when 19 becomes
    // 20.
    loop_.Tick(1.0 / 60);
    road.AddTrophyScore(19, true);
    EXPECT_FALSE(road.IsFeatureUnlocked(F::Shop));
    road.AddTrophyScore(1, true);
    EXPECT_TRUE(road.IsFeatureUnlocked(F::Shop));
    EXPECT_EQ(shopEvents, 2);
    platform::GameObject::DestroyImmediate(&obj);
}

TEST_F(TrophyRoadTest, UnlockingRecordsInOrderSavesAndAnnouncesOnce) {
    TrophyRoadController& road = Start();
    std::vector<F> events;
    road.OnUnlockFeature().Add([&](F f) { events.push_back(f); });
    road.UnlockFeature(F::Shop);
    road.UnlockFeature(F::DailyLogin);
    // The second Shop is a repeat: it adds no entry and no event. The saved list keeps the order
    // of unlocking, not the order of the numbers.
    road.UnlockFeature(F::Shop);
    EXPECT_EQ(Text("TrophyRoadUnlockedFeatures"), "[21,13]");
    EXPECT_EQ(events, (std::vector<F>{F::Shop, F::DailyLogin}));
    // This call announces without recording: the events grow to three while the recorded features
    // stay at two.
    road.CallUnlockFeature(F::Shop);
    EXPECT_EQ(events.size(), 3u);
    EXPECT_EQ(road.UnlockedFeatures().size(), 2u);
}

TEST_F(TrophyRoadTest, WaitingForAFeatureSeesOnlyItsOwnUnlock) {
    TrophyRoadController& road = Start();
    std::vector<bool> locked;
    bool completed = false;
    platform::CompositeDisposable subs;
    // Subscribing delivers the current state first, which is the false expected below; the Ghost
    // unlock adds nothing to it.
    road.WaitFeatureUnlockObservable(F::Needs)
        .Subscribe(
            platform::Observer<bool>{[&](const bool& v) { locked.push_back(v); }, [&] { completed = true; }})
        .AddTo(subs);
    int callbacks = 0;
    road.WaitFeatureUnlock(F::Needs, [&] { ++callbacks; });
    road.UnlockFeature(F::Ghost);
    EXPECT_EQ(locked, (std::vector<bool>{false}));
    EXPECT_EQ(callbacks, 0);
    road.UnlockFeature(F::Needs);
    // A repeated announcement reaches neither waiter, since the stream has ended with true and the
    // callback has had its one call.
    road.CallUnlockFeature(F::Needs);
    EXPECT_EQ(locked, (std::vector<bool>{false, true}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(callbacks, 1);

    std::vector<bool> already;
    // For a feature already open the stream gives just true, and the callback runs inside the
    // call, taking the count from 1 to 2.
    road.WaitFeatureUnlockObservable(F::Needs).Subscribe([&](bool v) { already.push_back(v); }).AddTo(subs);
    EXPECT_EQ(already, (std::vector<bool>{true}));
    road.WaitFeatureUnlock(F::Needs, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
}

TEST_F(TrophyRoadTest, HousesOpenByTheirSavedFeatures) {
    // 21 and 13 are Shop and DailyLogin; 7 is UnlockHouse2, the entry that opens house 1. House 0
    // is open without an entry of its own, and indices outside the road, -1 included, read as
    // closed.
    Put("TrophyRoadUnlockedFeatures", "[21,13,7]");
    TrophyRoadController& road = Start();
    const std::vector<std::pair<int, bool>> cases = {
        {0, true}, {1, true}, {2, false}, {6, false}, {-1, false}};
    for (const auto& [house, open] : cases) EXPECT_EQ(road.IsHouseUnlocked(house), open) << house;

    // The first entry is a good 21, but the text beside it spoils the whole list: nothing is kept
    // from a partly readable one. A new controller is asked, with no Setup call before it.
    Put("TrophyRoadUnlockedFeatures", "[21,\"x\"]");
    TrophyRoadController fresh;
    EXPECT_FALSE(fresh.IsFeatureUnlocked(F::Shop)) << "an unreadable list reads as none";
}

// --- score and claims --------------------------------------------------------------------------------------

TEST_F(TrophyRoadTest, AZeroScoreChangesNothing) {
    TrophyRoadController& road = Start();
    int refreshes = 0;
    road.OnRefreshTrophyScore().Add([&] { ++refreshes; });
    // Even with saving asked for, a zero gain writes no key and raises no refresh.
    road.AddTrophyScore(0, true);
    EXPECT_FALSE(Preferences::Current().HasKey("TrophyRoadScore"));
    EXPECT_EQ(refreshes, 0);
    road.AddTrophyScore(7, true);
    EXPECT_EQ(Preferences::Current().GetInt("TrophyRoadScore"), 7);
    EXPECT_EQ(refreshes, 1);
}

TEST_F(TrophyRoadTest, AClaimGrantsOnceAndIsSavedInTheCurrentForm) {
    TrophyRoadController& road = Start();
    road.AddTrophyScore(20, true);
    road.CollectReward(road.RewardData()[0], false, {}, false);
    // The repeated claim must leave one saved entry and one analytics event, or the player would
    // be paid again.
    road.CollectReward(road.RewardData()[0], false, {}, false);
    EXPECT_EQ(Text("TrophyRoadCollectedData"),
              R"({"v":2,"items":[{"index":0,"stamp":"MoneyRewardPayload:100"}]})");
    const auto events = platform::AnalyticsSdk::Instance().Recent(10);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "trophy_road");
    // Analytics counts points from 1, so road index 0 is reported as 1.
    EXPECT_EQ(events[0].parameters.at("reward_index"), "1");

    road.CollectReward(road.RewardData()[1], false, {}, false);  // a feature reward unlocks at the claim
    EXPECT_TRUE(road.IsFeatureUnlocked(F::DailyLogin));
    // The two tiers of one point are claimed separately and saved under separate keys, so the
    // premium list holds 1 alone although the free list has both 0 and 1.
    road.CollectReward(road.RewardData()[1], true, {}, false);
    EXPECT_EQ(Text("PremiumTrophyRoadCollectedData"),
              R"({"v":2,"items":[{"index":1,"stamp":"MoneyRewardPayload:200"}]})");
    EXPECT_TRUE(road.IsPremiumTrophyRoadCollected(1));
    EXPECT_FALSE(road.IsPremiumTrophyRoadCollected(0));
}

TEST_F(TrophyRoadTest, AClaimOfAPointOffTheCurrentRoadGrantsAndSavesNothing) {
    TrophyRoadController& road = Start();
    road.AddTrophyScore(20, true);
    // A copy taken before a catalogue change: the same point, but not the road's own.
    const core::TrophyRoadRewardItem copy = road.RewardData()[0];
    // Taken after Start, because loading can itself write an empty list; the test compares the
    // text and does not expect the key to be absent.
    const std::string saved = Text("TrophyRoadCollectedData");
    // The values equal those of point 0, so the refusal rests on the item being the road's own
    // element, not on its content. Callers must pass an item from the current RewardData.
    road.CollectReward(copy, false, {}, false);
    road.CollectReward(copy, false, {}, false);
    EXPECT_TRUE(road.CollectedTrophyRoadData().empty());
    EXPECT_EQ(Text("TrophyRoadCollectedData"), saved);
    EXPECT_TRUE(platform::AnalyticsSdk::Instance().Recent(10).empty());
}

TEST_F(TrophyRoadTest, TheMilestoneOpensTheNextHouseAndHoldsTheScoreUntilTheNextSceneLoads) {
    struct NewHouseFlag final : core::INewHouseListener {
        int raised = 0;
        void OnUnlockNewHouse() override { ++raised; }
    };
    auto flag = std::make_shared<NewHouseFlag>();
    // The rent of the house being left.
    struct LeftHouses final : core::ILeftHouseRent {
        // Publishes itself for the length of the test body. Being a local object, it is withdrawn
        // by its destructor before the fixture tears the controller down.
        LeftHouses() { Publish(this); }
        ~LeftHouses() override { Withdraw(this); }
        std::vector<int> let;
        void StartRent(int houseIndex) override { let.push_back(houseIndex); }
    } leftHouses;
    TrophyRoadController::Services deps;
    deps.newHouseListener = flag;
    TrophyRoadController& road = Start(std::move(deps));
    road.AddTrophyScore(40, true);
    road.CollectReward(road.RewardData()[3], false, {}, false);
    EXPECT_FALSE(road.IsFeatureUnlocked(F::UnlockHouse2)) << "the handler leaves the house to SetupNewHouse";

    // UnlockRooms names no house, so nothing moves; the UnlockHouse2 call after it is the one that
    // changes the house index.
    road.SetupNewHouse(F::UnlockRooms);
    EXPECT_EQ(core::HouseIndexContainer::PrefsHouseIndex(), 0);
    EXPECT_EQ(flag->raised, 0);
    road.SetupNewHouse(F::UnlockHouse2);
    EXPECT_TRUE(road.IsHouseUnlocked(1));
    EXPECT_EQ(core::HouseIndexContainer::PrefsHouseIndex(), 1);
    EXPECT_EQ(flag->raised, 1);                      // the next house visit plays its arrival
    EXPECT_EQ(leftHouses.let, std::vector<int>{0});  // house 0 is let as the family moves to house 1

    int refreshes = 0;
    road.OnRefreshTrophyScore().Add([&] { ++refreshes; });
    // Between the move and the next load the 5 points are kept in memory without a save or a
    // refresh, so the stored score stays at 40. LoadCurrentHouseData ends the hold, and the save
    // then writes 45.
    road.AddTrophyScore(5, true);
    EXPECT_EQ(Preferences::Current().GetInt("TrophyRoadScore"), 40);
    EXPECT_EQ(refreshes, 0);
    road.LoadCurrentHouseData();
    road.SaveTrophyScore();
    EXPECT_EQ(Preferences::Current().GetInt("TrophyRoadScore"), 45);
    EXPECT_TRUE(road.IsTrophyRoadCollected(3));
}

TEST_F(TrophyRoadTest, ForcingALowerScoreDropsTheClaimsAboveIt) {
    TrophyRoadController& road = Start();
    road.AddTrophyScore(30, true);
    for (int i : {0, 1, 2})
        road.CollectReward(road.RewardData()[static_cast<std::size_t>(i)], false, {}, false);
    road.CollectReward(road.RewardData()[1], true, {}, false);
    // 15 keeps only the point at 10. The free claims at 20 and 30 go, as does the premium claim at
    // 20, and the lower score is saved at once.
    road.ForceTrophyScores(15);
    EXPECT_EQ(Indices(road.CollectedTrophyRoadData()), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(road.PremiumCollectedTrophyRoadData().empty());
    EXPECT_EQ(Preferences::Current().GetInt("TrophyRoadScore"), 15);
}

TEST_F(TrophyRoadTest, TheBadgeCountsReachedMilestonesAndTheProgressShowsTheSegment) {
    TrophyRoadController& road = Start();
    // 25 lies between the thresholds 20 and 30, which become the ends of the bar. Points 0 and 1
    // are reached and unclaimed, giving 2.
    road.AddTrophyScore(25, true);
    road.PostGoalsInitialized();
    EXPECT_EQ(hud_->progress, (std::vector<std::int32_t>{20, 30, 25}));
    EXPECT_EQ(hud_->badge, 2);
    EXPECT_EQ(road.CountUnlockedNotCollectedRewards(), 2);

    // The score becomes 125, past the last threshold of 60. With no further segment the bar runs
    // from the score minus one to the score, so it shows as full.
    road.AddTrophyScore(100, true);
    road.CollectReward(road.RewardData()[0], false, {}, false);
    road.PostGoalsInitialized();
    EXPECT_EQ(hud_->progress, (std::vector<std::int32_t>{124, 125, 125}));
    // Steps 1, 2, 4 free and milestones 3 and 5; without premium nothing else counts.
    EXPECT_EQ(hud_->badge, 5);
    // Unlike the badge, this count leaves out milestones 3 and 5: 5 - 2 = 3.
    EXPECT_EQ(road.CountUnlockedNotCollectedRewards(), 3);
    // Premium adds the three points with a premium payload, 0, 1 and 4. The free claim of point 0
    // does not take its premium side away: 3 + 3 = 6.
    road.PurchasePremiumTrophyRoad();
    EXPECT_EQ(road.CountUnlockedNotCollectedRewards(), 6);
}

TEST_F(TrophyRoadTest, APayloadWithoutHandlerOrOfTheWrongTypeIsReportedAndNotGranted) {
    platform::ScopedLogCapture log;
    // Only money has a handler here, so the processor finds none for a feature payload and logs
    // the payload's type.
    TrophyRoadRewardProcessor processor({std::make_shared<MoneyRewardHandler>()});
    processor.ProcessReward(Feature(F::Shop).get(), {}, false);
    EXPECT_TRUE(log.Contains(
        "[TrophyRoadRewardProcessor] No handler found for payload type FeatureUnlockRewardPayload"));
    MoneyRewardHandler money;
    // Calling the handler directly goes round the processor's lookup, which leaves the handler's
    // own type check to turn the payload down.
    money.Collect(*Feature(F::Shop), {}, false);
    EXPECT_TRUE(
        log.Contains("[TrophyRoadRewardHandler] Invalid payload type. Expected MoneyRewardPayload, got "
                     "FeatureUnlockRewardPayload"));
}

// A claimed currency reward pays through its controller; what the controller refuses pays nothing.
struct CurrencyClaimCase {
    const char* name;
    bool tickets;  // else hard currency
    int amount;
    int expectedBalance;  // from a saved balance of 2
};

// GoogleTest finds this overload through the type's namespace and prints the case name in
// failures, where it would otherwise print raw bytes.
void PrintTo(const CurrencyClaimCase& c, std::ostream* os) {
    *os << c.name;
}

class CurrencyRewardTest : public TrophyRoadTest, public ::testing::WithParamInterface<CurrencyClaimCase> {};

TEST_P(CurrencyRewardTest, PaysThroughItsController) {
    const CurrencyClaimCase& c = GetParam();
    // Both balances are saved as 2 before Setup loads them, so a reward paid into the wrong
    // currency shows up in the final check.
    Preferences::Current().SetInt("HardCurrencyAmount", 2);
    Preferences::Current().SetInt("AdsSkipTickets", 2);
    auto hardCurrency = std::make_shared<core::HardCurrencyController>();
    auto tickets = std::make_shared<services::AdsSkipTicketsController>();
    hardCurrency->Setup();
    tickets->Setup();
    // Only the hard currency and tickets controllers are supplied and the other services are null,
    // so the test sends payloads of those two kinds alone.
    TrophyRoadRewardProcessor processor(
        CreateTrophyRoadRewardHandlers({nullptr, hardCurrency, tickets, nullptr, nullptr, nullptr, nullptr}));
    std::shared_ptr<core::ITrophyRoadRewardPayload> payload;
    if (c.tickets) {
        auto p = std::make_shared<core::TicketsRewardPayload>();
        p->amount = c.amount;
        payload = p;
    } else {
        auto p = std::make_shared<core::HardCurrencyRewardPayload>();
        p->amount = c.amount;
        payload = p;
    }
    // One counter serves both currencies, so an event from the wrong controller counts too. A paid
    // claim gives exactly one event; a zero or negative amount gives none.
    int published = 0;
    auto onHardCurrency = hardCurrency->OnHardCurrencyChanged().Subscribe([&](const auto&) { ++published; });
    auto onTickets = tickets->OnTicketsChanged().Subscribe([&](const auto&) { ++published; });
    processor.ProcessReward(payload.get(), {1, 2, 3}, true);

    const char* key = c.tickets ? "AdsSkipTickets" : "HardCurrencyAmount";
    const std::int32_t balance = c.tickets ? tickets->Tickets().Value() : hardCurrency->Amount().Value();
    EXPECT_EQ(balance, c.expectedBalance);
    EXPECT_EQ(Preferences::Current().GetInt(key), c.expectedBalance);
    EXPECT_EQ(published, c.expectedBalance != 2 ? 1 : 0);
    // The other currency is untouched.
    EXPECT_EQ(c.tickets ? hardCurrency->Amount().Value() : tickets->Tickets().Value(), 2);
}

// Hard currency 5 takes 2 to 7, and tickets 3 take 2 to 5. The -3 must leave 2, not -1: a reward
// cannot take currency away. The names become part of the test names, so they must be unique and
// hold no spaces.
INSTANTIATE_TEST_SUITE_P(Claims, CurrencyRewardTest,
                         ::testing::Values(CurrencyClaimCase{"HardCurrency", false, 5, 7},
                                           CurrencyClaimCase{"HardCurrencyZero", false, 0, 2},
                                           CurrencyClaimCase{"HardCurrencyNegative", false, -3, 2},
                                           CurrencyClaimCase{"Tickets", true, 3, 5},
                                           CurrencyClaimCase{"TicketsZero", true, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- saved lists -------------------------------------------------------------------------------------------

struct LoadCase {
    const char* name;
    int reachedHouse;
    // When true, the marker of the one-time milestone clean-up is already saved, so the load skips
    // that step.
    bool syncDone;
    // A null text here or in freeText leaves the key unwritten, which is a different start from a
    // saved empty list.
    const char* unlockedFeatures;
    const char* freeText;  // "TrophyRoadCollectedData"
    // House number and the text of that house's own key. Indices in it count from the start of the
    // house, so [0] for house 1 is road index 4.
    std::vector<std::pair<int, const char*>> legacyHouseKeys;
    // Compared in list order: claims added by the load can come after the saved ones, as in {5,
    // 3}.
    std::vector<std::int32_t> expectedIndices;
    const char* expectedText;  // nullptr: not checked
};

class TrophyRoadLoadTest : public TrophyRoadTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(TrophyRoadLoadTest, ReadsTheSavedFreeListIntoTheCurrentForm) {
    const LoadCase& c = GetParam();
    Preferences::Current().SetInt("HouseId", c.reachedHouse);
    // The fixture reset the container before "HouseId" was written, so it is reset again to drop
    // an index taken from the empty store.
    core::HouseIndexContainer::ResetForTests();
    if (c.syncDone) Preferences::Current().SetInt("TrophyRoadMilestoneHouseCollectedSyncV1", 1);
    if (c.unlockedFeatures) Put("TrophyRoadUnlockedFeatures", c.unlockedFeatures);
    if (c.freeText) Put("TrophyRoadCollectedData", c.freeText);
    for (const auto& [house, text] : c.legacyHouseKeys)
        Put(("TrophyRoadCollectedData_House_" + std::to_string(house)).c_str(), text);

    TrophyRoadController& road = Start();
    EXPECT_EQ(Indices(road.CollectedTrophyRoadData()), c.expectedIndices);
    if (c.expectedText) {
        EXPECT_EQ(Text("TrophyRoadCollectedData"), c.expectedText);
    }
    // A per-house key is deleted even when its text was not an array, so the next load has nothing
    // left to migrate.
    for (const auto& [house, text] : c.legacyHouseKeys)
        EXPECT_FALSE(Preferences::Current().HasKey("TrophyRoadCollectedData_House_" + std::to_string(house)));
    EXPECT_EQ(Preferences::Current().GetInt("TrophyRoadMilestoneHouseCollectedSyncV1"), 1);
}

// Some traces: [2,2,0] keeps the first 2 and then 0, unsorted. With house 1 reached, house 0's
// milestone 3 is added as claimed; a saved 5, house 1's own milestone, goes in the clean-up but
// stays once the marker is set and feature 15 is saved. A claim saved at 0 with the stamp of Shop
// moves to 2, where Shop sits, while index 0 with the stamp "old" stays and is stamped afresh.
// Per-house lists [0,1] and [0] become 0, 1 and 4, and the house left behind adds 3.
INSTANTIATE_TEST_SUITE_P(
    SavedForms, TrophyRoadLoadTest,
    ::testing::Values(
        LoadCase{
            "EmptyCurrentForm", 0, false, nullptr, R"({"v":2,"items":[]})", {}, {}, R"({"v":2,"items":[]})"},
        LoadCase{"IndexArrayDropsRepeats",
                 0,
                 false,
                 nullptr,
                 "[2,2,0]",
                 {},
                 {2, 0},
                 R"({"v":2,"items":[{"index":2,"stamp":"FeatureUnlockRewardPayload:21"},)"
                 R"({"index":0,"stamp":"MoneyRewardPayload:100"}]})"},
        LoadCase{"OlderVersionObjectReadsAsEmpty",
                 0,
                 false,
                 nullptr,
                 R"({"v":1,"items":[{"index":0,"stamp":""}]})",
                 {},
                 {},
                 R"({"v":2,"items":[]})"},
        LoadCase{"AnIndexPastTheCatalogueIsDropped",
                 0,
                 true,
                 nullptr,
                 R"({"v":2,"items":[{"index":999,"stamp":""},{"index":0,"stamp":"old"}]})",
                 {},
                 {0},
                 R"({"v":2,"items":[{"index":0,"stamp":"MoneyRewardPayload:100"}]})"},
        LoadCase{"HousesLeftBehindShowTheirMilestone",
                 1,
                 true,
                 nullptr,
                 R"({"v":2,"items":[]})",
                 {},
                 {3},
                 nullptr},
        LoadCase{"BeforeTheCleanUpTheReachedHousesMilestoneGoes",
                 1,
                 false,
                 nullptr,
                 R"({"v":2,"items":[{"index":5,"stamp":""}]})",
                 {},
                 {3},
                 nullptr},
        LoadCase{"AfterTheCleanUpItStays",
                 1,
                 true,
                 "[15]",
                 R"({"v":2,"items":[{"index":5,"stamp":""}]})",
                 {},
                 {5, 3},
                 nullptr},
        LoadCase{"AFeatureOpenedElsewhereShowsAsClaimed",
                 0,
                 true,
                 "[21]",
                 R"({"v":2,"items":[]})",
                 {},
                 {2},
                 nullptr},
        LoadCase{"AFeatureClaimFollowsItsRewardToANewPlace",
                 0,
                 true,
                 nullptr,
                 R"({"v":2,"items":[{"index":0,"stamp":"FeatureUnlockRewardPayload:21"}]})",
                 {},
                 {2},
                 nullptr},
        LoadCase{
            "PerHouseKeysAreMigratedAndDeleted",
            1,
            true,
            nullptr,
            nullptr,
            {{0, "[0,1]"}, {1, "[0]"}},
            {0, 1, 3, 4},
            R"({"v":2,"items":[{"index":0,"stamp":"MoneyRewardPayload:100"},)"
            R"({"index":1,"stamp":"FeatureUnlockRewardPayload:13"},)"
            R"({"index":3,"stamp":"FeatureUnlockRewardPayload:7"},{"index":4,"stamp":"FarmPlotRewardPayload:2:1"}]})"},
        LoadCase{"APerHouseKeyThatIsNoArrayContributesNothing",
                 0,
                 true,
                 nullptr,
                 nullptr,
                 {{0, "{\"a\":1}"}},
                 {},
                 R"({"v":2,"items":[]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The older saved form, a plain index array, keeps its claims: repeats go, the stamps come from the
// catalogue, and the premium tier reads it the same way.
TEST(TrophyRoadSavedFormTest, AnOlderIndexArrayReadsAsItsClaims) {
    TrophyRoadCatalogue catalogue;
    // Eight points make 7 the last valid index. The tiers get different amounts, so index 7 yields
    // 107 for free and 207 for premium, and a stamp taken from the wrong tier shows.
    for (int i = 0; i < 8; ++i) catalogue.push_back(Point(10 * (i + 1), Money(100 + i), Money(200 + i)));
    const TrophyRoadCollectedRewardsSaveService save;
    for (const bool premium : {false, true}) {
        const CollectedRewardList list = save.LoadCollectedEntriesFromPrefs("[3,3,7]", premium, catalogue);
        ASSERT_EQ(list.size(), 2u) << premium;
        EXPECT_EQ(list[0].index, 3);
        EXPECT_EQ(list[1].index, 7);
        EXPECT_EQ(list[1].stamp, premium ? "MoneyRewardPayload:207" : "MoneyRewardPayload:107");
    }
}

TEST_F(TrophyRoadTest, ReAppliedClaimsUnlockTheirFeaturesOnLoad) {
    // Index 1 is DailyLogin. No list of unlocked features is saved, so loading must rebuild the
    // entry 13 from the claim alone.
    Put("TrophyRoadCollectedData", "[1]");
    TrophyRoadController& road = Start();
    EXPECT_TRUE(road.IsFeatureUnlocked(F::DailyLogin));
    EXPECT_EQ(Text("TrophyRoadUnlockedFeatures"), "[13]");
}

TEST_F(TrophyRoadTest, FreeAndPremiumPlotClaimsOfOneTypeAddUp) {
    TrophyRoadController& road = Start();
    road.AddTrophyScore(50, true);
    road.CollectReward(road.RewardData()[4], false, {}, false);
    road.CollectReward(road.RewardData()[4], true, {}, false);
    // Point 4 carries Flowers in both tiers. Each saved list holds it once, and the count adds
    // across the two lists to 2.
    const auto counts = TrophyRoadCollectedRewardsSaveService::CountFarmPlots(
        road.CollectedTrophyRoadData(), road.PremiumCollectedTrophyRoadData(), road.RewardData());
    EXPECT_EQ(counts.at(core::PlotFieldType::Flowers), 2);
}

TEST_F(TrophyRoadTest, TheCatalogueReadsTiersOfEveryKindFromSettingsText) {
    core::HouseTrophyRoadSettings settings;
    // The "type" text picks the payload class. The second item has a premium tier object with no
    // payload in it, which must read as no premium reward.
    ASSERT_TRUE(platform::TryParse(R"({"Rewards":[
        {"scoreCountToUnlock":10,"freeTier":{"payload":{"type":"MoneyRewardPayload","amount":100}},
         "premiumTier":{"payload":{"type":"ClothesRewardPayload","clothNames":["hat","scarf"]}}},
        {"scoreCountToUnlock":20,"goalType":1,"freeTier":{"payload":{"type":"FeatureUnlockRewardPayload","featureType":7}},
         "premiumTier":{}}]})",
                                   settings));
    ASSERT_EQ(settings.Rewards.size(), 2u);
    const core::TrophyRoadRewardItem& first = settings.Rewards[0];
    EXPECT_EQ(first.GetPayload<core::MoneyRewardPayload>(false)->amount, 100);
    EXPECT_EQ(first.PremiumUnlockClothNames(), (std::vector<std::string>{"hat", "scarf"}));
    EXPECT_TRUE(first.UnlockClothNames().empty());
    EXPECT_EQ(first.unlockFeatureType(), F::None);
    const core::TrophyRoadRewardItem& second = settings.Rewards[1];
    EXPECT_EQ(second.unlockFeatureType(), F::UnlockHouse2);
    EXPECT_FALSE(second.HasPremiumReward());
    EXPECT_EQ(second.goalType, core::TrophyRoadGoalType::Milestone);
    // Written back, the payload keeps its kind and content.
    core::HouseTrophyRoadSettings again;
    // The round trip works only if the type name is written out with the content, since reading
    // picks the payload class by it.
    ASSERT_TRUE(platform::TryParse(platform::Dump(settings), again));
    EXPECT_EQ(TrophyRoadPayloadStamp::Compute(&again.Rewards[0], true), "ClothesRewardPayload:2");
}

}  // namespace
}  // namespace hw::progression

namespace hw::progression {
namespace {

TEST(ShippedProgressionSettingsTest, HouseZerosRoadRisesToItsMilestoneAndOpensTheShopAtTheUnlockersStep) {
    auto road =
        platform::SettingsLoader::Load<core::HouseTrophyRoadSettings>("HouseTrophyRoadSettings_House0");
    // Asserted, not just expected: the lines below dereference the road and call back() on its
    // rewards, which must not run on a null or empty one.
    ASSERT_NE(road, nullptr);
    ASSERT_FALSE(road->Rewards.empty());
    // Thresholds must rise strictly, as two points at one score would leave a progress segment of
    // no length between them.
    for (std::size_t i = 1; i < road->Rewards.size(); ++i)
        EXPECT_GT(road->Rewards[i].scoreCountToUnlock, road->Rewards[i - 1].scoreCountToUnlock) << i;
    for (const auto& item : road->Rewards) EXPECT_TRUE(item.HasFreeReward()) << item.Name;
    const core::TrophyRoadRewardItem& last = road->Rewards.back();
    EXPECT_EQ(last.goalType, core::TrophyRoadGoalType::Milestone);
    EXPECT_EQ(last.unlockFeatureType(), F::UnlockHouse2);
    EXPECT_EQ(TrophyRoadCollectedRewardsSaveService::MilestoneIndices(road->Rewards).size(), 1u);
    // At least six points are needed before index 5 may be read. Moving the shop reward in the
    // settings means moving the step the unlocker waits for as well.
    ASSERT_GT(road->Rewards.size(), 5u);
    EXPECT_EQ(road->Rewards[5].unlockFeatureType(), F::Shop) << "the shop unlocker waits for step 5";
}

TEST(ShippedProgressionSettingsTest, EnergyHasAConfigurationPerHouse) {
    auto energy = platform::SettingsLoader::Load<EnergySettings>("EnergySettings");
    ASSERT_NE(energy, nullptr);
    ASSERT_EQ(energy->energyConfigs.size(), 6u);
    // Recharge time and amount must be above zero, and the maximum must hold at least one story's
    // energy; a maximum equal to energyPerStory passes.
    for (const auto& config : energy->energyConfigs) {
        EXPECT_GT(config.EnergyRechargeTime, 0);
        EXPECT_GT(config.EnergyRechargeAmount, 0);
        EXPECT_GE(config.MaxEnergy, energy->energyPerStory);
    }
}

std::shared_ptr<const core::ITrophyRoadRewardPayload> Gems(int amount) {
    auto p = std::make_shared<core::HardCurrencyRewardPayload>();
    p->amount = amount;
    return p;
}

// --- reward variants ---------------------------------------------------------------------------------------

struct VariantMoveCase {
    const char* name;
    // Variant 2 of house 0; the player has claimed the free 3 hard currency of point 0 on variant 0.
    std::vector<core::TrophyRoadRewardItem> variantTwo;
    // The variant the player ends on: 2 when the claim finds its reward there, 0 when the move is
    // refused.
    std::int32_t expectedVariant;
    // Must not be empty, since the test claims again at its first entry.
    std::vector<std::int32_t> expectedClaims;
};

class TrophyRoadVariantTest : public TrophyRoadTest, public ::testing::WithParamInterface<VariantMoveCase> {};

TEST_P(TrophyRoadVariantTest, RemoteVariantMovesClaimsByStampOrRefuses) {
    const VariantMoveCase& c = GetParam();
    // The settings are changed before Start, as Setup runs inside it: slot 2 gets the case's
    // points, and point 0 of the standard road now gives 3 hard currency.
    auto slot = std::make_shared<core::HouseTrophyRoadSettings>();
    slot->Rewards = c.variantTwo;
    house::HouseSettings& houseZero = *house::SettingsContainer::Instance().houseSettings[0].Get();
    houseZero.trophyRoadSettings.Get()->Rewards[0].freeTier.payload = Gems(3);
    (*houseZero.trophyRoadRewardVariants)[2].Set(slot);
    auto hardCurrency = std::make_shared<core::HardCurrencyController>();
    hardCurrency->Setup();
    TrophyRoadController::Services deps;
    deps.hardCurrency = hardCurrency;
    TrophyRoadController& road = Start(std::move(deps));
    // 10 is exactly point 0's threshold, so that point can be claimed and the next one, at 20, is
    // not reached.
    road.ForceTrophyScores(10);
    ASSERT_NE(road.RewardData().size(), 0u);
    road.CollectReward(road.RewardData()[0], false, {}, false);
    const std::int32_t paid = Preferences::Current().GetInt("HardCurrencyAmount");
    ASSERT_EQ(paid, 3);
    // The player is now locked on 0, so the remote 2 below cannot simply be taken over: the claim
    // has to find a place in the new road first.
    ASSERT_EQ(Preferences::Current().GetInt("TrophyRoadActiveVariantIndex", -1), 0);

    services::TrophyRoadRewardsVariantRemoteConfig remote;
    remote.VariantIndex = 2;
    road.OnRewardsVariantRemoteConfig(remote);

    EXPECT_EQ(road.VariantResolver().ClampedVariantIndex(), c.expectedVariant);
    EXPECT_EQ(Preferences::Current().GetInt("TrophyRoadActiveVariantIndex", -1), c.expectedVariant);
    EXPECT_EQ(Indices(road.CollectedTrophyRoadData()), c.expectedClaims);
    // The claim that moved is not paid again at its new place.
    road.ForceTrophyScores(100);
    // The item is looked up again by its new index, since a move replaces the road and an item of
    // the earlier one would not belong to it. The balance must stay at 3 in both cases.
    road.CollectReward(road.RewardData()[static_cast<std::size_t>(c.expectedClaims[0])], false, {}, false);
    EXPECT_EQ(Preferences::Current().GetInt("HardCurrencyAmount"), paid);
}

TEST_F(TrophyRoadTest, ARemoteVariantBeforeSetupIsLockedWithTheFirstProgressAndReadsItsCatalogue) {
    auto slot = std::make_shared<core::HouseTrophyRoadSettings>();
    slot->Rewards = {Point(5, Gems(1)), Point(40, Feature(F::UnlockHouse2), nullptr, true)};
    (*house::SettingsContainer::Instance().houseSettings[0].Get()->trophyRoadRewardVariants)[2].Set(slot);
    // Saved progress of 12 is what makes Setup ask for the lock, with no score added in the test.
    Preferences::Current().SetInt("TrophyRoadScore", 12);
    // Start is not used here, because it runs Setup straight away and the remote value has to
    // arrive between construction and Setup.
    road_ = std::make_unique<TrophyRoadController>();
    services::TrophyRoadRewardsVariantRemoteConfig remote;
    remote.VariantIndex = 2;
    road_->OnRewardsVariantRemoteConfig(remote);
    road_->Setup();

    EXPECT_EQ(Preferences::Current().GetInt("TrophyRoadActiveVariantIndex", -1), 2);
    ASSERT_FALSE(road_->RewardData().empty());
    // The 5 comes from slot 2; the standard road begins at 10.
    EXPECT_EQ(road_->RewardData()[0].scoreCountToUnlock, 5);
}

// In the first case the claim at 0 finds the same 3 hard currency at index 1 and moves there, past
// the new money point. In the second the only hard currency reward is 7, so the stamp has no
// match: the player stays on variant 0 with the claim at 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrophyRoadVariantTest,
    ::testing::Values(
        VariantMoveCase{
            "moved",
            {Point(5, Money(50)), Point(10, Gems(3)), Point(40, Feature(F::UnlockHouse2), nullptr, true)},
            2,
            {1}},
        VariantMoveCase{
            "refused", {Point(10, Gems(7)), Point(40, Feature(F::UnlockHouse2), nullptr, true)}, 0, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hw::progression
