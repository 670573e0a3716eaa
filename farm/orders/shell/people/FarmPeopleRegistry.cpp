/*
 * Keeps weak references in order of registration, so a destroyed person drops out of the results
 * without having to unregister.
 */
#include "farm/orders/shell/people/FarmPeopleRegistry.h"

#include <algorithm>

#include "people/person/Person.h"

namespace hw::farm {

std::vector<people::Person*> FarmPeopleRegistry::GetPeople() const {
    std::vector<people::Person*> alive;
    for (const auto& person : people_)
        if (people::Person* p = person.Get()) alive.push_back(p);
    return alive;
}

void FarmPeopleRegistry::Register(people::Person* person) {
    if (!person) return;
    // Registering twice keeps one entry and its place, so First does not change.
    if (std::any_of(people_.begin(), people_.end(), [person](const auto& p) { return p.Get() == person; }))
        return;
    people_.emplace_back(person);
}

void FarmPeopleRegistry::Unregister(people::Person* person) {
    // Also sweeps out entries whose person is gone, whoever was asked for.
    std::erase_if(people_, [person](const auto& p) { return !p.IsAlive() || p.Get() == person; });
}

people::Person* FarmPeopleRegistry::First() const {
    for (const auto& person : people_)
        if (people::Person* p = person.Get()) return p;
    return nullptr;
}

}  // namespace hw::farm
