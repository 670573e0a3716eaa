#include "services/analytics/AnalyticsController.h"

#include <utility>

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"

namespace hw::services {

void AnalyticsController::RecordMoneyChange(std::string_view placement, std::int32_t amount,
                                            std::int32_t balance) {
    if (amount == 0) return;
    SendEvent("money_change", {{"game_placement", std::string(placement)},
                               {"money_change_plus", std::to_string(amount > 0 ? amount : 0)},
                               {"money_change_minus", std::to_string(amount < 0 ? amount : 0)},
                               {"money", std::to_string(balance)}});
}

void AnalyticsController::RecordHardCurrencyUse(std::string_view source, std::int32_t totalSpent) {
    SendEvent("hard_currency_change",
              {{"count", std::to_string(totalSpent)}, {"source", std::string(source)}});
}

void AnalyticsController::RecordRateUsPopup(std::string_view state) {
    SendEvent("rate_us_popup", {{"state", std::string(state)}});
}

void AnalyticsController::RecordUnlockRoom(int houseIndex, std::string_view areaType, int partIndex,
                                           const PlayerTotals& totals) {
    SendEvent("unlock_room", {{"house", std::to_string(houseIndex + 1)},
                              {"area_type", std::string(areaType)},
                              {"part", std::to_string(partIndex + 1)},
                              {"playTime", std::to_string(totals.playTime)},
                              {"money", std::to_string(totals.money)}});
}

void AnalyticsController::RecordHouseUnlock(int houseIndex, const PlayerTotals& totals) {
    SendEvent("unlock_house", {{"house", std::to_string(houseIndex + 1)},
                               {"playTime", std::to_string(totals.playTime)},
                               {"money", std::to_string(totals.money)}});
}

void AnalyticsController::RecordTrophyRoad(int houseIndex, int stepIndex, const PlayerTotals& totals) {
    SendEvent("trophy_road", {{"house", std::to_string(houseIndex + 1)},
                              {"reward_index", std::to_string(stepIndex + 1)},
                              {"playTime", std::to_string(totals.playTime)},
                              {"money", std::to_string(totals.money)}});
}

void AnalyticsController::RecordNewDay(int dayNumber, int houseIndex, std::int32_t playTime) {
    SendEvent("new_day", {{"dayNumber", std::to_string(dayNumber)},
                          {"house", std::to_string(houseIndex + 1)},
                          {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordNewPerson(std::string_view newPersonReason, int membersCount, int houseIndex,
                                          std::int32_t playTime) {
    SendEvent("new_person", {{"house", std::to_string(houseIndex + 1)},
                             {"type", std::string(newPersonReason)},
                             {"members_count", std::to_string(membersCount)},
                             {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordDead(std::string_view removePersonReason, int houseIndex,
                                     std::int32_t playTime) {
    SendEvent("dead", {{"house", std::to_string(houseIndex + 1)},
                       {"reason", std::string(removePersonReason)},
                       {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordGoButtonPress(std::string_view categoryType, int houseIndex) {
    SendEvent("go_button_press",
              {{"category_type", std::string(categoryType)}, {"house", std::to_string(houseIndex + 1)}});
}

void AnalyticsController::RecordNarrative(std::string_view categoryType, std::string_view step,
                                          int houseIndex, int index) {
    SendEvent("narrative", {{"category_type", std::string(categoryType)},
                            {"step", std::string(step)},
                            {"house", std::to_string(houseIndex + 1)},
                            {"index", std::to_string(index)}});
}

void AnalyticsController::SendEvent(const std::string& name, std::map<std::string, std::string> parameters) {
    parameters[kAttributionIdParameter] = platform::AttributionSdk::Instance().UserId();
    platform::AnalyticsSdk::Instance().LogEvent(name, parameters);
}

}  // namespace hw::services
