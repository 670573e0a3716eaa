/*
 * Turns the rooms' floor boxes into the navigation area when the house starts and clears it when
 * the house is destroyed.
 */
#include "house/HouseFloor.h"

#include <algorithm>

#include "platform/engine/NavMesh.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"

namespace hw::house {

using namespace hw::platform;

void HouseFloor::Start() {
    std::vector<NavMeshRect> rects;
    for (BoxCollider* floor : roomFloors) {
        if (floor == nullptr) continue;
        const Vector3 centre = floor->center();
        const Vector3 half = floor->size() * 0.5f;
        // Two opposite corners of the box's top face, in world space. The rectangle is aligned to
        // the axes, so it matches floors turned by quarter turns only.
        const Vector3 a =
            floor->transform().TransformPoint({centre.x - half.x, centre.y + half.y, centre.z - half.z});
        const Vector3 b =
            floor->transform().TransformPoint({centre.x + half.x, centre.y + half.y, centre.z + half.z});
        rects.push_back(
            {std::min(a.x, b.x), std::min(a.z, b.z), std::max(a.x, b.x), std::max(a.z, b.z), a.y});
    }
    NavMesh::SetData(NavMeshData(std::move(rects)));
    isWalkableSet_ = true;
}

void HouseFloor::OnDestroy() {
    // A floor that never started leaves the global navigation data alone.
    if (isWalkableSet_) NavMesh::Clear();
}

}  // namespace hw::house
