#pragma once

#include <optional>
#include <string>

#include "core/assets/AssetReference.h"
#include "house/rooms/RoomObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::house {

// One spawn point of a loadable room object in an area object. The loader fills in the last two fields.
struct RoomObjectPointData {
    platform::WeakRef<platform::Transform> spawnPoint;
    std::optional<core::AssetReference> roomObjectReference;
    std::string objectGuid;     // authored; not read at run time
    int uniqueObjectIndex = 0;  // authored; not read at run time
    platform::WeakRef<RoomObject> spawnedInstance;
    bool loadFailed = false;

    bool IsValid() const {
        return spawnPoint.IsAlive() && roomObjectReference && roomObjectReference->RuntimeKeyIsValid();
    }
    bool IsLoaded() const { return spawnedInstance.IsAlive(); }
};

}  // namespace hw::house
