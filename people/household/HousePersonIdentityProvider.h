#pragma once

#include <memory>

#include "people/household/IPersonIdentityProvider.h"
#include "platform/runtime/Inject.h"

namespace hw::people {

class AllPeopleDataContainer;
class HousePeopleContainer;
class PeopleCurrentClothContainer;

// The household's identity provider: answers from the person store and the worn-clothes store by the id
// the household gives the person. Created before the household container of a house scene, which it
// finds through HousePeopleContainer::Instance when asked.
class HousePersonIdentityProvider final : public IPersonIdentityProvider {
  public:
    using Inject = platform::Deps<AllPeopleDataContainer, PeopleCurrentClothContainer>;
    HousePersonIdentityProvider(std::shared_ptr<AllPeopleDataContainer> people,
                                std::shared_ptr<PeopleCurrentClothContainer> clothes);

    std::optional<int> GetPersonId(const Person& person) override;
    GenderType GetGenderType(const Person& person) override;
    const PersonAgeInfo* GetPersonAgeInfo(const Person& person) override;
    std::optional<std::pair<std::string, int>> GetModelPrefabAndSkin(const Person& person) override;
    bool HasSavedClothData(const Person& person) override;
    void SetupNewClothAndSave(const Person& person, PersonModel& model) override;
    bool ShouldApplyCloth(const Person& person) override;
    void ApplyClothToModel(const Person& person, PersonModel& model) override;

  private:
    std::shared_ptr<AllPeopleDataContainer> people_;
    std::shared_ptr<PeopleCurrentClothContainer> clothes_;
};

}  // namespace hw::people
