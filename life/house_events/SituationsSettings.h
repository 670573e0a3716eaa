#pragma once

#include <vector>

#include "core/model/StatType.h"
#include "life/house_events/SituationType.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::life {

// One kind of situation of a house: how long the fix takes, the time before it costs money, the stat whose
// value is the chance of a fix, and what running out or a failed fix costs (negative amounts take money).
struct SituationData {
    SituationType situationType = SituationType::None;
    float duration = 10;
    float appearTimer = 20;
    core::StatType fixStatType = core::StatType::None;
    int noActionMoney = 0;
    int noFixMoney = 0;
    platform::LocalizedString noActionLocalizedLabel;
    platform::LocalizedString fixedLocalizedLabel;
    platform::LocalizedString noFixedLocalizedLabel;
    platform::LocalizedString rvNoFixedLocalizedLabel;
};
HW_JSON_RECORD(SituationData, situationType, duration, appearTimer, fixStatType, noActionMoney, noFixMoney,
               noActionLocalizedLabel, fixedLocalizedLabel, noFixedLocalizedLabel, rvNoFixedLocalizedLabel)

// The situations of one house (content/settings/SituationsSettings_HouseN.json), referenced by its settings.
struct SituationsSettings {
    std::vector<SituationData> situationsDataForHouse;
};
HW_JSON_RECORD(SituationsSettings, situationsDataForHouse)

}  // namespace hw::life
