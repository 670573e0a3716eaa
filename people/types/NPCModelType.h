#pragma once

#include <cstdint>

namespace hw::people {

// The kind of a visitor that scripted events bring into the house, stored as a number.
enum class NPCModelType : std::int32_t {
    None = 0,
    Thief = 1,
    Doctor = 2,
    DeliveryGuy = 3,
    Policeman = 4,
    FireFighter = 5,
    GhostHunter = 6,
    MailGirl = 7,
    Prist = 8,
    Prisoner = 9,
    MaleNeighbor = 10,
    FemaleNeighbor = 11,
};

}  // namespace hw::people
