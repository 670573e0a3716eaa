#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"

namespace hw::life {

// The ghost model's component: the house taps raise its click when a tap hits it.
class GhostObject : public platform::Component {
  public:
    platform::EngineEvent<>& OnClick() { return onClick_; }

  private:
    platform::EngineEvent<> onClick_;
};

}  // namespace hw::life
