#pragma once

#include "events/nodes/ConfigData.h"
#include "people/records/AllPersonData.h"

namespace hw::events {

// Applies one reward-table row to a person: stats at once, money to the event's pending money.
class ConfigApplicator {
  public:
    static void ApplyConfig(people::AllPersonData& personAllData, const ConfigData::LocationData& houseData);
};

}  // namespace hw::events
