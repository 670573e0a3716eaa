#pragma once

namespace hw::core {

// Hears that the player leaves the house for another one (or a fresh copy of it), before the loading
// scene comes.
class IHouseChangeListener {
  public:
    virtual ~IHouseChangeListener() = default;
    virtual void OnChangeHouse() = 0;
};

}  // namespace hw::core
