/*
 * Turns game happenings into named analytics events with text parameters. Each Record method
 * builds a map of strings and hands it to SendEvent, which adds the attribution id and logs the
 * event at once; nothing is queued or kept between calls. Indexes for houses come in counting from
 * 0 and go out counting from 1, through one helper. Event names and parameter keys are plain
 * literals whose spelling and letter case vary between events, so a changed literal produces a
 * different event or parameter.
 */
#include "services/analytics/AnalyticsController.h"

#include <algorithm>
#include <utility>

#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/AttributionSdk.h"

namespace hw::services {

namespace {

// Works on a copy and replaces each space by itself: "Old Sofa" becomes "Old_Sofa", and two spaces
// in a row become two underscores. Other characters stay as they are.
std::string Underscored(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

// "house" counts from 1 in every event.
std::string HouseNumber(int houseIndex) {
    // Index 0 is sent as "1". Callers pass the raw index; adding one beforehand would shift the
    // number twice.
    return std::to_string(houseIndex + 1);
}

// Shared by the cutscene and profession events, so both report progress with the same two words.
const char* Progress(bool isStart) {
    return isStart ? "started" : "completed";
}

}  // namespace

void AnalyticsController::RecordMoneyChange(std::string_view placement, std::int32_t amount,
                                            std::int32_t balance) {
    if (amount == 0) return;
    // One signed amount is split over two parameters, and the unused side is "0". An amount of 50
    // sends plus "50" and minus "0"; an amount of -30 sends plus "0" and minus "-30", with the
    // sign kept.
    SendEvent("money_change", {{"game_placement", std::string(placement)},
                               {"money_change_plus", std::to_string(amount > 0 ? amount : 0)},
                               {"money_change_minus", std::to_string(amount < 0 ? amount : 0)},
                               {"money", std::to_string(balance)}});
}

void AnalyticsController::RecordHardCurrencyUse(std::string_view source, std::int32_t totalSpent) {
    // The "count" parameter carries the running total, not the size of this purchase. Unlike the
    // money event there is no check for zero, so each call sends.
    SendEvent("hard_currency_change",
              {{"count", std::to_string(totalSpent)}, {"source", std::string(source)}});
}

void AnalyticsController::StartPushNotifications() {
    // Goes straight to the SDK without SendEvent, so it needs no controller instance and carries
    // no attribution id.
    platform::AnalyticsSdk::Instance().StartPushNotifications();
}

void AnalyticsController::RecordRateUsPopup(std::string_view state) {
    SendEvent("rate_us_popup", {{"state", std::string(state)}});
}

// Both indexes count from 0 here: houseIndex 2 with partIndex 0 is sent as house "3", part "1".
// The totals are read during the call and no reference to them is kept.
void AnalyticsController::RecordUnlockRoom(int houseIndex, std::string_view areaType, int partIndex,
                                           const PlayerTotals& totals) {
    SendEvent("unlock_room", {{"house", HouseNumber(houseIndex)},
                              {"area_type", std::string(areaType)},
                              {"part", std::to_string(partIndex + 1)},
                              {"playTime", std::to_string(totals.playTime)},
                              {"money", std::to_string(totals.money)}});
}

void AnalyticsController::RecordHouseUnlock(int houseIndex, const PlayerTotals& totals) {
    SendEvent("unlock_house", {{"house", HouseNumber(houseIndex)},
                               {"playTime", std::to_string(totals.playTime)},
                               {"money", std::to_string(totals.money)}});
}

void AnalyticsController::RecordTrophyRoad(int houseIndex, int stepIndex, const PlayerTotals& totals) {
    // The step is shifted like the house, so stepIndex 4 is sent as reward_index "5".
    SendEvent("trophy_road", {{"house", HouseNumber(houseIndex)},
                              {"reward_index", std::to_string(stepIndex + 1)},
                              {"playTime", std::to_string(totals.playTime)},
                              {"money", std::to_string(totals.money)}});
}

void AnalyticsController::RecordNewDay(int dayNumber, int houseIndex, std::int32_t playTime) {
    // The day number is sent exactly as given, while the house index beside it is raised by one. A
    // caller counting days from 0 would therefore report day 0.
    SendEvent("new_day", {{"dayNumber", std::to_string(dayNumber)},
                          {"house", HouseNumber(houseIndex)},
                          {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordNewPerson(std::string_view newPersonReason, int membersCount, int houseIndex,
                                          std::int32_t playTime) {
    // The reason for joining travels under the key "type"; the matching event for leaving uses
    // "reason".
    SendEvent("new_person", {{"house", HouseNumber(houseIndex)},
                             {"type", std::string(newPersonReason)},
                             {"members_count", std::to_string(membersCount)},
                             {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordDead(std::string_view removePersonReason, int houseIndex,
                                     std::int32_t playTime) {
    SendEvent("dead", {{"house", HouseNumber(houseIndex)},
                       {"reason", std::string(removePersonReason)},
                       {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordGoButtonPress(std::string_view categoryType, int houseIndex) {
    SendEvent("go_button_press",
              {{"category_type", std::string(categoryType)}, {"house", HouseNumber(houseIndex)}});
}

void AnalyticsController::RecordNarrative(std::string_view categoryType, std::string_view step,
                                          int houseIndex, int index) {
    // Only the house is shifted here: houseIndex 0 with index 0 gives house "1" and index "0". The
    // goal and trophy road events raise their second index as well.
    SendEvent("narrative", {{"category_type", std::string(categoryType)},
                            {"step", std::string(step)},
                            {"house", HouseNumber(houseIndex)},
                            {"index", std::to_string(index)}});
}

void AnalyticsController::RecordBuyFurniture(std::string_view modelName, std::string_view skinName,
                                             int houseIndex, std::string_view areaType,
                                             std::string_view unlockFurnitureType,
                                             const PlayerTotals& totals) {
    // Only the model and skin names have their spaces replaced; the area and unlock types go out
    // unchanged, so any spaces in them remain.
    SendEvent("buy_furniture", {{"house", HouseNumber(houseIndex)},
                                {"model_name", Underscored(modelName)},
                                {"skin_name", Underscored(skinName)},
                                {"area_type", std::string(areaType)},
                                {"unlock_type", std::string(unlockFurnitureType)},
                                {"playTime", std::to_string(totals.playTime)},
                                {"money", std::to_string(totals.money)}});
}

void AnalyticsController::RecordTutorial(std::string_view step, std::string_view status,
                                         std::int32_t playTime) {
    // Step and status are two neighbouring text arguments, so the compiler won't notice if a
    // caller swaps them.
    SendEvent("tutorial", {{"step", std::string(step)},
                           {"status", std::string(status)},
                           {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordChangePerson(std::string_view selectionType) {
    SendEvent("change_person", {{"selectionType", std::string(selectionType)}});
}

void AnalyticsController::RecordLose(std::string_view loseReason, int houseIndex, int loseIndex,
                                     std::int32_t playTime) {
    // loseIndex is not shifted, unlike the house, so the caller decides whether its count starts
    // at 0 or 1.
    SendEvent("lose", {{"house", HouseNumber(houseIndex)},
                       {"reason", std::string(loseReason)},
                       {"playTime", std::to_string(playTime)},
                       {"loseIndex", std::to_string(loseIndex)}});
}

void AnalyticsController::RecordNeeds(std::string_view state) {
    SendEvent("needs", {{"state", std::string(state)}});
}

void AnalyticsController::RecordSituation(std::string_view state) {
    // The event name is plural although the method name is singular; the name sent is the literal.
    SendEvent("situations", {{"state", std::string(state)}});
}

void AnalyticsController::RecordCutSceneProgress(std::string_view cutSceneName, bool isStart,
                                                 std::int32_t playTime) {
    // The same event name covers both ends of a cutscene, told apart by "progress". A caller
    // reports a whole scene with two calls, first with isStart true and then with false.
    SendEvent("cutscene", {{"name", std::string(cutSceneName)},
                           {"progress", Progress(isStart)},
                           {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordSequenceGoal(int houseIndex, int goalIndex, std::int32_t money) {
    SendEvent("goal", {{"house", HouseNumber(houseIndex)},
                       {"goal_Index", std::to_string(goalIndex + 1)},
                       {"money", std::to_string(money)}});
}

void AnalyticsController::RecordProfessionProgress(int houseIndex, std::string_view workType, bool isStart,
                                                   std::int32_t playTime) {
    // Start and completion are separate calls with the same event name. Nothing here pairs them,
    // so a completion is sent even if no start was reported.
    SendEvent("profession", {{"house", HouseNumber(houseIndex)},
                             {"work_type", std::string(workType)},
                             {"progress", Progress(isStart)},
                             {"playTime", std::to_string(playTime)}});
}

void AnalyticsController::RecordGhost(std::string_view state) {
    SendEvent("ghost", {{"state", std::string(state)}});
}

void AnalyticsController::RecordWelcomeBack(std::string_view state) {
    SendEvent("welcomeback", {{"state", std::string(state)}});
}

void AnalyticsController::RecordP2PAction(std::string_view actionType, std::string_view state) {
    // The action type may be a readable phrase and gets underscores; the state is sent as given.
    SendEvent("p2p_action", {{"actionType", Underscored(actionType)}, {"state", std::string(state)}});
}

void AnalyticsController::RecordJobPopup(int houseIndex, std::string_view status) {
    SendEvent("job_popup", {{"house", HouseNumber(houseIndex)}, {"status", std::string(status)}});
}

void AnalyticsController::RecordJobTask(int houseIndex, std::string_view taskLevelType,
                                        std::string_view workStatusType, int completedCount,
                                        std::string_view status, std::int32_t sumMoney) {
    // Argument names and keys differ: taskLevelType goes out as "job_complexity", workStatusType
    // as "job_level" and sumMoney as "job_earning". Keep this mapping in mind when reordering
    // arguments, since several share the same type.
    SendEvent("job_task", {{"house", HouseNumber(houseIndex)},
                           {"job_complexity", std::string(taskLevelType)},
                           {"job_level", std::string(workStatusType)},
                           {"count", std::to_string(completedCount)},
                           {"status", std::string(status)},
                           {"job_earning", std::to_string(sumMoney)}});
}

void AnalyticsController::RecordFarmCropInteraction(std::string_view action, std::string_view cropGroup,
                                                    std::string_view cropItem, std::int32_t income) {
    // The crop group is sent as "crop_type". Income is one signed number here, not split into plus
    // and minus, and a zero is still sent.
    SendEvent("farm_crop_interaction", {{"crop_action", std::string(action)},
                                        {"crop_type", std::string(cropGroup)},
                                        {"crop_item", std::string(cropItem)},
                                        {"crop_income", std::to_string(income)}});
}

void AnalyticsController::RecordFarmOrderCapping(std::string_view cappingType) {
    SendEvent("farm_order_capping", {{"orders_capping", std::string(cappingType)}});
}

void AnalyticsController::RecordFarmOrderInteraction(std::string_view status, std::string_view type,
                                                     std::string_view guid, std::int32_t paid) {
    // The guid is sent under "order_info", and the paid amount is written as a plain number,
    // including 0.
    SendEvent("farm_order_interaction", {{"orders_status", std::string(status)},
                                         {"orders_type", std::string(type)},
                                         {"order_info", std::string(guid)},
                                         {"orders_paid", std::to_string(paid)}});
}

void AnalyticsController::RecordFarmVisit(std::string_view visitType) {
    SendEvent("farm", {{"farm_visit", std::string(visitType)}});
}

void AnalyticsController::RecordAdsSkipTicketUse(std::string_view source, std::int32_t count) {
    // The count is written as received; this class keeps no tally of its own, so the caller has to
    // maintain it.
    SendEvent("ads_skip_ticket_use", {{"source", std::string(source)}, {"count", std::to_string(count)}});
}

void AnalyticsController::RecordDeviceTier(std::string_view tier) {
    SendEvent("device_tier", {{"tier", std::string(tier)}});
}

// The map is taken by value, so adding the common parameter leaves a caller's own map untouched.
// An empty map is fine: the event then carries just the attribution id.
void AnalyticsController::SendEvent(const std::string& name, std::map<std::string, std::string> parameters) {
    // The id is read again for each event, so a change in the SDK's value shows from the next
    // event on. Indexed assignment replaces an existing "af_id", where insert would keep the
    // caller's entry.
    parameters[kAttributionIdParameter] = platform::AttributionSdk::Instance().UserId();
    platform::AnalyticsSdk::Instance().LogEvent(name, parameters);
}

}  // namespace hw::services
