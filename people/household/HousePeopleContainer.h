#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::people {

class HousePersonIdentityProvider;
class Person;

// The household of the loaded house: spawns a person for each member, keeps them by id in slot order and
// saves the id list ("HousePeopleContainer").
class HousePeopleContainer : public platform::Component {
  public:
    static constexpr const char* kSaveKey = "HousePeopleContainer";

    HousePeopleContainer() = default;
    ~HousePeopleContainer() override;

    static HousePeopleContainer* Instance() { return instance_; }

    // Authored: the template every member is instantiated from.
    std::string personPrefab = "Person";

    // The injection step: publishes Instance.
    void Construct(std::shared_ptr<HousePersonIdentityProvider> identityProvider);

    // Spawns the saved household. One that names nobody the person store knows (unreadable, or every id
    // unknown) is rebuilt from everyone the store knows, saved at the next Save.
    void LoadAllPeople();
    void AddHousePerson(int personId, bool refreshModelOnSpawn);
    // The id must be in the house; an unknown id is ignored.
    void RemoveHousePerson(int personId);
    void DeleteAllPeople();
    // Skipped during a rent visit.
    void Save();
    void SetupLose();

    bool IsPersonInHouse(int personId) const;
    // nullptr for an id not in the house.
    Person* GetPerson(int personId) const;
    bool TryGetPerson(int personId, Person*& person) const;
    std::vector<Person*> GetAllHousePeople() const;
    std::vector<int> GetAllHousePeopleIds() const;
    int GetPersonId(const Person& person) const;
    void DebugHousePeople() const;

    // Set only while OnRemovePersonFromHouse is raised.
    Person* RemovedPerson() const { return removedPerson_; }
    HousePersonIdentityProvider* IdentityProvider() const { return identityProvider_.get(); }

    platform::EngineEvent<>& OnLoadPeople() { return onLoadPeople_; }
    platform::EngineEvent<Person*>& OnAddPersonToHouse() { return onAddPersonToHouse_; }
    platform::EngineEvent<Person*>& OnRemovePersonFromHouse() { return onRemovePersonFromHouse_; }

  private:
    struct Slot {
        int id = 0;
        platform::WeakRef<Person> person;
        bool used = false;
    };

    Person* AddPerson(int personId, platform::Vector3 position, platform::Quaternion rotation,
                      bool refreshModelOnSpawn);
    void ClearMap();
    const Slot* FindSlot(int personId) const;

    static inline HousePeopleContainer* instance_ = nullptr;

    std::shared_ptr<HousePersonIdentityProvider> identityProvider_;
    platform::EngineEvent<> onLoadPeople_;
    platform::EngineEvent<Person*> onAddPersonToHouse_;
    platform::EngineEvent<Person*> onRemovePersonFromHouse_;
    Person* removedPerson_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<std::size_t> freeSlots_;  // most recently freed last
    bool hasChangesToSave_ = false;
};

}  // namespace hw::people
