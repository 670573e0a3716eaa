#pragma once

#include "platform/engine/Component.h"

namespace hw::platform {

// Clips its descendants to its rect: what lies outside is neither drawn nor hit.
class RectMask2D : public Component {};

}  // namespace hw::platform
