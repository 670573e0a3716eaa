#pragma once

#include <vector>

#include "platform/engine/EngineEvent.h"

namespace hw::people {
class Person;
}

namespace hw::events {

// Whose turn it is to play the next event: the house people in a fixed order and the index of the
// current one. Only the index is saved; the order is rebuilt from the house each time it is set up.
class SelectPersonForCategory {
  public:
    static constexpr const char* kPersonIndexKey = "SelectPersonForCategoryIndex";

    SelectPersonForCategory() = default;
    ~SelectPersonForCategory();
    SelectPersonForCategory(const SelectPersonForCategory&) = delete;
    SelectPersonForCategory& operator=(const SelectPersonForCategory&) = delete;

    static SelectPersonForCategory* Instance() { return instance_; }

    void Construct();
    // Takes the people now in the house, in the house's order, and follows arrivals and departures.
    void Setup();
    // The same with the given ids, without following the house.
    void Setup(std::vector<int> housePeopleIds);
    void Dispose();

    bool HasAnyPersonId() const { return !peopleIds_.empty(); }
    // -1 for an empty house; an index past the list means the first person (in memory only).
    int GetCurrentPersonId();
    // The id after currentPersonId, the first after the last (and for an id not in the list).
    int GetNextPersonId(int currentPersonId) const;
    // After an event: the turn passes to the person after the one who played (the first one when that
    // person has left). Saved.
    void SetNextPerson(int currentPersonId);
    void SetupLose();

    // A person joining the house goes last; one leaving is taken out.
    void OnPersonAdded(int personId);
    void OnPersonRemoved(int personId);

    const std::vector<int>& PeopleIds() const { return peopleIds_; }
    static int PrefsPersonIndex();
    static void SetPrefsPersonIndex(int index);

  private:
    static inline SelectPersonForCategory* instance_ = nullptr;

    std::vector<int> peopleIds_;
    int currentPersonIndex_ = 0;
    platform::EngineEvent<people::Person*>::Id addListener_ = 0;
    platform::EngineEvent<people::Person*>::Id removeListener_ = 0;
    bool listening_ = false;
};

}  // namespace hw::events
