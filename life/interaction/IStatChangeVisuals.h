#pragma once

#include "core/model/StatType.h"
#include "life/interaction/Published.h"

namespace hw::people {
class Person;
}
namespace hw::platform {
class LocalizedString;
class Transform;
}  // namespace hw::platform

namespace hw::life {

// The card that floats over a person after one of their stats changed in the house, or over a piece after
// money was won or lost there (the HUD draws it): what the house's own events report.
class IStatChangeVisuals : public Published<IStatChangeVisuals> {
  public:
    virtual ~IStatChangeVisuals() = default;
    virtual void ShowChange(people::Person& person, core::StatType statType, int oldStatValue,
                            int newStatValue) = 0;
    virtual void ShowMoneyChange(platform::Transform& target, const platform::LocalizedString& label,
                                 int addValue, bool rvState) = 0;
};

}  // namespace hw::life
