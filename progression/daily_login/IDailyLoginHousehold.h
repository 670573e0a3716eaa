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
    // Adds the pet, saves the pets and shows the new pet.
    virtual void AddPet(core::PetType pet) = 0;
};

}  // namespace hw::progression
