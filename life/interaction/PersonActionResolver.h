#pragma once

#include <cstdint>

namespace hw::people {
class BaseLiveAction;
class Person;
}  // namespace hw::people

namespace hw::life {

enum class PersonActionResolveStatus : std::int32_t {
    Success = 0,
    PersonBusy = 1,
    NotAvailable = 2,
};

struct PersonActionResolveResult {
    PersonActionResolveStatus Status = PersonActionResolveStatus::NotAvailable;
    people::Person* ResolvedPerson = nullptr;  // set for Success
};

// Who performs an action the player picked from an object's menu: the current person when they can, else
// the first other person of the house who can, else nobody (busy when the current person is, otherwise not
// available).
class PersonActionResolver {
  public:
    PersonActionResolveResult Resolve(const people::BaseLiveAction& action,
                                      people::Person* currentPerson) const;
    // Not busy, and the action is available to them as to the selected person.
    bool CanStartAction(const people::BaseLiveAction& action, const people::Person* person) const;
    people::Person* FindOtherPerson(const people::BaseLiveAction& action,
                                    const people::Person* exclude) const;
};

}  // namespace hw::life
