/*
 * Plays the staged scenes of the current house, building its container on first demand. Play and
 * PlayCar both go through Container, which returns the one the house already has or creates it
 * from the settings, given at construction or read from the house's file. A false result means
 * that no scene was started and onComplete will not be called.
 */
#include "life/actions/custom/CustomActionsService.h"

#include <filesystem>
#include <string>
#include <utility>

#include "core/house/HouseIndexContainer.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "life/actions/custom/BaseCustomAction.h"
#include "life/actions/custom/CarCustomAction.h"
#include "life/actions/custom/CustomActionsContainer.h"
#include "life/actions/custom/CustomActionsSettings.h"
#include "platform/engine/ContentPaths.h"
#include "platform/engine/SettingsLoader.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::life {

// Settings passed in count as already read, so no file is looked up. A null pointer leaves the
// reading to the first call of Container that needs it.
CustomActionsService::CustomActionsService(std::shared_ptr<const CustomActionsSettings> settings)
    : settings_(std::move(settings)), settingsRead_(settings_ != nullptr) {
    Publish(this);
}

CustomActionsService::~CustomActionsService() {
    Withdraw(this);
}

CustomActionsContainer* CustomActionsService::Container() {
    auto* houses = house::HousesContainer::Instance();
    house::House* house = houses ? houses->CurrentHouse() : nullptr;
    if (!house) return nullptr;
    // The container is kept on the house, so later calls reuse the same scenes and do not build a
    // second tree.
    if (house->customActionsContainer) return house->customActionsContainer;
    if (!settingsRead_) {
        // Once per house scene; a house without the file has no scenes.
        settingsRead_ = true;
        const std::string asset = platform::Format(CustomActionsSettings::kAssetFormat,
                                                   core::HouseIndexContainer::Instance().HouseIndex());
        // Checking first makes a missing file an ordinary case. As the flag is already set, later
        // calls do not look for it again.
        if (std::filesystem::exists(platform::ContentPaths::SettingsFile(asset)))
            settings_ = platform::SettingsLoader::Load<CustomActionsSettings>(asset);
    }
    if (!settings_) return nullptr;
    house->customActionsContainer = &CustomActionsContainer::Create(house->transform(), *settings_);
    return house->customActionsContainer;
}

bool CustomActionsService::Play(core::CustomActionType type, const std::vector<people::Person*>& people,
                                std::function<void()> onComplete) {
    CustomActionsContainer* container = Container();
    BaseCustomAction* action = container ? container->GetAction(type) : nullptr;
    if (!action) {
        platform::Log::Warning(platform::Format("[CustomActionsService] The house has no scene of type {0}",
                                                static_cast<int>(type)));
        return false;
    }
    // A scene may end within this call, as a car without a route does, so onComplete can run
    // before Play returns true.
    action->Initialize(people, std::move(onComplete));
    return true;
}

bool CustomActionsService::PlayCar(bool isComing, std::function<void()> onComplete) {
    CustomActionsContainer* container = Container();
    // The container hands out the base type, hence the cast. It turns a null action into a null
    // car, so one check covers a missing house, container and scene.
    auto* car = container ? dynamic_cast<CarCustomAction*>(container->GetAction(core::CustomActionType::Car))
                          : nullptr;
    if (!car) return false;
    // The direction goes first because Initialize picks its branch by it. The empty list then
    // means that nobody is paused for the car.
    car->SetCarComing(isComing);
    car->Initialize({}, std::move(onComplete));
    return true;
}

}  // namespace hw::life
