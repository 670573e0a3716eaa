#pragma once

#include <functional>

namespace hw::platform {
class Transform;
}

namespace hw::house {

// What a pet spot asks of the animal that takes it: the walk to the spot's point. The pets implement it.
class IPetActionUser {
  public:
    virtual ~IPetActionUser() = default;
    // callback runs once the animal stands at the point (never when the walk is stopped first).
    virtual void MoveToPoint(platform::Transform& point, std::function<void()> callback) = 0;
};

}  // namespace hw::house
