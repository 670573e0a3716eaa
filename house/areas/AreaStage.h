#pragma once

#include <vector>

namespace hw::platform {
class Transform;
}

namespace hw::house {

class AreaObject;

// One stage of a room: where the buy button of the purchase that reaches it stands, and the objects
// visible at it. Stage 0's packed list holds every packed object of the room and the last stage's unpacked
// list every unpacked one; no list holds an empty entry.
struct AreaStage {
    platform::Transform* buyPoint = nullptr;
    std::vector<AreaObject*> packedAreaObjects;
    std::vector<AreaObject*> unpackedAreaObjects;
};

}  // namespace hw::house
