#pragma once

#include <optional>

#include "core/assets/AssetReference.h"
#include "house/RoomObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::house {

// One spawn point of a room object in an area object. The loader fills in the last two fields.
struct RoomObjectPointData {
    platform::WeakRef<platform::Transform> spawnPoint;
    std::optional<core::AssetReference> roomObjectReference;
    platform::WeakRef<RoomObject> spawnedInstance;
    bool loadFailed = false;

    bool IsValid() const {
        return spawnPoint.IsAlive() && roomObjectReference && roomObjectReference->RuntimeKeyIsValid();
    }
};

}  // namespace hw::house
