#pragma once

namespace hw::core {

// Decides which of a house's alternative trophy-road reward lists the player gets.
class ITrophyRoadRewardsVariantResolver {
  public:
    virtual ~ITrophyRoadRewardsVariantResolver() = default;
    virtual int ClampedVariantIndex() const = 0;
};

}  // namespace hw::core
