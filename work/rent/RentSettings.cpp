/*
 * Derives rent figures from each house's settings and finds the settings for a house index.
 */
#include "work/rent/RentSettings.h"

#include "platform/runtime/Log.h"
#include "work/DoubleRentController.h"

namespace hw::work {

std::int64_t HouseRentSettings::TotalSeconds() const {
    return static_cast<std::int64_t>(rentTimeSpan.TimeSpan().TotalSeconds());
}

// The purchase is asked for on each call, so stored copies of the settings follow it too.
std::int32_t HouseRentSettings::TotalIncome() const {
    return DoubleRentController::IsDoubleRentIncomePurchased() ? maxMoney * 2 : maxMoney;
}

std::int32_t HouseRentSettings::IncomePerHour() const {
    const std::int64_t seconds = TotalSeconds();
    // Avoids dividing by zero. Below, the fraction is dropped: 100 over 8 hours is 12.5 and gives
    // 12.
    if (seconds <= 0) return 0;
    return static_cast<std::int32_t>(static_cast<float>(TotalIncome()) / static_cast<float>(seconds) *
                                     3600.0f);
}

// Replaces periods of zero or negative length, as a house with one would always be full.
void RentSettings::Initialize() {
    HouseRentSettings* houses[] = {&house1RentSettings, &house2RentSettings, &house3RentSettings,
                                   &house4RentSettings, &house5RentSettings, &house6RentSettings};
    for (int i = 0; i < 6; ++i) {
        if (houses[i]->TotalSeconds() > 0) continue;
        platform::Log::Warning("[RentSettings] house " + std::to_string(i) +
                               " has a rent period of no length; it keeps one day");
        houses[i]->rentTimeSpan = core::BetterTimeSpan{24, core::TimeUnit::Hours};
    }
}

const HouseRentSettings& RentSettings::GetHouseRentSettings(int houseIndex) const {
    switch (houseIndex) {
        case 1:
            return house2RentSettings;
        case 2:
            return house3RentSettings;
        case 3:
            return house4RentSettings;
        case 4:
            return house5RentSettings;
        case 5:
            return house6RentSettings;
        // Index 0 and any index outside 1 to 5, such as -1 or 6, get the first house's settings.
        default:
            return house1RentSettings;
    }
}

}  // namespace hw::work
