/*
 * Holds the people in a vector of slots, where a removal leaves a hole that the next newcomer
 * fills. Setup reads the id list from the preferences, gives each person a container and
 * subscribes to its save event, which is passed on through the store's own subject. Adding and
 * removing raise a change flag that Save consumes, and removed containers wait in a separate list
 * until then. Each search or listing has to skip slots with an empty container.
 */
#include "people/records/AllPeopleDataContainer.h"

#include <algorithm>
#include <utility>

#include "core/house/IRentVisit.h"
#include "people/records/PersonMainDataController.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"

namespace hw::people {

using platform::Format;
using platform::Log;
using platform::Preferences;

namespace {

bool IsRentVisitShown() {
    return core::IRentVisit::IsActive();
}

void LogUnknownId(int personId) {
    Log::Error(Format("[AllPeopleDataContainer] No person with id {0}", personId));
}

}  // namespace

AllPeopleDataContainer::AllPeopleDataContainer() {
    instance_ = this;
}

// Containers are shared and may outlive the store, while their save handlers capture this; the
// subscriptions must be cut before the object goes.
AllPeopleDataContainer::~AllPeopleDataContainer() {
    Dispose();
    if (instance_ == this) instance_ = nullptr;
}

// An empty text gives nullopt, as a missing key does, and is not logged. A parsed list is returned
// as it stands, repeats and ids without records included; Setup filters those.
std::optional<std::vector<int>> AllPeopleDataContainer::ReadSavedIds() {
    std::string text = Preferences::Current().GetString(kIdsKey);
    if (text.empty()) return std::nullopt;
    std::vector<int> ids;
    if (!platform::TryParse(text, ids, nullptr, kIdsKey)) {
        Log::Error(Format("[AllPeopleDataContainer] {0} is not a list of ids: {1}", kIdsKey, text));
        return std::nullopt;
    }
    return ids;
}

std::vector<int> AllPeopleDataContainer::StoredPeopleIds() {
    std::vector<int> ids;
    for (const platform::PreferenceEntry& entry : Preferences::Current().Entries()) {
        std::optional<int> id = PersonMainDataController::PersonIdOfKey(entry.key);
        if (id && PersonMainDataController::HasDataForPerson(*id)) ids.push_back(*id);
    }
    // Sorting makes the rebuilt family's order independent of the order in which the preferences
    // list their entries.
    std::sort(ids.begin(), ids.end());
    return ids;
}

void AllPeopleDataContainer::Setup() {
    // Memory is the store again: what was added or removed since the last save is forgotten with it.
    hasChangesToSave_ = false;
    removedPeopleDataContainers_.clear();
    ClearSlots();
    std::optional<std::vector<int>> ids = ReadSavedIds();
    if (ids) {
        for (int id : *ids) {
            if (FindSlot(id)) continue;  // a repeated id names the same person
            if (!PersonMainDataController::HasDataForPerson(id)) {
                Log::Error(Format("no data for id {0}", id));
                continue;
            }
            AddSlot(id, std::make_shared<PersonDataContainer>());
        }
    }
    // A stored list that names nobody who is stored (unreadable, of another type, or ids without records)
    // would leave a family whose records are all there unplayable: the family is rebuilt from those
    // records, and the next Save writes the list again. An empty text is a list of nobody.
    const Preferences& prefs = Preferences::Current();
    // The "?" fallback keeps a key that yields no text from passing for an empty text, so it still
    // leads to the rebuild.
    if (slots_.empty() && prefs.HasKey(kIdsKey) && !prefs.GetString(kIdsKey, "?").empty()) {
        for (int id : StoredPeopleIds()) AddSlot(id, std::make_shared<PersonDataContainer>());
        if (!slots_.empty()) {
            Log::Warning(Format("[AllPeopleDataContainer] {0} names nobody who is stored; the people are {1}",
                                kIdsKey, platform::Dump(GetAllPeopleIds())));
            // The flag is raised only when somebody was found; otherwise the stored list is left
            // as it is.
            hasChangesToSave_ = true;
        }
    }
    // All containers are initialized before the store subscribes to any of them.
    for (Slot& slot : slots_) {
        if (slot.container) slot.container->Initialize(slot.id);
    }
    for (Slot& slot : slots_) {
        if (slot.container) ListenToSave(slot);
    }
}

// Only the subscriptions end here; the slots stay, so people can still be looked up by id.
void AllPeopleDataContainer::Dispose() {
    for (Slot& slot : slots_) slot.onSave.Dispose();
}

bool AllPeopleDataContainer::HasPersonId(int personId) const {
    return FindSlot(personId) != nullptr;
}

std::vector<int> AllPeopleDataContainer::GetAllPeopleIds() const {
    std::vector<int> ids;
    ids.reserve(slots_.size());
    for (const Slot& slot : slots_) {
        if (slot.container) ids.push_back(slot.id);
    }
    return ids;
}

std::shared_ptr<PersonDataContainer> AllPeopleDataContainer::GetPersonDataContainer(int personId) const {
    const Slot* slot = FindSlot(personId);
    if (!slot) {
        LogUnknownId(personId);
        return nullptr;
    }
    return slot->container;
}

// Only ids present now count: 2 and 5 give 6, and an empty store gives 1. After the highest of 1,
// 2 and 3 is removed, the next newcomer is 3 again, a case Save has to allow for.
int AllPeopleDataContainer::AddNewPerson(std::shared_ptr<AllPersonData> allPersonData) {
    int newId = 1;
    for (const Slot& slot : slots_) {
        if (slot.container) newId = std::max(newId, slot.id + 1);
    }
    auto container = std::make_shared<PersonDataContainer>();
    container->Initialize(newId);
    container->SetPersonData(std::move(allPersonData));
    hasChangesToSave_ = true;
    Slot& slot = AddSlot(newId, std::move(container));
    onAddPerson_.OnNext(newId);
    ListenToSave(slot);
    onSavePersonData_.OnNext(newId);
    return newId;
}

// The container does the writing, and its save event comes back through the handler set in
// ListenToSave.
void AllPeopleDataContainer::SavePersonData(int personId, std::shared_ptr<AllPersonData> allPersonData) {
    if (IsRentVisitShown()) return;
    Slot* slot = FindSlot(personId);
    if (!slot) {
        LogUnknownId(personId);
        return;
    }
    // Held here: a save handler may remove the person.
    std::shared_ptr<PersonDataContainer> container = slot->container;
    container->SavePersonData(std::move(allPersonData));
}

void AllPeopleDataContainer::RemovePersonData(int personId) {
    Slot* slot = FindSlot(personId);
    if (!slot) {
        LogUnknownId(personId);
        return;
    }
    // The subscription is cut before the container is disposed, so nothing it publishes from then
    // on reaches the store's listeners.
    slot->onSave.Dispose();
    slot->container->Dispose();
    // The container is kept because Save needs it to delete the person's records.
    removedPeopleDataContainers_.push_back(std::move(slot->container));
    *slot = Slot{};
    // An index is stored instead of a pointer because slots_ may move its elements when it grows.
    freeSlots_.push_back(static_cast<std::size_t>(slot - slots_.data()));
    onRemovePerson_.OnNext(personId);
    hasChangesToSave_ = true;
}

void AllPeopleDataContainer::Save() {
    // A rent visit's tenants come and go in memory only.
    if (!hasChangesToSave_ || IsRentVisitShown()) return;
    hasChangesToSave_ = false;
    for (const std::shared_ptr<PersonDataContainer>& removed : removedPeopleDataContainers_) {
        // A newcomer may have been given the removed person's id; the keys are then the newcomer's.
        if (HasPersonId(removed->PersonId())) continue;
        // Deletion waits until here so that a removal that is never saved leaves the records in
        // the store, where the next Setup finds them.
        removed->DeleteAllData();
    }
    removedPeopleDataContainers_.clear();
    Preferences::Current().SetString(kIdsKey, platform::Dump(GetAllPeopleIds()));
}

// Works from the stored id list, not from the slots: a temporary container is bound to each id
// just to delete its records. No removal event is raised for the people forgotten.
void AllPeopleDataContainer::SetupLose() {
    if (std::optional<std::vector<int>> ids = ReadSavedIds()) {
        for (int id : *ids) {
            PersonDataContainer container;
            container.Initialize(id);
            container.DeleteAllData();
        }
    }
    ClearSlots();
    Preferences::Current().DeleteKey(kIdsKey);
}

void AllPeopleDataContainer::DebugAll() const {
    for (const Slot& slot : slots_) {
        if (!slot.container) continue;
        const std::shared_ptr<AllPersonData>& data = slot.container->AllPersonData();
        Log::Info(Format("id: {0}\n{1}", slot.id, data ? data->ToString() : std::string()));
    }
}

AllPeopleDataContainer::Slot* AllPeopleDataContainer::FindSlot(int personId) {
    for (Slot& slot : slots_) {
        // The container is tested first because a freed slot has id 0 and would otherwise match a
        // search for 0.
        if (slot.container && slot.id == personId) return &slot;
    }
    return nullptr;
}

// The cast only lets both overloads share one search, which changes nothing.
const AllPeopleDataContainer::Slot* AllPeopleDataContainer::FindSlot(int personId) const {
    return const_cast<AllPeopleDataContainer*>(this)->FindSlot(personId);
}

// The last freed slot is used first: after slots 0 and then 2 are freed, the next person goes into
// 2 and the one after into 0. The vector grows only when no hole is left.
AllPeopleDataContainer::Slot& AllPeopleDataContainer::AddSlot(
    int personId, std::shared_ptr<PersonDataContainer> container) {
    Slot* slot = nullptr;
    if (!freeSlots_.empty()) {
        slot = &slots_[freeSlots_.back()];
        freeSlots_.pop_back();
    } else {
        slot = &slots_.emplace_back();
    }
    slot->id = personId;
    slot->container = std::move(container);
    return *slot;
}

// The handler captures the store and not the slot, so it does not depend on where the slot lies in
// memory.
void AllPeopleDataContainer::ListenToSave(Slot& slot) {
    slot.onSave =
        slot.container->OnSave().Subscribe([this](int personId) { onSavePersonData_.OnNext(personId); });
}

void AllPeopleDataContainer::ClearSlots() {
    // Containers handed out before stay usable but no longer speak for the store.
    for (Slot& slot : slots_) slot.onSave.Dispose();
    slots_.clear();
    // The free list holds indices into slots_, so both must be emptied together.
    freeSlots_.clear();
}

}  // namespace hw::people
