#pragma once

#include <vector>

#include "life/house_events/InteractiveType.h"
#include "platform/runtime/Json.h"

namespace hw::life {

// One entry of a house's cycle of timed events: its kind and the seconds from the last completed event.
struct InteractiveActionData {
    InteractiveType interactiveType = InteractiveType::Situation;
    float delayToActivate = 0;
};
HW_JSON_RECORD(InteractiveActionData, interactiveType, delayToActivate)

// The cycle of timed house events of one house
// (content/settings/InteractiveActionsLoopContainer_HouseN.json), referenced by its house settings.
struct InteractiveActionsLoopContainer {
    std::vector<InteractiveActionData> actionsDataForHouse;
};
HW_JSON_RECORD(InteractiveActionsLoopContainer, actionsDataForHouse)

}  // namespace hw::life
