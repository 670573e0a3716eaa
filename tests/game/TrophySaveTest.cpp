/*
 * Boots the game as far as the HUD, drives the trophy road through its singleton and checks what
 * ends up in live state, in preferences and in analytics. Each test boots first, adds enough score
 * to reach a point and only then claims it with CollectReward. Points are picked from the shipped
 * reward data by what they pay rather than by a fixed index, and an assertion stops the test if no
 * such point exists.
 */
#include <gtest/gtest.h>

#include "tests/game/GameFixture.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/economy/HardCurrencyController.h"
#include "core/loading/LoadingSessionIntent.h"
#include "events/GraphsActionSystemController.h"
#include "game/GameScenes.h"
#include "game/GlobalLifetimeScope.h"
#include "hud/AdsSkipTicketsTutorialPopup.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Preferences.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiQuery.h"
#include "progression/TrophyRoadController.h"
#include "progression/TrophyRoadPrefsKeys.h"
#include "services/ads/AdsSkipTicketsController.h"

using namespace hw;
using namespace hw::platform;
using hw::core::TrophyRoadUnlockFeatureType;
using hw::progression::TrophyRoadPrefsKeys;

namespace {

// Adds nothing of its own. BootToHud, the frame loop and AnswerUntilTheEventEnds are inherited.
class TrophySaveTest : public test::GameFixture {};

}  // namespace

TEST_F(TrophySaveTest, ScoreWonDuringAnEventIsSavedWhenItEndsAndItsPointsFeatureUnlocksAtTheClaim) {
    Button* go = BootToHud();
    ASSERT_NE(go, nullptr);
    auto graphs = game::GlobalLifetimeScope::Root()->Resolve<events::GraphsActionSystemController>();
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);

    // The first point of the shipped road whose free reward is a feature.
    int step = -1;
    // The step < 0 condition ends the search at the first match: if points 3 and 5 both carry a
    // feature, step is 3. With no match it stays -1, and the assertion below stops the test before
    // -1 is used as an index.
    for (std::size_t i = 0; i < road->RewardData().size() && step < 0; ++i)
        if (road->RewardData()[i].unlockFeatureType() != TrophyRoadUnlockFeatureType::None)
            step = static_cast<int>(i);
    ASSERT_GE(step, 0);
    const core::TrophyRoadRewardItem& point = road->RewardData()[static_cast<std::size_t>(step)];
    const TrophyRoadUnlockFeatureType feature = point.unlockFeatureType();
    // A threshold of zero would make the saved score look the same before and after the event, so
    // the checks below would prove nothing.
    ASSERT_GT(point.scoreCountToUnlock, 0);
    ASSERT_FALSE(road->IsFeatureUnlocked(feature));

    bool reached = false;
    // Subscribed before any score is added, so the flag can be checked on both sides of the save.
    // The lambda writes to reached by reference, which is why reached is declared first and
    // outlives wait.
    auto wait = road->WaitForStepUnlockObservable(step).Subscribe([&](Unit) { reached = true; });

    ASSERT_TRUE(go->Click());
    // The event has to be running before score is added, since its end is what triggers the save
    // under test.
    ASSERT_TRUE(loop.RunUntil([&] { return graphs->IsGraphActive().Value(); }, 2.0));
    // An event's reward adds score without saving it; the end of the event saves it.
    road->AddTrophyScore(point.scoreCountToUnlock, false);
    Preferences& prefs = Preferences::Current();
    EXPECT_EQ(prefs.GetInt(TrophyRoadPrefsKeys::Score, 0), 0);
    EXPECT_FALSE(reached);

    ASSERT_TRUE(AnswerUntilTheEventEnds(*graphs));
    EXPECT_EQ(prefs.GetInt(TrophyRoadPrefsKeys::Score, 0), point.scoreCountToUnlock);
    EXPECT_TRUE(reached);
    EXPECT_TRUE(road->IsStepReached(0, step));
    EXPECT_FALSE(road->IsFeatureUnlocked(feature)) << "a reached point unlocks its feature only when claimed";

    // The first false claims the free tier, the one whose feature was looked up above.
    road->CollectReward(point, false, {}, false);
    EXPECT_TRUE(road->IsFeatureUnlocked(feature));
    const std::string saved = prefs.GetString(TrophyRoadPrefsKeys::CollectedData);
    // rfind with position 0 can only match at the very start, so this is a prefix test.
    EXPECT_EQ(saved.rfind(R"({"v":2,"items":[)", 0), 0u) << saved;
    // The trailing comma keeps index 1 from matching an entry for index 12.
    EXPECT_NE(saved.find(R"({"index":)" + std::to_string(step) + ","), std::string::npos) << saved;
    EXPECT_NE(prefs.GetString(TrophyRoadPrefsKeys::UnlockedFeatures)
                  .find(std::to_string(static_cast<int>(feature))),
              std::string::npos);
}

TEST_F(TrophySaveTest, HardCurrencyAndTicketRewardsOfTheShippedRoadPayAndAreSaved) {
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    auto root = game::GlobalLifetimeScope::Root();
    auto hardCurrency = root->Resolve<core::HardCurrencyController>();
    auto tickets = root->Resolve<services::AdsSkipTicketsController>();
    // Balances are read before any claim, so the checks compare gains and don't depend on what a
    // new player starts with.
    const std::int32_t hardCurrencyBefore = hardCurrency->Amount().Value();
    const std::int32_t ticketsBefore = tickets->Tickets().Value();

    // Every tier of the house's points that pays hard currency or tickets, claimed once reached.
    std::int32_t hardCurrencyWon = 0, ticketsWon = 0;
    std::int32_t score = 0;
    // Holds pointers into the road's reward list, which must stay in place until the claims below
    // are done.
    std::vector<std::pair<const core::TrophyRoadRewardItem*, bool>> claims;
    for (const core::TrophyRoadRewardItem& point : road->RewardData()) {
        for (bool premium : {false, true}) {
            // A point can be listed twice, once per tier. Tiers that pay anything else are
            // skipped, so they neither get claimed nor raise the score needed.
            if (auto p = point.GetPayload<core::HardCurrencyRewardPayload>(premium)) {
                hardCurrencyWon += p->amount;
            } else if (auto t = point.GetPayload<core::TicketsRewardPayload>(premium)) {
                ticketsWon += t->amount;
            } else {
                continue;
            }
            claims.emplace_back(&point, premium);
            // Thresholds are totals, not increments, so the highest one is enough: for 100, 250
            // and 400, a score of 400 reaches all three.
            score = std::max(score, point.scoreCountToUnlock);
        }
    }
    // Without a win of each kind, the balance checks below would pass even if claims paid nothing.
    ASSERT_GT(hardCurrencyWon, 0);
    ASSERT_GT(ticketsWon, 0);
    road->AddTrophyScore(score, true);
    // Clears earlier events so that the reports read below come from the claims.
    AnalyticsSdk::Instance().Reset();
    for (const auto& [point, premium] : claims) road->CollectReward(*point, premium, {}, false);

    Preferences& prefs = Preferences::Current();
    EXPECT_EQ(hardCurrency->Amount().Value(), hardCurrencyBefore + hardCurrencyWon);
    // The default of -1 can't equal a balance, so a missing key fails here instead of passing as
    // zero.
    EXPECT_EQ(prefs.GetInt("HardCurrencyAmount", -1), hardCurrencyBefore + hardCurrencyWon);
    EXPECT_EQ(tickets->Tickets().Value(), ticketsBefore + ticketsWon);
    EXPECT_EQ(prefs.GetInt("AdsSkipTickets", -1), ticketsBefore + ticketsWon);
    // Each claim is reported with the player's balance and play time.
    const auto reports = AnalyticsSdk::Instance().Recent(50);
    ASSERT_FALSE(reports.empty());
    for (const AnalyticsEvent& e : reports) {
        if (e.name != "trophy_road") continue;
        // Parameters are text, hence the string comparison. The same balance is expected for every
        // claim, even while the claims raise hard currency.
        EXPECT_EQ(e.parameters.at("money"), "1500");
        EXPECT_TRUE(e.parameters.count("playTime"));
    }
}

// The first tickets ever show their introduction once; later grants do not. And the play time the claim
// reports is the one saved when the game loses focus at that moment.
TEST_F(TrophySaveTest, TheFirstTicketRewardIntroducesTicketsOnceAndReportsTheSavedPlayTime) {
    ASSERT_NE(BootToHud(), nullptr);
    progression::TrophyRoadController* road = progression::TrophyRoadController::Instance();
    ASSERT_NE(road, nullptr);
    const core::TrophyRoadRewardItem* ticketsPoint = nullptr;
    for (const core::TrophyRoadRewardItem& point : road->RewardData())
        if (!ticketsPoint && point.GetPayload<core::TicketsRewardPayload>(false)) ticketsPoint = &point;
    ASSERT_NE(ticketsPoint, nullptr);
    road->AddTrophyScore(ticketsPoint->scoreCountToUnlock, true);
    // Lets play time build up, so the reported value has something to show.
    loop.RunFor(12.5);
    AnalyticsSdk::Instance().Reset();
    Preferences& prefs = Preferences::Current();
    // The introduction depends on this being the first grant, so the key must not exist yet.
    ASSERT_FALSE(prefs.HasKey("AdsSkipTicketsCompleteFirstPurchase"));

    road->CollectReward(*ticketsPoint, false, {}, false);
    // No frames run between the claim and the loss of focus, so the reported and the saved play
    // time describe the same moment.
    Application::SendFocus(false);
    Application::SendFocus(true);
    std::string reported;
    for (const AnalyticsEvent& e : AnalyticsSdk::Instance().Recent(50))
        if (e.name == "trophy_road") reported = e.parameters.at("playTime");
    ASSERT_FALSE(reported.empty());
    // The saved float is cut to whole seconds before comparing, so 14.7 matches a report of "14".
    // If nothing was saved, the default gives "-1" and the check fails.
    EXPECT_EQ(std::to_string(static_cast<int>(prefs.GetFloat("TotalPlayTime", -1))), reported);

    EXPECT_GT(prefs.GetInt("AdsSkipTickets", 0), 0);
    EXPECT_EQ(prefs.GetInt("AdsSkipTicketsCompleteFirstPurchase"), 1);
    auto* introduction = FindObjectOfType<hud::AdsSkipTicketsTutorialPopup>(true);
    ASSERT_NE(introduction, nullptr);
    EXPECT_TRUE(introduction->gameObject().activeInHierarchy());
    introduction->Hide(true);
    // Gives the popup time to close, so that the last check can only see it active if the second
    // grant reopened it.
    loop.RunFor(1);
    // Grants directly through the tickets controller, without a road claim, then runs frames so a
    // repeated introduction would have time to appear.
    services::AdsSkipTicketsController::Instance()->AddTickets(2, {}, false);
    loop.RunFor(1);
    EXPECT_FALSE(introduction->gameObject().activeInHierarchy());
}
