#pragma once

#include <memory>

#include "people/household/IPersonIdentityProvider.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class IObjectResolver;
}

namespace hw::people {

class AllPeopleDataContainer;
class HousePeopleContainer;
class PeopleCurrentClothContainer;

// The household's identity provider: answers from the person store and the worn-clothes store by the id
// the household gives the person. Created before the household container, which it finds on first use.
class HousePersonIdentityProvider final : public IPersonIdentityProvider {
  public:
    using Inject =
        platform::Deps<platform::IObjectResolver, AllPeopleDataContainer, PeopleCurrentClothContainer>;
    HousePersonIdentityProvider(std::shared_ptr<platform::IObjectResolver> resolver,
                                std::shared_ptr<AllPeopleDataContainer> people,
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
    HousePeopleContainer* Household();

    std::shared_ptr<platform::IObjectResolver> resolver_;
    std::shared_ptr<AllPeopleDataContainer> people_;
    std::shared_ptr<PeopleCurrentClothContainer> clothes_;
    HousePeopleContainer* household_ = nullptr;
};

}  // namespace hw::people
