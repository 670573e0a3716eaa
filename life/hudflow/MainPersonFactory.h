#pragma once

namespace hw::people {
class AllPeopleDataContainer;
}

namespace hw::life {

// The first person of a family, built from the main person setup: added to the person store (which
// gives the id) and its records saved. Answers the new id.
int CreateMainPerson(people::AllPeopleDataContainer& store);

}  // namespace hw::life
