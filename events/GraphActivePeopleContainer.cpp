/*
 * Holds what one event run shares between its nodes: people by role, a list of extra people to
 * save, a sound and the running effects. Person records are shared pointers, so a change made
 * through GetPersonData is what SaveAllNonGeneratedData later hands to the store. Initialize
 * empties the people and counters for a run; Dispose empties them again and ends the effects, so
 * saving has to come before it. Effects are held by weak reference and may disappear before the
 * run ends them.
 */
#include "events/GraphActivePeopleContainer.h"

#include <utility>

#include <algorithm>
#include <string>

#include "core/effects/PoolObject.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"

namespace hw::events {

void GraphActivePeopleContainer::Initialize() {
    peopleTypesToDatas_.clear();
    peopleDataToSave_.clear();
    peopleActionsState_ = events::PeopleActionsStateInGraph();
    graphData_ = GraphData();
}

// RemoveEffect erases its entry whatever it returns, so the loop ends even when an effect is
// already gone.
void GraphActivePeopleContainer::Dispose() {
    // An effect left playing until stopped goes with the run.
    while (!typesToEffects_.empty()) RemoveEffect(typesToEffects_.begin()->first);
    graphData_ = GraphData();
    peopleTypesToDatas_.clear();
    peopleDataToSave_.clear();
}

void GraphActivePeopleContainer::HoldEventSound(core::SoundsManager::SourceRef source) {
    // Without this the previous sound would play on with no handle left to stop it. An empty
    // source therefore just stops the held one.
    StopEventSound();
    eventSound_ = std::move(source);
}

bool GraphActivePeopleContainer::StopEventSound() {
    // The member is emptied before anything else, so a second call returns false. A sound that has
    // already finished also gives false.
    core::SoundsManager::SourceRef held = std::exchange(eventSound_, {});
    if (!held.IsAlive()) return false;
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) sounds->StopSound(held, false);
    return true;
}

void GraphActivePeopleContainer::HoldEffect(core::EffectType type, core::PoolObject* effect) {
    // Ends the old effect before its entry is overwritten. A null effect leaves the kind with
    // nothing held.
    RemoveEffect(type);
    if (effect) typesToEffects_[type] = platform::WeakRef<core::PoolObject>(effect);
}

bool GraphActivePeopleContainer::RemoveEffect(core::EffectType type) {
    auto it = typesToEffects_.find(type);
    if (it == typesToEffects_.end()) return false;
    core::PoolObject* effect = it->second.Get();
    typesToEffects_.erase(it);
    // An effect that was destroyed or is inactive is not handed to the pool again; the result is
    // false although an entry existed.
    if (!effect || !effect->gameObject().activeSelf()) return false;
    effect->ReturnToPool();
    return true;
}

// try_emplace leaves an existing entry untouched, so putting someone else in a bound role takes a
// DeletePerson first.
void GraphActivePeopleContainer::AddPerson(PersonType type, int id,
                                           std::shared_ptr<people::AllPersonData> data, bool isGenerated) {
    if (!peopleTypesToDatas_.try_emplace(type, ActivePersonData{id, isGenerated, std::move(data)}).second)
        platform::Log::Error("[Graph] The role " + std::string(EnumName(type)) +
                             " is bound twice in one run");
}

// A bound generated person can also have the id -1; HasPerson tells that case from an unbound
// role.
int GraphActivePeopleContainer::GetPersonId(PersonType type) const {
    auto it = peopleTypesToDatas_.find(type);
    return it == peopleTypesToDatas_.end() ? -1 : it->second.id;
}

std::shared_ptr<people::AllPersonData> GraphActivePeopleContainer::GetPersonData(PersonType type) const {
    auto it = peopleTypesToDatas_.find(type);
    return it == peopleTypesToDatas_.end() ? nullptr : it->second.allPersonData;
}

bool GraphActivePeopleContainer::IsGenerated(PersonType type) const {
    auto it = peopleTypesToDatas_.find(type);
    return it != peopleTypesToDatas_.end() && it->second.isGenerated;
}

// Only the id and the flag change; the record stays the same object. A generated person held with
// id -1 and given 42 is saved under 42 with all the changes the run made.
void GraphActivePeopleContainer::SetPersonIdFromContainer(PersonType type, int newId) {
    auto it = peopleTypesToDatas_.find(type);
    if (it == peopleTypesToDatas_.end()) return;
    it->second.id = newId;
    it->second.isGenerated = false;
}

// This also takes the person out of the end-of-run save, unless AddPersonToSave listed them as
// well.
void GraphActivePeopleContainer::DeletePerson(PersonType type) {
    peopleTypesToDatas_.erase(type);
}

void GraphActivePeopleContainer::AddPersonToSave(int personId, std::shared_ptr<people::AllPersonData> data) {
    // Only the save list is searched, not the roles, so a person can be in both.
    const bool listed = std::any_of(peopleDataToSave_.begin(), peopleDataToSave_.end(),
                                    [personId](const ActivePersonData& p) { return p.id == personId; });
    if (!listed) peopleDataToSave_.push_back({personId, false, std::move(data)});
}

// For an id found in both a role and the list, the list's record is handed over last. Entries
// without a record are skipped, and without a store nothing is written.
void GraphActivePeopleContainer::SaveAllNonGeneratedData() const {
    people::AllPeopleDataContainer* store = people::AllPeopleDataContainer::Instance();
    if (store == nullptr) return;
    for (const auto& [type, person] : peopleTypesToDatas_)
        if (!person.isGenerated && person.allPersonData)
            store->SavePersonData(person.id, person.allPersonData);
    for (const ActivePersonData& person : peopleDataToSave_)
        if (person.allPersonData) store->SavePersonData(person.id, person.allPersonData);
}

std::string_view EnumName(GraphActivePeopleContainer::PersonType value) {
    using T = GraphActivePeopleContainer::PersonType;
    // There is no default case, so compilers that check enum switches can warn about a role added
    // without a name. A number outside the enum falls through to the empty view.
    switch (value) {
        case T::ActivePerson:
            return "ActivePerson";
        case T::Partner:
            return "Partner";
        case T::Mom:
            return "Mom";
        case T::Dad:
            return "Dad";
        case T::Child1:
            return "Child1";
        case T::Child2:
            return "Child2";
        case T::Child3:
            return "Child3";
        case T::GeneratedPerson1:
            return "GeneratedPerson1";
        case T::GeneratedPerson2:
            return "GeneratedPerson2";
        case T::GeneratedPerson3:
            return "GeneratedPerson3";
        case T::GeneratedPerson4:
            return "GeneratedPerson4";
        case T::GeneratedPerson5:
            return "GeneratedPerson5";
        case T::GeneratedPerson6:
            return "GeneratedPerson6";
    }
    return {};
}

}  // namespace hw::events
