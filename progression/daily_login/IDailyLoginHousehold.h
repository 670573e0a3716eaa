#pragma once

#include <cstdint>

#include "core/model/PetType.h"
#include "core/model/StatType.h"
#include "platform/engine/Math.h"

namespace hw::progression {

// What the login calendar asks of the house above it: its people and its pets. The composition root
// implements it.
class IDailyLoginHousehold {
  public:
    virtual ~IDailyLoginHousehold() = default;
    // Adds to the stat of every person of the house, saves their records and plays the stat's effect
    // from a point of the interface.
    virtual void AddStatToEveryone(core::StatType stat, std::int32_t count, platform::Vector3 from) = 0;
    virtual bool HasPet(core::PetType pet) const = 0;
    // Adds the pet and saves the pets.
    virtual void AddPet(core::PetType pet) = 0;
    // The new pet of the kind once the calendar has gone: it stands still, the camera flies to it from the
    // next frame, then the player has the camera back and the pet goes its own way.
    virtual void ShowNewPet(core::PetType pet) = 0;
};

}  // namespace hw::progression
