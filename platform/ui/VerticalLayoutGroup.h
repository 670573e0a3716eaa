#pragma once

#include "platform/ui/LayoutGroup.h"

namespace hw::platform {

// Children top to bottom.
class VerticalLayoutGroup : public LayoutGroup {
  public:
    VerticalLayoutGroup() : LayoutGroup(true) {}
};

}  // namespace hw::platform
