#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "core/audio/SoundsManager.h"
#include "core/effects/EffectType.h"
#include "events/graph/PeopleActionsStateInGraph.h"
#include "people/records/AllPersonData.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {
class PoolObject;
}

namespace hw::events {

// The people one run of a scripted event speaks of, by role, and the run's own state. Every node of the
// run reads and writes person data through it; at the end its household members (and people nodes asked
// to keep) are written back to the person store.
class GraphActivePeopleContainer {
  public:
    enum class PersonType : std::int32_t {
        ActivePerson = 0,
        Partner = 1,
        Mom = 2,
        Dad = 3,
        Child1 = 4,
        Child2 = 5,
        Child3 = 6,
        GeneratedPerson1 = 7,
        GeneratedPerson2 = 8,
        GeneratedPerson3 = 9,
        GeneratedPerson4 = 10,
        GeneratedPerson5 = 11,
        GeneratedPerson6 = 12,
    };

    struct ActivePersonData {
        int id = -1;  // -1: a generated person without an id yet
        bool isGenerated = false;
        std::shared_ptr<people::AllPersonData> allPersonData;
    };

    struct GraphData {
        int nodeCounter = 0;  // dialogue and monologue nodes shown so far in this run
    };

    // Fresh role map, save list, paused-people state and graph data.
    void Initialize();
    void Dispose();

    // Binds a role; a role already bound keeps its person (logged).
    void AddPerson(PersonType type, int id, std::shared_ptr<people::AllPersonData> data, bool isGenerated);
    // -1 when the role is not bound.
    int GetPersonId(PersonType type) const;
    // Null when the run has not bound the role.
    std::shared_ptr<people::AllPersonData> GetPersonData(PersonType type) const;
    // False for an unbound role.
    bool IsGenerated(PersonType type) const;
    bool HasPerson(PersonType type) const { return peopleTypesToDatas_.count(type) != 0; }
    // Gives a bound (usually generated) role its real id and marks it a household member, so it is saved.
    void SetPersonIdFromContainer(PersonType type, int newId);
    void DeletePerson(PersonType type);
    // Keeps a person bound to no role for the end-of-run save; an id already listed keeps its first entry.
    void AddPersonToSave(int personId, std::shared_ptr<people::AllPersonData> data);

    void UpdateNodeCounter() { ++graphData_.nodeCounter; }
    GraphData& ActiveGraphData() { return graphData_; }
    const GraphData& ActiveGraphData() const { return graphData_; }
    events::PeopleActionsStateInGraph& PeopleActionsStateInGraph() { return peopleActionsState_; }

    // Writes every bound household member (role order), then the save list (list order), to the store.
    void SaveAllNonGeneratedData() const;
    void UnpauseAllPeople() { peopleActionsState_.UnpauseAll(); }

    // The run's one event sound: holding a new one stops the last.
    void HoldEventSound(core::SoundsManager::SourceRef source);
    // Stops the held sound at once; true when one was held.
    bool StopEventSound();
    // The run's effects that play until a node ends them, one per kind: holding a new one ends the last.
    void HoldEffect(core::EffectType type, core::PoolObject* effect);
    // Ends the held effect of the kind (hands it back to its pool); true when one was held.
    bool RemoveEffect(core::EffectType type);

  private:
    std::map<PersonType, ActivePersonData> peopleTypesToDatas_;
    std::vector<ActivePersonData> peopleDataToSave_;
    events::PeopleActionsStateInGraph peopleActionsState_;
    GraphData graphData_;
    core::SoundsManager::SourceRef eventSound_;
    std::map<core::EffectType, platform::WeakRef<core::PoolObject>> typesToEffects_;
};

// The role's name as written above; "" for a number that names no role.
std::string_view EnumName(GraphActivePeopleContainer::PersonType value);

}  // namespace hw::events
