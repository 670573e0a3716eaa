#pragma once

namespace hw::people {

class AllPeopleDataContainer;
class HousePeopleContainer;
class Person;

// Who goes to the farm: the person the player controls, or a random adult of the household when that
// person is a child (younger than 18, whatever the age groups say); -1 for nobody.
class FarmPersonChoice {
  public:
    static constexpr int AdultMinAge = 18;

    FarmPersonChoice(const HousePeopleContainer* household, const AllPeopleDataContainer* people)
        : household_(household), people_(people) {}

    int ResolvePersonIdForFarm(const Person* activePerson) const;
    // False for a person the store does not have (or has no main record of).
    bool IsChild(int personId) const;
    // One of the household's non-children, drawn uniformly; -1 when there is none.
    int TryGetRandomNonChildPersonId() const;
    // Resolves the person and stores the choice for the farm.
    void SaveChoice(const Person* activePerson) const;

  private:
    const HousePeopleContainer* household_;
    const AllPeopleDataContainer* people_;
};

}  // namespace hw::people
