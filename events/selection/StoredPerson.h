#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/model/WorkType.h"
#include "people/records/AllPersonData.h"

namespace hw::events {

// The records of a person of the store, with every record set, or null for an id the store does not hold.
std::shared_ptr<people::AllPersonData> StoredPerson(int personId);
// A job proper: not no work, nor looking for some.
inline bool IsJob(core::WorkType type) {
    return static_cast<int>(type) >= 2;
}
// The ids of every person of the store.
std::vector<int> StoredPeopleIds();
// Writes the person's records to the store.
void SaveStoredPerson(int personId, const std::shared_ptr<people::AllPersonData>& person);
// The narrative analytics event of a category's step in the current house.
void RecordNarrativeStep(std::string_view category, std::string_view step, int level);

}  // namespace hw::events
