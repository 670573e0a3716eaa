#pragma once

#include <memory>

#include "people/household/IPersonIdentityProvider.h"

namespace hw::people {
class AllPeopleDataContainer;
class PeopleCurrentClothContainer;
}  // namespace hw::people

namespace hw::farm {

// Who the person spawned on the farm is: the household member saved for the farm, answered from the
// person store and the worn clothes; the template's own model is used.
class HouseholdMemberOnFarmIdentityProvider final : public people::IPersonIdentityProvider {
  public:
    HouseholdMemberOnFarmIdentityProvider(int personId,
                                          std::shared_ptr<people::AllPeopleDataContainer> people,
                                          std::shared_ptr<people::PeopleCurrentClothContainer> clothes);

    std::optional<int> GetPersonId(const people::Person& person) override;
    people::GenderType GetGenderType(const people::Person& person) override;
    const people::PersonAgeInfo* GetPersonAgeInfo(const people::Person& person) override;
    std::optional<std::pair<std::string, int>> GetModelPrefabAndSkin(const people::Person& person) override;
    bool HasSavedClothData(const people::Person& person) override;
    void SetupNewClothAndSave(const people::Person& person, people::PersonModel& model) override;
    bool ShouldApplyCloth(const people::Person& person) override;
    void ApplyClothToModel(const people::Person& person, people::PersonModel& model) override;

  private:
    int personId_;
    std::shared_ptr<people::AllPeopleDataContainer> people_;
    std::shared_ptr<people::PeopleCurrentClothContainer> clothes_;
};

}  // namespace hw::farm
