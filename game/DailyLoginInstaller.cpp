/*
 * Registers the login calendar's services for a house scene and gives the calendar its access to
 * the people and pets living there. Stat rewards go through the shared person stat handler, while
 * pets are reached through the published PetsController, which is looked up again on each call
 * because it may be absent. Showing a new pet waits one update, flies the camera to it and then
 * returns control to the free camera and the pet. The controller is initialized from a build
 * callback, once its dependencies are registered.
 */
#include "game/DailyLoginInstaller.h"

#include <cstdint>
#include <memory>
#include <string>

#include "core/economy/MoneyController.h"
#include "core/model/StatItemType.h"
#include "hud/rewards/StatItemHandlers.h"
#include "people/pets/Pet.h"
#include "people/pets/PetsController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/ContainerBuilder.h"
#include "platform/runtime/IObjectResolver.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Subscription.h"
#include "progression/TrophyRoadController.h"
#include "progression/daily_login/DailyLoginController.h"
#include "progression/daily_login/DailyLoginRewardsContainer.h"
#include "progression/daily_login/IDailyLoginHousehold.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"

namespace hw::game {

namespace {

constexpr float kPetCameraSeconds = 0.5f;

// Maps a person's stat to the item type the stat handler expects. Health, Happiness and Intellect
// have a counterpart; another stat gives None.
core::StatItemType ItemOf(core::StatType stat) {
    switch (stat) {
        case core::StatType::Health:
            return core::StatItemType::HealthStat;
        case core::StatType::Happiness:
            return core::StatItemType::HappinessStat;
        case core::StatType::Intellect:
            return core::StatItemType::IntellectStat;
        default:
            return core::StatItemType::None;
    }
}

// The house's people through the stat handler every stat reward uses, and its pets.
class DailyLoginHousehold final : public progression::IDailyLoginHousehold {
  public:
    explicit DailyLoginHousehold(std::shared_ptr<people::AllPeopleDataContainer> people)
        : people_(std::move(people)) {}

    // The handler is built for this one call and applied at once, so nothing is kept between
    // rewards. A count of 5 becomes Amount 5, with from passed on as the reward's starting
    // position.
    void AddStatToEveryone(core::StatType stat, std::int32_t count, platform::Vector3 from) override {
        core::StatHandlerParameters parameters;
        parameters.Placement = "daily_login";
        parameters.Amount = count;
        parameters.FromPos = from;
        hud::PersonStatHandler(ItemOf(stat), stat, people_).Apply(parameters);
    }
    bool HasPet(core::PetType pet) const override {
        const people::PetsController* pets = people::PetsController::Instance();
        return pets && pets->HasPetType(pet);
    }
    // Cancels a camera flight still waiting for its update, so it does not start after the
    // household is gone.
    ~DailyLoginHousehold() override { nextFrame_.Dispose(); }

    void AddPet(core::PetType pet) override {
        people::PetsController* pets = people::PetsController::Instance();
        if (pets == nullptr) return;
        // Saved right after adding, so that the stored pets include the new one.
        pets->AddPet(pet);
        pets->Save();
    }
    void ShowNewPet(core::PetType type) override {
        people::PetsController* pets = people::PetsController::Instance();
        people::Pet* pet = nullptr;
        // The kind was not owned before this day, so the first of the kind is the new one.
        if (pets == nullptr || !pets->TryGetPet(type, pet)) return;
        // The pet is halted first, because the flight aims at the position it has on the next
        // update and does not track it from here.
        pet->StopMovement();
        platform::WeakRef<people::Pet> ref(pet);
        // Drops an earlier pending flight, so with two quick calls only the later pet is shown.
        // First() ends the subscription after one update, and the weak reference covers a pet
        // destroyed in between.
        nextFrame_.Dispose();
        nextFrame_ = platform::Observables::EveryUpdate().First().Subscribe([ref](std::int64_t) {
            if (people::Pet* shown = ref.Get()) FlyToPet(*shown);
        });
    }

  private:
    static void FlyToPet(people::Pet& pet) {
        ui::CameraController* camera = ui::CameraController::Instance();
        ui::FollowCameraHandler* follow = camera ? camera->FollowCameraHandler() : nullptr;
        platform::WeakRef<ui::FreeCameraHandler> freeCamera(camera ? camera->FreeCameraHandler() : nullptr);
        platform::WeakRef<people::Pet> ref(&pet);
        // Runs when the camera arrives, which can be after the pet or the camera handler has been
        // destroyed, so both are held weakly and checked separately. Losing one does not stop the
        // other from resuming.
        auto handBack = [ref, freeCamera] {
            if (ui::FreeCameraHandler* free = freeCamera.Get()) free->ActivateFreeCamera();
            if (people::Pet* arrived = ref.Get()) arrived->SimulateHouseActions();
        };
        if (follow) {
            follow->FollowTarget(pet.transform().position(), true, kPetCameraSeconds, handBack);
        } else {
            // Without a follow handler there is no arrival to wait for; the pet was stopped
            // earlier and must still be set going again.
            handBack();
        }
    }

    std::shared_ptr<people::AllPeopleDataContainer> people_;
    platform::Subscription nextFrame_;
};

}  // namespace

namespace DailyLoginInstaller {

void InstallScene(platform::ContainerBuilder& builder) {
    // The shared_ptr below is built from an empty owner and a raw pointer, so it counts no
    // references and never deletes the settings object.
    builder.RegisterFactory<progression::DailyLoginRewardsContainer>([](platform::IObjectResolver&) {
        // The settings asset lives for the process; the container only lends it.
        return std::shared_ptr<progression::DailyLoginRewardsContainer>(
            std::shared_ptr<progression::DailyLoginRewardsContainer>(),
            &progression::DailyLoginRewardsContainer::Instance());
    });
    builder.RegisterFactory<progression::IDailyLoginHousehold>([](platform::IObjectResolver& resolver) {
        return std::make_shared<DailyLoginHousehold>(resolver.TryResolve<people::AllPeopleDataContainer>());
    });
    builder.Register<progression::DailyLoginController>(platform::Lifetime::Singleton);
    builder.RegisterBuildCallback([](platform::IObjectResolver& resolver) {
        resolver.Resolve<progression::DailyLoginController>()->Initialize();
    });
}

}  // namespace DailyLoginInstaller

}  // namespace hw::game
