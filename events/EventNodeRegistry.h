#pragma once

#include "platform/graph/NodeRegistry.h"

namespace hw::events {

// Registers every event-graph node type under the type name used in content/graphs/*.json.
void RegisterEventNodes(platform::NodeRegistry& registry);

}  // namespace hw::events
