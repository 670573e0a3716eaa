/*
 * Turns the person id chosen for the farm into one person in the scene. SpawnAll checks the
 * settings and the id and builds an identity provider; SpawnOne instantiates the template at a
 * point and initializes the person with that identity. Only then is the provider stored and the
 * person registered, so a failed spawn leaves neither behind.
 */
#include "farm/orders/shell/people/FarmPeopleSpawner.h"

#include "farm/orders/shell/people/FarmPeopleRegistry.h"
#include "farm/orders/shell/people/HouseholdMemberOnFarmIdentityProvider.h"
#include "people/household/ISelectedPersonForFarmPersistence.h"
#include "people/person/Person.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::farm {

namespace {

// Depth first, a parent before its children: a container holding A (with child A1) and B gives A,
// A1, B.
void Collect(platform::Transform& parent, std::vector<platform::Transform*>& out) {
    for (int i = 0; i < parent.childCount(); ++i) {
        platform::Transform* child = parent.GetChild(i);
        out.push_back(child);
        Collect(*child, out);
    }
}

}  // namespace

std::vector<platform::Transform*> FarmPeopleSpawnSettings::BuildSpawnPoints(platform::Transform* container) {
    if (!container) return {};
    std::vector<platform::Transform*> points;
    Collect(*container, points);
    if (points.empty()) points.push_back(container);
    return points;
}

FarmPeopleSpawner::FarmPeopleSpawner(std::shared_ptr<FarmPeopleRegistry> registry,
                                     std::shared_ptr<FarmPeopleSpawnSettings> settings,
                                     std::shared_ptr<people::ISelectedPersonForFarmPersistence> selected,
                                     std::shared_ptr<people::AllPeopleDataContainer> people,
                                     std::shared_ptr<people::PeopleCurrentClothContainer> clothes)
    : registry_(std::move(registry)),
      settings_(std::move(settings)),
      selected_(std::move(selected)),
      people_(std::move(people)),
      clothes_(std::move(clothes)) {}

// Defined here because destroying the unique_ptr elements needs the complete identity provider
// type, which the header only forward declares.
FarmPeopleSpawner::~FarmPeopleSpawner() = default;

std::vector<people::Person*> FarmPeopleSpawner::SpawnAll() {
    if (!registry_) return {};
    // With no template or no points nothing new is made, and the people already registered are the
    // answer.
    if (!settings_ || settings_->personTemplate.empty() || settings_->SpawnPoints.empty())
        return registry_->GetPeople();
    // Without a selection store the id is -1, which the next check rejects, as it does 0 and an id
    // the people data does not hold.
    const int id = selected_ ? selected_->GetSelectedPersonIdForFarm() : -1;
    if (id <= 0 || !people_ || !people_->HasPersonId(id)) return {};
    auto provider = std::make_unique<HouseholdMemberOnFarmIdentityProvider>(id, people_, clothes_);
    people::Person* person = SpawnOne(0, *provider, id);
    if (!person) return {};
    // Moving the unique_ptr does not move the provider itself, so the pointer the person was given
    // in SpawnOne stays valid, even when the vector grows.
    providers_.push_back(std::move(provider));
    registry_->Register(person);
    return {person};
}

people::Person* FarmPeopleSpawner::SpawnOne(int pointIndex, people::IPersonIdentityProvider& provider,
                                            int personId) {
    if (!settings_ || pointIndex < 0 || pointIndex >= static_cast<int>(settings_->SpawnPoints.size()))
        return nullptr;
    platform::Transform* point = settings_->SpawnPoints[static_cast<std::size_t>(pointIndex)];
    if (!point) return nullptr;
    platform::GameObject* object = platform::TemplateRegistry::Global().Instantiate(
        settings_->personTemplate, point->position(), point->rotation());
    people::Person* person = object ? object->GetComponent<people::Person>() : nullptr;
    if (!person) {
        // The object is already instantiated, so one without a Person is destroyed here; otherwise
        // it would stay in the scene with no owner.
        if (object) platform::GameObject::Destroy(object);
        platform::Log::Error("[FarmPeopleSpawner] template '" + settings_->personTemplate +
                             "' has no Person");
        return nullptr;
    }
    // Goes before Initialize, so the identity is in place while the person sets itself up.
    person->SetIdentityProvider(&provider);
    person->Initialize(personId, true);
    return person;
}

}  // namespace hw::farm
