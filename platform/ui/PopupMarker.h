#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {

// Carried by the root object of a popup view. The last-drawn active one is "the popup on top", which the
// UI query reports for every node inside it.
class PopupMarker : public Component {};

}  // namespace hw::platform
