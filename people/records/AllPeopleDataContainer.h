#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "platform/runtime/Observable.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Subscription.h"

namespace hw::people {

// Every known person by id. Adding and removing people change memory only; Save writes the id list
// ("AllPersonDataIds") and deletes the records of the people removed since. Records are written by
// SavePersonData, except during a rent visit, whose changes are all dropped when it ends.
class AllPeopleDataContainer {
  public:
    static constexpr const char* kIdsKey = "AllPersonDataIds";

    AllPeopleDataContainer();
    ~AllPeopleDataContainer();
    AllPeopleDataContainer(const AllPeopleDataContainer&) = delete;
    AllPeopleDataContainer& operator=(const AllPeopleDataContainer&) = delete;

    static AllPeopleDataContainer* Instance() { return instance_; }

    // (Re)loads every listed person that has a main record, dropping what memory held. When the stored
    // list names nobody with a record, every person with a readable main record is loaded instead.
    void Setup();
    void Dispose();

    bool HasPersonId(int personId) const;
    // In slot order: the order people were added, a newcomer taking the place last freed by a removal.
    std::vector<int> GetAllPeopleIds() const;
    // Null (logged) for an id not in the store.
    std::shared_ptr<PersonDataContainer> GetPersonDataContainer(int personId) const;

    // The new person's id: one above the highest id present, 1 for the first. Writes nothing.
    int AddNewPerson(std::shared_ptr<AllPersonData> allPersonData);
    // Writes the person's records; skipped during a rent visit.
    void SavePersonData(int personId, std::shared_ptr<AllPersonData> allPersonData);
    // Drops the person from memory; its records are deleted by the next Save.
    void RemovePersonData(int personId);
    // Writes the id list and deletes removed people's records, when anything was added or removed; skipped
    // during a rent visit.
    void Save();
    // After a lose: deletes the records of every saved person and the saved list, and forgets everyone.
    void SetupLose();

    // Logs every person with its records.
    void DebugAll() const;

    platform::Observable<int> OnAddPerson() const { return onAddPerson_; }
    platform::Observable<int> OnRemovePerson() const { return onRemovePerson_; }
    // After a person's records were saved, and once when a person is added.
    platform::Observable<int> OnSavePersonData() const { return onSavePersonData_; }

  private:
    // A map entry; an empty container marks a slot freed by a removal.
    struct Slot {
        int id = 0;
        std::shared_ptr<PersonDataContainer> container;
        platform::Subscription onSave;
    };

    Slot* FindSlot(int personId);
    const Slot* FindSlot(int personId) const;
    Slot& AddSlot(int personId, std::shared_ptr<PersonDataContainer> container);
    void ListenToSave(Slot& slot);
    void ClearSlots();
    // Missing list: nullopt. A list that is not a JSON array of ids is logged and treated as missing.
    static std::optional<std::vector<int>> ReadSavedIds();
    // Every id with a readable main record in the store, ascending.
    static std::vector<int> StoredPeopleIds();

    static inline AllPeopleDataContainer* instance_ = nullptr;

    platform::Subject<int> onAddPerson_;
    platform::Subject<int> onRemovePerson_;
    platform::Subject<int> onSavePersonData_;
    std::vector<Slot> slots_;
    std::vector<std::size_t> freeSlots_;  // most recently freed last
    bool hasChangesToSave_ = false;
    std::vector<std::shared_ptr<PersonDataContainer>> removedPeopleDataContainers_;
};

}  // namespace hw::people
