#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Transform.h"

namespace hw::house {

// One group of gathering points for a group action of a scripted event.
struct PointsData {
    std::vector<platform::Transform*> points;
};

// The places people use in a house: where the household spawns, where a new person appears, the targets
// of scripted moves and the gathering groups.
class PeopleHousePointsContainer : public platform::Component {
  public:
    std::vector<PointsData> CommunicationPointsDatas;
    platform::Transform* NewPersonSpawnPoint = nullptr;
    std::vector<platform::Transform*> PeopleSpawnPoints;
    std::vector<platform::Transform*> PeopleActionPoints;
};

}  // namespace hw::house
