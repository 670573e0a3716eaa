/*
 * Runs one table of recording calls through a single analytics controller and compares the event
 * that reaches the analytics SDK with an exact name and parameter map. The attribution SDK is
 * started first because its user id is part of every expected map. A last check outside the table
 * covers a call that must send nothing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"
#include "services/analytics/AnalyticsController.h"

using namespace hw::services;
using namespace hw::platform;

namespace {

using Parameters = std::map<std::string, std::string>;

// Both SDKs are singletons that keep state between tests, so they are reset before anything is
// recorded.
TEST(AnalyticsControllerTest, EveryEventCarriesTheAttributionId) {
    AnalyticsSdk::Instance().Reset();
    AttributionSdk::Instance().Reset();
    AttributionSdk::Instance().Start("key");
    const std::string id = AttributionSdk::Instance().UserId();
    // Stops here if there is no id, because comparing empty ids below would prove nothing about
    // attribution.
    ASSERT_FALSE(id.empty());

    struct Case {
        // Wraps the call in a function, so that methods with different signatures fit into one
        // table.
        std::function<void(AnalyticsController&)> record;
        std::string name;
        Parameters parameters;
    };
    // Built after the id is known, since each map copies it. Parameters are text even for numbers.
    // A money change always carries both directions: +15 gives plus "15" and minus "0". The flag
    // of the cutscene and profession calls selects the progress text, true for "started" and false
    // for "completed". Day number 6 and lose index 2 are reported as given, unlike the house index
    // beside them, where 0 becomes "1".
    const std::vector<Case> cases = {
        {[](AnalyticsController& a) { a.RecordHardCurrencyUse("diamonds_nef", 42); },
         "hard_currency_change",
         {{"af_id", id}, {"count", "42"}, {"source", "diamonds_nef"}}},
        {[](AnalyticsController& a) { a.RecordRateUsPopup("clicked"); },
         "rate_us_popup",
         {{"af_id", id}, {"state", "clicked"}}},
        {[](AnalyticsController& a) { a.RecordMoneyChange("job_claim", 15, 1200); },
         "money_change",
         {{"af_id", id},
          {"game_placement", "job_claim"},
          {"money", "1200"},
          {"money_change_minus", "0"},
          {"money_change_plus", "15"}}},
        // The house and step indexes count from 1 in the reports.
        {[](AnalyticsController& a) {
             // House index 1 is reported as "2", while the pair passes through unchanged as money
             // 900 and play time 3600.
             a.RecordHouseUnlock(1, {900, 3600});
         },
         "unlock_house",
         {{"af_id", id}, {"house", "2"}, {"money", "900"}, {"playTime", "3600"}}},
        {[](AnalyticsController& a) {
             // Both indexes shift by one, house 0 to "1" and reward 4 to "5". The negative money
             // keeps its sign and is not clamped to zero.
             a.RecordTrophyRoad(0, 4, {-20, 75});
         },
         "trophy_road",
         {{"af_id", id}, {"house", "1"}, {"money", "-20"}, {"playTime", "75"}, {"reward_index", "5"}}},
        {[](AnalyticsController& a) { a.RecordNewDay(6, 0, 1234); },
         "new_day",
         {{"af_id", id}, {"dayNumber", "6"}, {"house", "1"}, {"playTime", "1234"}}},
        {[](AnalyticsController& a) { a.RecordNewPerson("baby", 3, 0, 50); },
         "new_person",
         {{"af_id", id}, {"house", "1"}, {"members_count", "3"}, {"playTime", "50"}, {"type", "baby"}}},
        {[](AnalyticsController& a) { a.RecordDead("old_age", 2, 99); },
         "dead",
         {{"af_id", id}, {"house", "3"}, {"playTime", "99"}, {"reason", "old_age"}}},
        // Names with spaces are reported with "_".
        {[](AnalyticsController& a) {
             // Only the spaces change, so "Old sofa" becomes "Old_sofa" with its capital kept. The
             // closing pair is again money and then play time.
             a.RecordBuyFurniture("Old sofa", "Red velvet", 0, "Bedroom", "Money", {7, 8});
         },
         "buy_furniture",
         {{"af_id", id},
          {"area_type", "Bedroom"},
          {"house", "1"},
          {"model_name", "Old_sofa"},
          {"money", "7"},
          {"playTime", "8"},
          {"skin_name", "Red_velvet"},
          {"unlock_type", "Money"}}},
        {[](AnalyticsController& a) { a.RecordP2PAction("give hug", "start"); },
         "p2p_action",
         {{"af_id", id}, {"actionType", "give_hug"}, {"state", "start"}}},
        {[](AnalyticsController& a) { a.RecordCutSceneProgress("intro", false, 30); },
         "cutscene",
         {{"af_id", id}, {"name", "intro"}, {"playTime", "30"}, {"progress", "completed"}}},
        {[](AnalyticsController& a) { a.RecordProfessionProgress(1, "Doctor", true, 31); },
         "profession",
         {{"af_id", id},
          {"house", "2"},
          {"playTime", "31"},
          {"progress", "started"},
          {"work_type", "Doctor"}}},
        {[](AnalyticsController& a) { a.RecordSequenceGoal(0, 2, 500); },
         "goal",
         {{"af_id", id}, {"goal_Index", "3"}, {"house", "1"}, {"money", "500"}}},
        {[](AnalyticsController& a) { a.RecordLose("money", 0, 2, 40); },
         "lose",
         {{"af_id", id}, {"house", "1"}, {"loseIndex", "2"}, {"playTime", "40"}, {"reason", "money"}}},
        {[](AnalyticsController& a) { a.RecordJobTask(0, "Hard", "Junior", 3, "completed", 120); },
         "job_task",
         {{"af_id", id},
          {"count", "3"},
          {"house", "1"},
          {"job_complexity", "Hard"},
          {"job_earning", "120"},
          {"job_level", "Junior"},
          {"status", "completed"}}},
        {[](AnalyticsController& a) { a.RecordFarmOrderInteraction("sent", "extra", "g-1", 35); },
         "farm_order_interaction",
         {{"af_id", id},
          {"order_info", "g-1"},
          {"orders_paid", "35"},
          {"orders_status", "sent"},
          {"orders_type", "extra"}}},
        {[](AnalyticsController& a) { a.RecordFarmCropInteraction("harvest", "vegetables", "Carrot", 12); },
         "farm_crop_interaction",
         {{"af_id", id},
          {"crop_action", "harvest"},
          {"crop_income", "12"},
          {"crop_item", "Carrot"},
          {"crop_type", "vegetables"}}},
        {[](AnalyticsController& a) { a.RecordAdsSkipTicketUse("furniture", 4); },
         "ads_skip_ticket_use",
         {{"af_id", id}, {"count", "4"}, {"source", "furniture"}}},
        {[](AnalyticsController& a) { a.RecordDeviceTier("Medium"); },
         "device_tier",
         {{"af_id", id}, {"tier", "Medium"}}},
        {[](AnalyticsController& a) {
             // The caller supplies its own "af_id", and the real id must replace it. An insert
             // that keeps an existing key would let "spoofed" through.
             a.SendEvent("go_button_press", {{"af_id", "spoofed"}});
         },
         "go_button_press",
         {{"af_id", id}}},
    };
    AnalyticsController analytics;
    for (const Case& c : cases) {
        c.record(analytics);
        // Read right after the call, while the event is still the latest one. If nothing at all
        // has been sent, at(0) throws and does not read past the end.
        const AnalyticsEvent sent = AnalyticsSdk::Instance().Recent(1).at(0);
        EXPECT_EQ(sent.name, c.name);
        // Compares whole maps, so an extra parameter fails just like a missing or wrong one. The
        // name is printed because all cases share this line.
        EXPECT_EQ(sent.parameters, c.parameters) << c.name;
    }
    // A change of 0 must send no event. The total is compared because the latest event alone could
    // not show that nothing was added.
    const std::size_t count = AnalyticsSdk::Instance().EventCount();
    analytics.RecordMoneyChange("job_claim", 0, 1200);
    EXPECT_EQ(AnalyticsSdk::Instance().EventCount(), count);
}

}  // namespace
