#pragma once

namespace hw::people {

// Which household member the farm spawns: an id above 0 that the person store has, or nobody.
class ISelectedPersonForFarmPersistence {
  public:
    virtual ~ISelectedPersonForFarmPersistence() = default;
    virtual int GetSelectedPersonIdForFarm() const = 0;
};

}  // namespace hw::people
