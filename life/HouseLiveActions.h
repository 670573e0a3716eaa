#pragma once

#include <vector>

#include "house/areas/Area.h"
#include "house/areas/AreasController.h"
#include "house/rooms/InteractiveObject.h"
#include "house/rooms/RoomObject.h"
#include "house/rooms/RoomObjectHandler.h"
#include "people/person/BaseLiveAction.h"

namespace hw::life {

// Every live action of the house's furniture that passes keep, in house order: area by area, piece by
// piece, spot by spot.
template <class Keep>
std::vector<people::BaseLiveAction*> HouseLiveActions(const house::AreasController& areas, Keep keep) {
    std::vector<people::BaseLiveAction*> actions;
    for (house::Area* area : areas.Areas())
        for (const auto& handler : area->RoomObjectsHandlers())
            if (house::RoomObject* piece = handler ? handler->RoomObject() : nullptr)
                for (house::InteractiveObject* spot : piece->InteractiveObjects)
                    if (spot)
                        for (people::BaseLiveAction* action : spot->GetComponents<people::BaseLiveAction>())
                            if (keep(*action)) actions.push_back(action);
    return actions;
}

}  // namespace hw::life
