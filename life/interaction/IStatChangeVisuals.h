#pragma once

#include "core/model/StatType.h"
#include "life/interaction/Published.h"

namespace hw::people {
class Person;
}

namespace hw::life {

// The card that floats over a person after one of their stats changed in the house (the HUD draws it):
// what the house's own events report when they change a stat.
class IStatChangeVisuals : public Published<IStatChangeVisuals> {
  public:
    virtual ~IStatChangeVisuals() = default;
    virtual void ShowChange(people::Person& person, core::StatType statType, int oldStatValue,
                            int newStatValue) = 0;
};

}  // namespace hw::life
