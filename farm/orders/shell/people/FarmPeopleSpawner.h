#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/runtime/Inject.h"

namespace hw::people {
class AllPeopleDataContainer;
class IPersonIdentityProvider;
class ISelectedPersonForFarmPersistence;
class PeopleCurrentClothContainer;
class Person;
}  // namespace hw::people
namespace hw::platform {
class Transform;
}

namespace hw::farm {

class FarmPeopleRegistry;

// What the farm spawns its household member from: the person template and the spawn points.
struct FarmPeopleSpawnSettings {
    std::string personTemplate;
    std::vector<platform::Transform*> SpawnPoints;

    // Every object under the container (inactive ones too, in hierarchy order), else the container itself;
    // none without a container.
    static std::vector<platform::Transform*> BuildSpawnPoints(platform::Transform* container);
};

// Spawns the household member the house sent to the farm, when the store still has them.
class FarmPeopleSpawner {
  public:
    using Inject =
        platform::Deps<FarmPeopleRegistry, FarmPeopleSpawnSettings, people::ISelectedPersonForFarmPersistence,
                       people::AllPeopleDataContainer, people::PeopleCurrentClothContainer>;
    FarmPeopleSpawner(std::shared_ptr<FarmPeopleRegistry> registry,
                      std::shared_ptr<FarmPeopleSpawnSettings> settings,
                      std::shared_ptr<people::ISelectedPersonForFarmPersistence> selected,
                      std::shared_ptr<people::AllPeopleDataContainer> people,
                      std::shared_ptr<people::PeopleCurrentClothContainer> clothes);
    ~FarmPeopleSpawner();

    std::vector<people::Person*> SpawnAll();
    people::Person* SpawnOne(int pointIndex, people::IPersonIdentityProvider& provider, int personId);

  private:
    std::shared_ptr<FarmPeopleRegistry> registry_;
    std::shared_ptr<FarmPeopleSpawnSettings> settings_;
    std::shared_ptr<people::ISelectedPersonForFarmPersistence> selected_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<people::PeopleCurrentClothContainer> clothes_;
    // A person keeps a plain pointer to its identity: the spawner keeps them for the farm visit.
    std::vector<std::unique_ptr<people::IPersonIdentityProvider>> providers_;
};

}  // namespace hw::farm
