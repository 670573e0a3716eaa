#pragma once

#include "platform/ui/LayoutGroup.h"

namespace hw::platform {

// Children left to right.
class HorizontalLayoutGroup : public LayoutGroup {
  public:
    HorizontalLayoutGroup() : LayoutGroup(false) {}
};

}  // namespace hw::platform
