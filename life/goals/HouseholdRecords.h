#pragma once

#include "core/model/RelationshipType.h"
#include "core/model/WorkType.h"

namespace hw::people {
class AllPeopleDataContainer;
struct AllPersonData;
}  // namespace hw::people

namespace hw::life {

// What the goals read of a person's saved records; a record the person lacks reads as its default.
class HouseholdRecords {
  public:
    // Null for an id the person store does not know.
    static const people::AllPersonData* Find(const people::AllPeopleDataContainer& people, int personId);
    static core::RelationshipType Relationship(const people::AllPersonData& person);
    static core::WorkType Work(const people::AllPersonData& person);
    static int Age(const people::AllPersonData& person);
    static bool HasChild(const people::AllPersonData& person);
};

}  // namespace hw::life
