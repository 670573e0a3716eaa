#pragma once

#include "platform/engine/Component.h"

namespace hw::people {

class Person;

// Hides clothes for an action (all but the hair in the shower, the trousers on the toilet) and shows them
// again after it. People wear no clothes of their own yet, so there is nothing to hide: the step keeps its
// settings and calls until the clothes come.
class PreparePersonClothesToAction : public platform::Component {
  public:
    // Authored.
    bool isHidingAllClothes = false;
    bool isHidingOnlyPants = false;

    void PrepareToAction(Person* /*person*/) {}
    void PrepareAfterAction(Person* /*person*/) {}
};

}  // namespace hw::people
