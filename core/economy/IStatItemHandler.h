#pragma once

#include <cstdint>
#include <string>

#include "core/model/StatItemType.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {

struct StatHandlerParameters {
    std::string Placement;  // the snake_case source name
    std::int32_t Amount = 0;
    platform::Vector3 FromPos;                       // where the reward starts its flight
    platform::WeakRef<platform::Transform> ToPoint;  // lands here instead of the HUD widget when set
    bool IsScenePos = false;                         // FromPos is in the 3D scene
};

// Credits the reward items of one kind.
class IStatItemHandler {
  public:
    virtual ~IStatItemHandler() = default;
    virtual StatItemType Type() const = 0;
    virtual void Apply(const StatHandlerParameters& statHandlerParameters) = 0;
};

}  // namespace hw::core
