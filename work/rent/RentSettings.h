#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/time/BetterTimeSpan.h"
#include "platform/engine/ScriptableSingleton.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"

namespace hw::work {

// The rent of one house the player has left: what one period pays and how long it lasts.
struct HouseRentSettings {
    platform::LocalizedString localizedLabel;
    std::string icon;
    std::int32_t maxMoney = 0;
    core::BetterTimeSpan rentTimeSpan{24, core::TimeUnit::Hours};

    // The whole seconds of one period.
    std::int64_t TotalSeconds() const;
    // One period's money, doubled while double rent is owned (read at each call).
    std::int32_t TotalIncome() const;
    std::int32_t IncomePerHour() const;
};
HW_JSON_RECORD(HouseRentSettings, localizedLabel, icon, maxMoney, rentTimeSpan)

// The rent of every house (content/settings/RentSettings.json); house index i uses house{i+1}RentSettings.
struct RentSettings : platform::ScriptableSingleton<RentSettings> {
    static constexpr const char* kAssetPath = "RentSettings";

    HouseRentSettings house1RentSettings;
    HouseRentSettings house2RentSettings;
    HouseRentSettings house3RentSettings;
    HouseRentSettings house4RentSettings;
    HouseRentSettings house5RentSettings;
    HouseRentSettings house6RentSettings;
    // Template keys of the locations popup: a point of the track, a house card, the last point's card.
    std::string LocationsPointView = "LocationsPointView";
    std::string LocationsPointInfoView = "LocationsPointInfoView";
    std::string LocationsFinishPointInfoView = "LocationsFinishPointInfoView";
    std::int32_t PersonClickAnimationType = 0;

    // A house whose period is not a positive length would make a house full forever and its income per
    // hour undefined: its period is refused with a warning and the default day is kept.
    void Initialize();
    // Indexes 1 to 5 have their own; 0 and every other index use the first house's.
    const HouseRentSettings& GetHouseRentSettings(int houseIndex) const;
};
HW_JSON_RECORD(RentSettings, house1RentSettings, house2RentSettings, house3RentSettings, house4RentSettings,
               house5RentSettings, house6RentSettings, LocationsPointView, LocationsPointInfoView,
               LocationsFinishPointInfoView, PersonClickAnimationType)

}  // namespace hw::work
