#include "services/analytics/AnalyticsController.h"

#include <utility>

#include "core/economy/MoneyController.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"

namespace hw::services {

void AnalyticsController::RecordMoneyChange(std::string_view placement, std::int32_t amount) {
    if (amount == 0) return;
    const core::MoneyController* money = core::MoneyController::Instance();
    SendEvent("money_change", {{"game_placement", std::string(placement)},
                               {"money_change_plus", std::to_string(amount > 0 ? amount : 0)},
                               {"money_change_minus", std::to_string(amount < 0 ? amount : 0)},
                               {"money", std::to_string(money ? money->Money().Value() : 0)}});
}

void AnalyticsController::RecordHardCurrencyUse(std::string_view source, std::int32_t totalSpent) {
    SendEvent("hard_currency_change",
              {{"count", std::to_string(totalSpent)}, {"source", std::string(source)}});
}

void AnalyticsController::RecordRateUsPopup(std::string_view state) {
    SendEvent("rate_us_popup", {{"state", std::string(state)}});
}

void AnalyticsController::RecordUnlockRoom(int houseIndex, std::string_view areaType, int partIndex) {
    const core::MoneyController* money = core::MoneyController::Instance();
    // The total play time is kept by its own controller once it records; until then it counts as 0.
    SendEvent("unlock_room", {{"house", std::to_string(houseIndex + 1)},
                              {"area_type", std::string(areaType)},
                              {"part", std::to_string(partIndex + 1)},
                              {"playTime", "0"},
                              {"money", std::to_string(money ? money->Money().Value() : 0)}});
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
