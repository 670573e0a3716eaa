#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace hw::people {
class BaseLiveAction;
class Person;
}  // namespace hw::people

namespace hw::life {

enum class PersonActionResolveStatus : std::int32_t { Success = 0, PersonBusy = 1, NotAvailable = 2 };

struct PersonActionResolveResult {
    PersonActionResolveStatus status = PersonActionResolveStatus::NotAvailable;
    people::Person* person = nullptr;  // who does it, on Success
};

// Who carries out an action the player chose from the menu: the menu's person when free and allowed,
// else the first other free person of the house who may.
class PersonActionResolver {
  public:
    using IsBusy = std::function<bool(const people::Person*)>;

    static PersonActionResolveResult Resolve(const people::BaseLiveAction& action, people::Person* menuPerson,
                                             const std::vector<people::Person*>& housePeople,
                                             const IsBusy& isBusy);
};

}  // namespace hw::life
