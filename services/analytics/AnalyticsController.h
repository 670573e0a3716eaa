#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/runtime/Inject.h"
#include "services/analytics/PlayerTotals.h"

namespace hw::services {

// The game's analytics events, one method per event. Every event also carries the parameters common to
// all events ("af_id", the attribution user id).
class AnalyticsController {
  public:
    static constexpr const char* kAttributionIdParameter = "af_id";

    using Inject = platform::Deps<>;

    AnalyticsController() { s_instance = this; }
    ~AnalyticsController() {
        if (s_instance == this) s_instance = nullptr;
    }
    // For callers outside the container (absent in tests that build none).
    static AnalyticsController* Instance() { return s_instance; }
    AnalyticsController(const AnalyticsController&) = delete;
    AnalyticsController& operator=(const AnalyticsController&) = delete;

    void Setup() {}
    void Dispose() {}
    // The analytics service's own push messages.
    static void StartPushNotifications();

    // "money_change" with the balance after the change; nothing for a zero amount.
    void RecordMoneyChange(std::string_view placement, std::int32_t amount, std::int32_t balance);
    // "hard_currency_change" with the total spent so far.
    void RecordHardCurrencyUse(std::string_view source, std::int32_t totalSpent);
    // "rate_us_popup" with "shown", "clicked" or "closed".
    void RecordRateUsPopup(std::string_view state);

    // "unlock_room": "house" and "part" count from 1; "playTime" is the total play time in seconds.
    void RecordUnlockRoom(int houseIndex, std::string_view areaType, int partIndex,
                          const PlayerTotals& totals);
    // "unlock_house": "house" counts from 1.
    void RecordHouseUnlock(int houseIndex, const PlayerTotals& totals);
    // "trophy_road": "house" and "reward_index" count from 1.
    void RecordTrophyRoad(int houseIndex, int stepIndex, const PlayerTotals& totals);
    // "new_day" with the new day number; "house" counts from 1.
    void RecordNewDay(int dayNumber, int houseIndex, std::int32_t playTime);
    // "new_person": a person joined the household ("type" is why); "house" counts from 1.
    void RecordNewPerson(std::string_view newPersonReason, int membersCount, int houseIndex,
                         std::int32_t playTime);
    // "dead": a person left the household ("reason" is why); "house" counts from 1.
    void RecordDead(std::string_view removePersonReason, int houseIndex, std::int32_t playTime);

    // "go_button_press": an event was found for the event button; "house" counts from 1.
    void RecordGoButtonPress(std::string_view categoryType, int houseIndex);
    // "narrative": a step of a story line was completed; "house" counts from 1.
    void RecordNarrative(std::string_view categoryType, std::string_view step, int houseIndex, int index);

    // "buy_furniture": spaces in the model and skin names become "_"; "house" counts from 1.
    void RecordBuyFurniture(std::string_view modelName, std::string_view skinName, int houseIndex,
                            std::string_view areaType, std::string_view unlockFurnitureType,
                            const PlayerTotals& totals);
    // "tutorial" with the step and its status.
    void RecordTutorial(std::string_view step, std::string_view status, std::int32_t playTime);
    // "change_person": how the controlled person was chosen.
    void RecordChangePerson(std::string_view selectionType);
    // "lose": "house" counts from 1; loseIndex is the caller's count of loses.
    void RecordLose(std::string_view loseReason, int houseIndex, int loseIndex, std::int32_t playTime);
    // "needs" and "situations" with a state text.
    void RecordNeeds(std::string_view state);
    void RecordSituation(std::string_view state);
    // "cutscene": "progress" is "started" or "completed".
    void RecordCutSceneProgress(std::string_view cutSceneName, bool isStart, std::int32_t playTime);
    // "goal": "house" and "goal_Index" count from 1.
    void RecordSequenceGoal(int houseIndex, int goalIndex, std::int32_t money);
    // "profession": "progress" is "started" or "completed"; "house" counts from 1.
    void RecordProfessionProgress(int houseIndex, std::string_view workType, bool isStart,
                                  std::int32_t playTime);
    void RecordGhost(std::string_view state);
    void RecordWelcomeBack(std::string_view state);
    // "p2p_action": spaces in the action type become "_".
    void RecordP2PAction(std::string_view actionType, std::string_view state);
    void RecordJobPopup(int houseIndex, std::string_view status);
    void RecordJobTask(int houseIndex, std::string_view taskLevelType, std::string_view workStatusType,
                       int completedCount, std::string_view status, std::int32_t sumMoney);
    void RecordFarmCropInteraction(std::string_view action, std::string_view cropGroup,
                                   std::string_view cropItem, std::int32_t income);
    void RecordFarmOrderCapping(std::string_view cappingType);
    void RecordFarmOrderInteraction(std::string_view status, std::string_view type, std::string_view guid,
                                    std::int32_t paid);
    void RecordFarmVisit(std::string_view visitType);
    // "ads_skip_ticket_use": a ticket paid in place of a video at the source; count is the uses so far.
    void RecordAdsSkipTicketUse(std::string_view source, std::int32_t count);
    // "device_tier": the tier found at start-up, by name.
    void RecordDeviceTier(std::string_view tier);

    // Sends an event with the common parameters added (they win over same-named ones).
    void SendEvent(const std::string& name, std::map<std::string, std::string> parameters);

  private:
    static inline AnalyticsController* s_instance = nullptr;
};

}  // namespace hw::services
