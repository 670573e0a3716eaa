#pragma once

#include <optional>
#include <string>
#include <utility>

#include "people/types/GenderType.h"

namespace hw::people {

class Person;
class PersonModel;
struct PersonAgeInfo;

// Where a spawned person gets its identity: the household answers from the person store, the farm from
// its own data.
class IPersonIdentityProvider {
  public:
    virtual ~IPersonIdentityProvider() = default;

    virtual std::optional<int> GetPersonId(const Person& person) = 0;
    virtual GenderType GetGenderType(const Person& person) = 0;
    virtual const PersonAgeInfo* GetPersonAgeInfo(const Person& person) = 0;
    // A model template key and skin index that replace the age-group model; nullopt to use the age group.
    virtual std::optional<std::pair<std::string, int>> GetModelPrefabAndSkin(const Person& person) = 0;
    virtual bool HasSavedClothData(const Person& person) = 0;
    virtual void SetupNewClothAndSave(const Person& person, PersonModel& model) = 0;
    virtual bool ShouldApplyCloth(const Person& person) = 0;
    virtual void ApplyClothToModel(const Person& person, PersonModel& model) = 0;
};

}  // namespace hw::people
