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

TEST(AnalyticsControllerTest, EveryEventCarriesTheAttributionId) {
    AnalyticsSdk::Instance().Reset();
    AttributionSdk::Instance().Reset();
    AttributionSdk::Instance().Start("key");
    const std::string id = AttributionSdk::Instance().UserId();
    ASSERT_FALSE(id.empty());

    struct Case {
        std::function<void(AnalyticsController&)> record;
        std::string name;
        Parameters parameters;
    };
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
             a.RecordHouseUnlock(1, {900, 3600});
         },
         "unlock_house",
         {{"af_id", id}, {"house", "2"}, {"money", "900"}, {"playTime", "3600"}}},
        {[](AnalyticsController& a) {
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
        {[](AnalyticsController& a) {
             a.SendEvent("go_button_press", {{"af_id", "spoofed"}});
         },
         "go_button_press",
         {{"af_id", id}}},
    };
    AnalyticsController analytics;
    for (const Case& c : cases) {
        c.record(analytics);
        const AnalyticsEvent sent = AnalyticsSdk::Instance().Recent(1).at(0);
        EXPECT_EQ(sent.name, c.name);
        EXPECT_EQ(sent.parameters, c.parameters) << c.name;
    }
    const std::size_t count = AnalyticsSdk::Instance().EventCount();
    analytics.RecordMoneyChange("job_claim", 0, 1200);
    EXPECT_EQ(AnalyticsSdk::Instance().EventCount(), count);
}

}  // namespace
