/*
 * Keeps the turn order for events as a list of person ids and an index into it. Setup fills the
 * list and reads the saved index, GetCurrentPersonId answers whose turn it is, and SetNextPerson
 * moves the index on and saves it. In between, the house's add and remove events change the list
 * until Dispose ends the listening.
 */
#include "events/selection/SelectPersonForCategory.h"

#include <algorithm>

#include "people/household/HousePeopleContainer.h"
#include "people/person/Person.h"
#include "platform/runtime/Preferences.h"

namespace hw::events {

SelectPersonForCategory::~SelectPersonForCategory() {
    // The house's listeners capture this object, so they must come off before it is gone.
    Dispose();
    // A later Construct on another object may have taken over the pointer; it is then left alone.
    if (instance_ == this) instance_ = nullptr;
}

void SelectPersonForCategory::Construct() {
    instance_ = this;
}

int SelectPersonForCategory::PrefsPersonIndex() {
    return platform::Preferences::Current().GetInt(kPersonIndexKey, 0);
}

void SelectPersonForCategory::SetPrefsPersonIndex(int index) {
    platform::Preferences::Current().SetInt(kPersonIndexKey, index);
}

void SelectPersonForCategory::Setup() {
    people::HousePeopleContainer* house = people::HousePeopleContainer::Instance();
    // The overload calls Dispose first, so setting up again replaces the old listeners instead of
    // adding a second pair. Without a house the list is simply empty.
    Setup(house ? house->GetAllHousePeopleIds() : std::vector<int>{});
    if (house == nullptr) return;
    addListener_ = house->OnAddPersonToHouse().Add([this](people::Person* person) {
        people::HousePeopleContainer* h = people::HousePeopleContainer::Instance();
        if (person && h) OnPersonAdded(h->GetPersonId(*person));
    });
    removeListener_ = house->OnRemovePersonFromHouse().Add([this](people::Person* person) {
        people::HousePeopleContainer* h = people::HousePeopleContainer::Instance();
        if (person && h) OnPersonRemoved(h->GetPersonId(*person));
    });
    listening_ = true;
}

void SelectPersonForCategory::Setup(std::vector<int> housePeopleIds) {
    Dispose();
    peopleIds_ = std::move(housePeopleIds);
    currentPersonIndex_ = PrefsPersonIndex();
}

void SelectPersonForCategory::Dispose() {
    if (!listening_) return;
    listening_ = false;
    if (people::HousePeopleContainer* house = people::HousePeopleContainer::Instance()) {
        house->OnAddPersonToHouse().Remove(addListener_);
        house->OnRemovePersonFromHouse().Remove(removeListener_);
    }
}

void SelectPersonForCategory::OnPersonAdded(int personId) {
    if (personId >= 0) peopleIds_.push_back(personId);
}

void SelectPersonForCategory::OnPersonRemoved(int personId) {
    std::erase(peopleIds_, personId);
}

int SelectPersonForCategory::GetCurrentPersonId() {
    if (peopleIds_.empty()) return -1;
    // The saved index may come from a larger house: index 3 with two people left falls back to 0.
    if (currentPersonIndex_ < 0 || currentPersonIndex_ >= static_cast<int>(peopleIds_.size()))
        currentPersonIndex_ = 0;
    return peopleIds_[static_cast<std::size_t>(currentPersonIndex_)];
}

int SelectPersonForCategory::GetNextPersonId(int currentPersonId) const {
    if (peopleIds_.empty()) return -1;
    auto it = std::find(peopleIds_.begin(), peopleIds_.end(), currentPersonId);
    if (it == peopleIds_.end() || std::next(it) == peopleIds_.end()) return peopleIds_.front();
    return *std::next(it);
}

void SelectPersonForCategory::SetNextPerson(int currentPersonId) {
    auto it = std::find(peopleIds_.begin(), peopleIds_.end(), currentPersonId);
    if (it == peopleIds_.end()) {
        currentPersonIndex_ = 0;
    } else {
        const int position = static_cast<int>(it - peopleIds_.begin());
        // With ids 4, 7 and 9, playing 4 gives index 1, and playing 9 wraps to 0.
        currentPersonIndex_ = position + 1 >= static_cast<int>(peopleIds_.size()) ? 0 : position + 1;
    }
    SetPrefsPersonIndex(currentPersonIndex_);
}

void SelectPersonForCategory::SetupLose() {
    currentPersonIndex_ = 0;
    SetPrefsPersonIndex(0);
    // With the list empty, GetCurrentPersonId returns -1 until people are set up or added again.
    peopleIds_.clear();
}

}  // namespace hw::events
