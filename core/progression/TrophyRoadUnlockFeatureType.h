#pragma once

#include <cstdint>

namespace hw::core {

// The features the trophy road unlocks; the numbers are what is saved (2, 9 and 34 are not used).
// HardCurrency, Tickets, FarmPlots and FarmCrop only name reward kinds for icons; they gate nothing.
enum class TrophyRoadUnlockFeatureType : std::int32_t {
    None = 0,
    UnlockRooms = 1,
    Needs = 3,
    Situations = 4,
    Ghost = 5,
    Customization = 6,
    UnlockHouse2 = 7,
    NewWorkType = 8,
    UnlockDogPet = 10,
    UnlockCatPet = 11,
    DailyGoals = 12,
    DailyLogin = 13,
    CutScene = 14,
    UnlockHouse3 = 15,
    Locations = 16,
    WorkCareer = 17,
    Achievements = 18,
    UnlockDogPet2 = 19,
    UnlockCatPet2 = 20,
    Shop = 21,
    Quiz = 22,
    NewClothes = 23,
    PersonCustomize = 24,
    AdsSkipTickets = 25,
    UnlockHouse4 = 26,
    UnlockHouse5 = 27,
    NewFurniture = 28,
    UnlockHouse6 = 29,
    UnlockHouse7 = 30,
    UnlockHouse8 = 31,
    UnlockHouse9 = 32,
    UnlockHouse10 = 33,
    HardCurrency = 35,
    Tickets = 36,
    FarmPlots = 37,
    UnlockFarm = 38,
    FarmCrop = 39,
};

}  // namespace hw::core
