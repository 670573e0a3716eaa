#pragma once

namespace hw::platform {
class Transform;
}

namespace hw::farm {

// A place where the farm's household member works, while it stays valid.
class ICharacterWorkPoint {
  public:
    virtual ~ICharacterWorkPoint() = default;
    virtual platform::Transform* GetWorkPoint() = 0;
    virtual bool IsStillValid() const = 0;
};

}  // namespace hw::farm
