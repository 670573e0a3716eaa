#pragma once

#include <vector>

namespace hw::platform {
class Transform;
}

namespace hw::ui {

// Places the buttons of a menu; count is how many entries the menu holds.
class IButtonLayoutStrategy {
  public:
    virtual ~IButtonLayoutStrategy() = default;
    virtual void ApplyLayout(const std::vector<platform::Transform*>& elements, int count) = 0;
};

}  // namespace hw::ui
