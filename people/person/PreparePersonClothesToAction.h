#pragma once

#include <vector>

#include "people/clothes/ClothEnums.h"
#include "platform/engine/Component.h"

namespace hw::people {

class Person;

// Hides clothes for an action (all but the hair in the shower, the trousers on the toilet) and shows them
// again after it.
class PreparePersonClothesToAction : public platform::Component {
  public:
    // Authored.
    bool isHidingAllClothes = false;
    bool isHidingOnlyPants = false;

    void PrepareToAction(Person* person);
    void PrepareAfterAction(Person* person);

  private:
    const std::vector<ClothSlotType>& SlotsToHide();

    std::vector<ClothSlotType> slotsToHideCache_;
    bool cacheBuilt_ = false;
};

}  // namespace hw::people
