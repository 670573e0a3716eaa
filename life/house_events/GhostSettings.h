#pragma once

#include "platform/runtime/Json.h"

namespace hw::life {

// How long a house's ghost stays catchable (seconds) and what a catch pays.
struct GhostDataForHouse {
    float appearTimer = 30;
    int addMoney = 0;
};
HW_JSON_RECORD(GhostDataForHouse, appearTimer, addMoney)

// The ghost of one house (content/settings/GhostSettings_HouseN.json), referenced by its settings.
struct GhostSettings {
    GhostDataForHouse ghostDataForHouse;
};
HW_JSON_RECORD(GhostSettings, ghostDataForHouse)

}  // namespace hw::life
