#pragma once

#include "platform/engine/Component.h"

namespace hw::house {

// An interactive part of a room object (what people use and the player taps).
class InteractiveObject : public platform::Component {};

}  // namespace hw::house
