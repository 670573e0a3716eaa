/*
 * Keeps a table of slots that pairs each household id with a weak reference to its spawned person,
 * and answers the lookups by scanning it. LoadAllPeople refills the table from the stored id list,
 * while AddHousePerson and RemoveHousePerson change it one by one, raise their events and mark it
 * as changed. Save writes the ids back only when that mark is set. Removal empties a slot instead
 * of erasing it, so the other indices stay put and the next person takes the gap.
 */
#include "people/household/HousePeopleContainer.h"

#include "people/clothes/WornClothes.h"

#include <algorithm>

#include "core/house/IRentVisit.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/settings/PeopleHousePointsContainer.h"
#include "people/household/HousePersonIdentityProvider.h"
#include "people/person/Person.h"
#include "people/person/PersonLiveActionController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

using platform::Preferences;

namespace {

house::House* CurrentHouse() {
    house::HousesContainer* houses = house::HousesContainer::Instance();
    return houses ? houses->CurrentHouse() : nullptr;
}

// nullptr when there is no houses container or no current house; callers then place people at this
// container's own transform.
house::PeopleHousePointsContainer* CurrentPoints() {
    house::House* house = CurrentHouse();
    return house ? house->PeopleHousePointsContainer() : nullptr;
}

void StopLiveAction(Person& person) {
    if (auto* live = person.GetPersonController<PersonLiveActionController>()) live->StopCurrentLiveAction();
}

void StartHouseLife(Person& person) {
    if (auto* live = person.GetPersonController<PersonLiveActionController>()) live->SimulateHouseActions();
}

}  // namespace

// Only the published container withdraws itself, so destroying an older one after a newer was
// constructed leaves the newer in place.
HousePeopleContainer::~HousePeopleContainer() {
    if (instance_ == this) instance_ = nullptr;
}

void HousePeopleContainer::Construct(std::shared_ptr<HousePersonIdentityProvider> identityProvider) {
    identityProvider_ = std::move(identityProvider);
    instance_ = this;
}

// Forgets the entries without destroying anyone. Both lists go together: an index left in
// freeSlots_ would point past the end of the emptied slots_.
void HousePeopleContainer::ClearMap() {
    slots_.clear();
    freeSlots_.clear();
}

// The used flag has to be tested as well, since an emptied slot goes back to id 0 and would
// otherwise match that id. The pointer holds only until slots_ next changes.
const HousePeopleContainer::Slot* HousePeopleContainer::FindSlot(int personId) const {
    for (const Slot& slot : slots_) {
        if (slot.used && slot.id == personId) return &slot;
    }
    return nullptr;
}

void HousePeopleContainer::LoadAllPeople() {
    ClearMap();
    std::vector<int> ids;
    const std::string text = Preferences::Current().GetString(kSaveKey);
    if (!text.empty() && !platform::TryParse(text, ids, nullptr, kSaveKey)) {
        platform::Log::Error("HousePeopleContainer: the saved household is not a list of ids: " + text);
        // Dropping whatever was read leads into the rebuild below.
        ids.clear();
    }
    AllPeopleDataContainer* people = AllPeopleDataContainer::Instance();
    // A stored household that names nobody the person store knows (unreadable, or ids without people)
    // would leave a house where nothing can be played: everyone the store knows lives here instead.
    auto known = [people](int id) { return people && people->HasPersonId(id); };
    // none_of is true for an empty list, so a household with no ids stored is rebuilt too. One
    // known id is enough to keep the list: of 4 and 9 with only 9 known, 9 is spawned and 4 is
    // logged and skipped.
    if (people && std::none_of(ids.begin(), ids.end(), known) && !people->GetAllPeopleIds().empty()) {
        ids = people->GetAllPeopleIds();
        platform::Log::Warning("HousePeopleContainer: the saved household names nobody known; it is now " +
                               platform::Dump(ids));
        hasChangesToSave_ = true;
    }
    if (!ids.empty()) {
        std::vector<platform::Transform*> points;
        if (house::PeopleHousePointsContainer* container = CurrentPoints())
            points = container->PeopleSpawnPoints;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const int id = ids[i];
            if (!known(id)) {
                platform::Log::Error(platform::Format("unknown id: {0}", id));
                continue;
            }
            if (FindSlot(id)) continue;  // a repeated id spawns once
            // Points are reused in turn: with 3 points the fourth id (index 3) stands at point 0
            // again. The index counts skipped ids as well, so an unknown id leaves its point
            // unused for that round.
            platform::Transform* point = points.empty() ? nullptr : points[i % points.size()];
            // Without spawn points the household stands at the container.
            platform::Transform& at = point ? *point : transform();
            AddPerson(id, at.position(), at.rotation(), true);
        }
    }
    // Raised even when nobody was spawned. Listeners get this one event for the whole load and no
    // add event for each person.
    onLoadPeople_.Invoke();
}

// Shared by loading and adding; it neither marks a change nor raises an event, which is left to
// the caller. Returns nullptr, with the table untouched, when the template yields no Person.
Person* HousePeopleContainer::AddPerson(int personId, platform::Vector3 position,
                                        platform::Quaternion rotation, bool refreshModelOnSpawn) {
    platform::GameObject* object =
        platform::TemplateRegistry::Global().Instantiate(personPrefab, position, rotation);
    Person* person = object ? object->GetComponent<Person>() : nullptr;
    if (!person) {
        if (object) platform::GameObject::Destroy(object);
        platform::Log::Error("HousePeopleContainer: template '" + personPrefab + "' has no Person");
        return nullptr;
    }
    Slot slot{personId, platform::WeakRef<Person>(person), true};
    // The gap freed last is filled first: after slots 1 and then 3 were emptied, the next person
    // goes to 3 and the one after to 1. Slot order is therefore not always order of arrival.
    if (!freeSlots_.empty()) {
        slots_[freeSlots_.back()] = slot;
        freeSlots_.pop_back();
    } else {
        slots_.push_back(slot);
    }
    // The slot is already filled here, so a lookup by id or by person made during initialization
    // finds this one. House life starts last, once the person has its id and identity provider.
    person->Initialize(personId, refreshModelOnSpawn);
    person->SetIdentityProvider(identityProvider_.get());
    if (CurrentHouse()) StartHouseLife(*person);
    return person;
}

// An id already in the house is ignored. The change is marked before the event, so a listener that
// saves writes the new member too.
void HousePeopleContainer::AddHousePerson(int personId, bool refreshModelOnSpawn) {
    if (FindSlot(personId)) return;
    house::PeopleHousePointsContainer* points = CurrentPoints();
    platform::Transform* point = points ? points->NewPersonSpawnPoint : nullptr;
    platform::Transform& at = point ? *point : transform();
    Person* person = AddPerson(personId, at.position(), at.rotation(), refreshModelOnSpawn);
    if (!person) return;
    hasChangesToSave_ = true;
    onAddPersonToHouse_.Invoke(person);
}

// The order matters: the live action stops first, then the listeners run while the slot is still
// filled and the person can be looked up by id, and only afterwards are the outfit, the slot and
// the object dropped. Listeners receive nullptr when the person object is already gone.
void HousePeopleContainer::RemoveHousePerson(int personId) {
    const Slot* found = FindSlot(personId);
    if (!found) return;
    Person* person = found->person.Get();
    removedPerson_ = person;
    if (person) StopLiveAction(*person);
    onRemovePersonFromHouse_.Invoke(person);
    removedPerson_ = nullptr;
    // The outfit leaves with the person (kept while a rent visit is shown).
    if (PeopleCurrentClothContainer* clothes = WornClothes::Store()) clothes->RemovePersonCloth(personId);
    // The handlers may have changed the map; find the entry again.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].used && slots_[i].id == personId) {
            slots_[i] = Slot{};
            freeSlots_.push_back(i);
            break;
        }
    }
    if (person && !person->gameObject().IsDestroyed()) platform::GameObject::Destroy(&person->gameObject());
    hasChangesToSave_ = true;
}

// Clears the scene only: no removal events are raised, outfits stay in their store, and the
// household is not marked as changed.
void HousePeopleContainer::DeleteAllPeople() {
    for (const Slot& slot : slots_) {
        Person* person = slot.used ? slot.person.Get() : nullptr;
        if (!person || person->gameObject().IsDestroyed()) continue;
        StopLiveAction(*person);
        platform::GameObject::Destroy(&person->gameObject());
    }
    ClearMap();
}

void HousePeopleContainer::Save() {
    // A rent visit shows tenants, not the household.
    if (!hasChangesToSave_ || core::IRentVisit::IsActive()) return;
    hasChangesToSave_ = false;
    Preferences::Current().SetString(kSaveKey, platform::Dump(GetAllHousePeopleIds()));
}

void HousePeopleContainer::SetupLose() {
    DeleteAllPeople();
    Preferences::Current().DeleteKey(kSaveKey);
    ClearMap();
}

bool HousePeopleContainer::IsPersonInHouse(int personId) const {
    return FindSlot(personId) != nullptr;
}

Person* HousePeopleContainer::GetPerson(int personId) const {
    const Slot* slot = FindSlot(personId);
    return slot ? slot->person.Get() : nullptr;
}

// The result tells whether the id has a slot; person can still be nullptr on true, when its object
// no longer exists.
bool HousePeopleContainer::TryGetPerson(int personId, Person*& person) const {
    const Slot* slot = FindSlot(personId);
    person = slot ? slot->person.Get() : nullptr;
    return slot != nullptr;
}

// Has one entry for each filled slot, in the same order as GetAllHousePeopleIds. An entry is
// nullptr when its person no longer exists, so check before use.
std::vector<Person*> HousePeopleContainer::GetAllHousePeople() const {
    std::vector<Person*> people;
    for (const Slot& slot : slots_) {
        if (slot.used) people.push_back(slot.person.Get());
    }
    return people;
}

std::vector<int> HousePeopleContainer::GetAllHousePeopleIds() const {
    std::vector<int> ids;
    for (const Slot& slot : slots_) {
        if (slot.used) ids.push_back(slot.id);
    }
    return ids;
}

// Matches by address, not by any id the person carries; -1 means it has no slot here.
int HousePeopleContainer::GetPersonId(const Person& person) const {
    for (const Slot& slot : slots_) {
        if (slot.used && slot.person.Get() == &person) return slot.id;
    }
    return -1;
}

void HousePeopleContainer::DebugHousePeople() const {
    platform::Log::Info("People in house");
    for (int id : GetAllHousePeopleIds()) platform::Log::Info("id: " + std::to_string(id));
}

}  // namespace hw::people
