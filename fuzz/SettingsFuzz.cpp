// Settings assets (content/settings/*.json) as the game loads them: the file read, bound into each
// settings type the game has and initialised, as the first use of each asset would.
#include <memory>

#include "core/audio/MinigameSounds.h"
#include "core/audio/SoundContainer.h"
#include "core/economy/DynamicGraphMultiplier.h"
#include "core/progression/GoalsDataContainer.h"
#include "core/progression/HouseTrophyRoadSettings.h"
#include "core/settings/AreaTypeToLocalizedName.h"
#include "core/settings/EducationTypeToLocalizedName.h"
#include "core/settings/PetTypeToLocalizedName.h"
#include "core/settings/RelationshipToLocalizedName.h"
#include "core/settings/StatTypeToLocalizedName.h"
#include "events/nodes/ConfigsContainer.h"
#include "events/nodes/StatsChanceConfigContainer.h"
#include "events/selection/CategoryCatalogSO.h"
#include "fuzz/FuzzSupport.h"
#include "house/areas/AreaCostsSettings.h"
#include "house/areas/AreaSettings.h"
#include "house/areas/IAPAreaCostSettings.h"
#include "house/customize/RoomFurnitureSettings.h"
#include "house/settings/HouseSettings.h"
#include "house/settings/SettingsContainer.h"
#include "life/DayDataCategoriesContainer.h"
#include "life/flow/HouseFlowData.h"
#include "people/household/PeopleSetupDataContainer.h"
#include "people/household/PersonAgeInfoContainer.h"
#include "people/person/CommonPeopleAnimationsContainer.h"
#include "people/person/HandObjectsContainer.h"
#include "people/person/PersonEffectsContainer.h"
#include "platform/engine/SettingsLoader.h"
#include "progression/EnergySettings.h"
#include "ui/camera/FreeCameraSettingsByTier.h"
#include "ui/input/TouchControllerSettings.h"

namespace {

// Folds over the comma operator, so the lambda runs once per type, from left to right. With two
// types A and B, A is made, loaded, perhaps initialised and destroyed before B is made, so two
// large assets are not held at once by this function.
template <class... Assets>
void LoadAsEach(const std::string& path) {
    (
        [&] {
            // Value-initialised, as the loader makes its assets.
            auto asset = std::make_unique<Assets>();
            // A refused file skips initialisation for that type alone; the fold goes on to the
            // next type, since the same text may bind to one asset and not to another.
            if (hw::platform::SettingsLoader::LoadFile(path, *asset))
                hw::platform::SettingsLoader::RunInitialize(*asset);
        }(),
        ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    hw::fuzz::QuietLog();
    // The process id is part of the file's name, so fuzz processes running side by side don't
    // overwrite each other's input.
    static hw::fuzz::ScratchFile file("settings");
    // Write closes its stream before it returns, so the whole input is handed to the file before a
    // loader opens it. The reference stays valid because it points at the path held by the static
    // file.
    const std::string& path = file.Write(hw::fuzz::AsText(data, size));
    using namespace hw;
    // A settings type is exercised here just when it is in this list, so a new one has to be added
    // by hand. It must be constructible without arguments.
    LoadAsEach<core::SoundContainer, core::MinigameSounds, core::DynamicGraphMultiplier,
               core::StatTypeToLocalizedName, core::AreaTypeToLocalizedName, core::PetTypeToLocalizedName,
               core::RelationshipToLocalizedName, core::EducationTypeToLocalizedName,
               house::IAPAreaCostSettings, house::AreaSettings, house::RoomFurnitureSettings,
               house::SettingsContainer, house::HouseSettings, house::AreaCostsSettings,
               life::DayDataCategoriesContainer, people::CommonPeopleAnimationsContainer,
               people::PersonAgeInfoContainer, people::PeopleSetupDataContainer, people::HandObjectsContainer,
               people::PersonEffectsContainer, progression::EnergySettings, core::HouseTrophyRoadSettings,
               core::GoalsDataContainer, events::StatsChanceConfigContainer, events::ConfigsContainer,
               events::CategoryCatalogSO, life::HouseFlowData, ui::TouchControllerSettings,
               ui::FreeCameraSettingsByTier>(path);
    // Zero even when no type took the input: refusal is a normal outcome.
    return 0;
}
