#pragma once

#include <cstdint>
#include <string>

#include "platform/runtime/Json.h"

namespace hw::core {

// The refills taken in the current period ("NotEnoughFlowData"). The period is kept on the device's UTC
// clock, so the debug game clock does not move it; its end is ISO-8601 UTC text, the same in every culture.
class NotEnoughFlowStorage {
  public:
    static constexpr const char* Key = "NotEnoughFlowData";

    struct Data {
        std::int32_t viewCount = 0;
        std::string nextResetTime;  // empty: no reset pending
    };

    // Reads the stored record; a missing or unreadable one starts afresh.
    NotEnoughFlowStorage();

    // After the reset check.
    std::int32_t ViewCount();
    // Counts a refill; the one that reaches the cap starts the period.
    void IncrementViewCount(std::int32_t capping, std::int32_t resetHours);

    const Data& Current() const { return data_; }

  private:
    void ResetIfDue();
    void Save() const;

    Data data_;
};
HW_JSON_RECORD(NotEnoughFlowStorage::Data, viewCount, nextResetTime)

}  // namespace hw::core
