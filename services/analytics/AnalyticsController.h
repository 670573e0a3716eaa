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

    // Sends an event with the common parameters added (they win over same-named ones).
    void SendEvent(const std::string& name, std::map<std::string, std::string> parameters);

  private:
    static inline AnalyticsController* s_instance = nullptr;
};

}  // namespace hw::services
