/*
 * Checks the farm's tuning values after loading and replaces those out of range, with a warning
 * for each. Single numbers go back to their defaults, while faulty plot upgrade levels are dropped
 * from their list.
 */
#include "farm/fields/FarmConfig.h"

#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::farm {

namespace {

template <class T>
void AtLeast(T& value, T minimum, T fallback, const char* name) {
    // Written as a passing test so that a NaN, which fails every comparison, also gets the
    // fallback.
    if (value >= minimum) return;
    platform::Log::Warning(
        platform::Format("[FarmConfig] {0} {1} is below {2}; {3} is kept", name, value, minimum, fallback));
    value = fallback;
}

}  // namespace

void FarmConfig::Initialize() {
    // A fresh object holds the defaults from the member initialisers, so they are not repeated
    // here. HarvestsWhenReady 0 becomes 3, its default, and not the minimum 1.
    const FarmConfig defaults;
    AtLeast(HarvestsWhenReady, 1, defaults.HarvestsWhenReady, "HarvestsWhenReady");
    AtLeast(barnCapacity, 1, defaults.barnCapacity, "barnCapacity");
    AtLeast(RaycastDistance, 1.0f, defaults.RaycastDistance, "RaycastDistance");
    AtLeast(FarmCarDepartureDelay, 0.0f, defaults.FarmCarDepartureDelay, "FarmCarDepartureDelay");
    AtLeast(MaxCrateSpawnInterval, 0.0f, defaults.MaxCrateSpawnInterval, "MaxCrateSpawnInterval");
    // A trip of no length would never let the truck's states show; a tenth of a second at least.
    AtLeast(truckDeliverySeconds, 0.1f, defaults.truckDeliverySeconds, "truckDeliverySeconds");
    AtLeast(truckReturnSeconds, 0.1f, defaults.truckReturnSeconds, "truckReturnSeconds");
    AtLeast(flowersExpansion.hardCurrencyPrice, 0, defaults.flowersExpansion.hardCurrencyPrice,
            "flowersExpansion.hardCurrencyPrice");
    AtLeast(vegetablesExpansion.hardCurrencyPrice, 0, defaults.vegetablesExpansion.hardCurrencyPrice,
            "vegetablesExpansion.hardCurrencyPrice");
    // Levels are numbered by position, so dropping the second of three turns the third into level
    // 2.
    std::erase_if(plotUpgradeLevels, [](const PlotUpgradeLevel& level) {
        const bool bad =
            level.hardCurrencyPrice < 0 || !(level.growTimeMultiplier > 0) || level.growTimeMultiplier > 1;
        if (bad)
            platform::Log::Warning(platform::Format(
                "[FarmConfig] plot upgrade level (price {0}, multiplier {1}) refused: the price must not be "
                "negative and the multiplier must lie in (0, 1]",
                level.hardCurrencyPrice, level.growTimeMultiplier));
        return bad;
    });
}

}  // namespace hw::farm
