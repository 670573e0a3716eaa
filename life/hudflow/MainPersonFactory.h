#pragma once

namespace hw::people {
class AllPeopleDataContainer;
}

namespace hw::life {

// The first person of a family, built from the main person setup: added to the person store (which
// gives the id) and its records saved. Answers the new id.
int CreateMainPerson(people::AllPeopleDataContainer& store);

// A new family's first person as a new game makes it: created, added to the house, and both id lists
// written (no scripted event follows yet whose end would write them). Answers the new id.
int CreateFirstPersonInHouse(people::AllPeopleDataContainer& store);

}  // namespace hw::life
