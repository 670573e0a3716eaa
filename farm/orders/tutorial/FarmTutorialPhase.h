#pragma once

#include <cstdint>

namespace hw::farm {

// The farm tutorial's saved phase ("FarmTutorialPhase"). Each phase from 1 to 9 is one step of the
// first-visit tutorial; 2 is no longer used and reads as 3.
enum class FarmTutorialPhase : std::int32_t {
    NotStarted = 0,  // the runner moves on to 1 at once
    Phase1FirstOrder = 1,
    ObsoletePhase2HarvestAndStorageReserved = 2,
    Phase3Part1OrderFulfillment = 3,
    Phase3Part2DeliveryCollection = 4,
    Phase4Part1Replanting = 5,
    Phase4Part2TimeSkip = 6,
    Phase5SellHarvestGrantPotato = 7,
    Phase6SellHarvestBarnAndSell = 8,
    Phase7Conclusion = 9,
    Completed = 10,
};

}  // namespace hw::farm
