/*
 * Builds the tutorial markers of the first house from its layout: a root object under the house
 * carries the view, and its child points mark where the person spawns, where the camera goes and
 * where the tooltip hangs.
 */
#include "life/hudflow/FtueHouseView.h"

#include "house/House.h"
#include "house/HouseTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::life {

namespace {

// The camera's glide to the first room, in seconds.
constexpr float kCameraMoveSeconds = 1.0f;

// Creates a named child of parent at a local offset, so the markers follow the house when it
// moves.
platform::GameObject& Point(platform::GameObject& parent, const char* name, platform::Vector3 at) {
    platform::GameObject& point = platform::GameObject::Create(name, &parent.transform());
    point.transform().SetLocalPosition(at);
    return point;
}

}  // namespace

void FtueHouseView::Build(house::House& house, const house::HouseLayout& layout) {
    // An empty layout has no front room to read, so it must be turned away here.
    if (layout.houseIndex != 0 || layout.rooms.empty()) return;
    const house::HouseLayoutRoom& room = layout.rooms.front();
    // Position is taken as the room's low corner: x 2 with width 6 gives 5. Height stays at the
    // room's base.
    const platform::Vector3 middle{room.position.x + room.size.x / 2, room.position.y,
                                   room.position.z + room.size.z / 2};
    platform::GameObject& root = Point(house.gameObject(), "FtueHouseView", {});
    auto& view = root.AddComponent<FtueHouseView>();
    view.PersonSpawnPoint = &Point(root, "PersonSpawnPoint", middle).transform();
    view.CameraMovePoint = &Point(root, "CameraMovePoint", middle);
    // Raised by the room's full height, above the middle.
    view.TooltipPoint =
        &Point(root, "TooltipPoint", {middle.x, middle.y + room.size.y, middle.z}).transform();
    view.CameraMoveSpeed = kCameraMoveSeconds;
}

}  // namespace hw::life
