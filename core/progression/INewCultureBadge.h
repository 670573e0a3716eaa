#pragma once

namespace hw::core {

// The house's farm button flags a crop the player has not seen on the farm yet.
class INewCultureBadge {
  public:
    virtual ~INewCultureBadge() = default;
    virtual void MarkNewCultureUnlocked() = 0;
};

}  // namespace hw::core
