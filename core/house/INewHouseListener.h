#pragma once

namespace hw::core {

// Hears that the trophy road has opened the next house and is about to move the family there, so the
// first visit of that house can play its arrival.
class INewHouseListener {
  public:
    virtual ~INewHouseListener() = default;
    virtual void OnUnlockNewHouse() = 0;
};

}  // namespace hw::core
