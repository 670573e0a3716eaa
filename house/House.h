#pragma once

#include "platform/engine/Component.h"

namespace hw::house {

class AreasController;

// The root component of a house template.
class House : public platform::Component {
  public:
    AreasController* areasController = nullptr;
    AreasController* AreasControllerOf() const { return areasController; }
};

}  // namespace hw::house
