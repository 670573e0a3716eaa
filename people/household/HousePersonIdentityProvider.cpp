/*
 * Answers a spawned person's questions in two steps: the household's slot table turns the person
 * into an id, and the id then selects a main record or a saved outfit. The household is looked up
 * anew on each call, so answers follow whichever container is published at that moment. A person
 * without an id gets the fallback of each method, and the clothing calls do nothing for it.
 */
#include "people/household/HousePersonIdentityProvider.h"

#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/WornClothes.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/PersonAgeInfoContainer.h"
#include "people/records/AllPeopleDataContainer.h"

namespace hw::people {

namespace {

// Gives nullptr as soon as any link is missing: the store, the id, its container, the data bundle
// or the main record. Callers need a single check.
std::shared_ptr<PersonMainData> MainRecord(AllPeopleDataContainer* people, int id) {
    if (!people || !people->HasPersonId(id)) return nullptr;
    auto container = people->GetPersonDataContainer(id);
    return container && container->AllPersonData() ? container->AllPersonData()->personMainData : nullptr;
}

}  // namespace

HousePersonIdentityProvider::HousePersonIdentityProvider(std::shared_ptr<AllPeopleDataContainer> people,
                                                         std::shared_ptr<PeopleCurrentClothContainer> clothes)
    : people_(std::move(people)), clothes_(std::move(clothes)) {
    // Reads the member because the parameter has been moved from. The static store shares
    // ownership, so the clothes outlive this provider until another store is set.
    WornClothes::SetStore(clothes_);
}

std::optional<int> HousePersonIdentityProvider::GetPersonId(const Person& person) {
    HousePeopleContainer* household = HousePeopleContainer::Instance();
    const int id = household ? household->GetPersonId(person) : -1;
    return id == -1 ? std::nullopt : std::optional<int>(id);
}

// Male is the fallback without an id or a main record, and SetupNewClothAndSave dresses by that
// answer too.
GenderType HousePersonIdentityProvider::GetGenderType(const Person& person) {
    const std::optional<int> id = GetPersonId(person);
    auto main = id ? MainRecord(people_.get(), *id) : nullptr;
    return main ? main->genderType : GenderType::Male;
}

const PersonAgeInfo* HousePersonIdentityProvider::GetPersonAgeInfo(const Person& person) {
    const std::optional<int> id = GetPersonId(person);
    auto main = id ? MainRecord(people_.get(), *id) : nullptr;
    return main ? PersonAgeInfoContainer::Instance().GetAgeDataInfo(main->age, main->genderType) : nullptr;
}

// No override for household members: their model follows the age group.
std::optional<std::pair<std::string, int>> HousePersonIdentityProvider::GetModelPrefabAndSkin(const Person&) {
    return std::nullopt;
}

// False without an id, but true for a known id when no clothes store is set, as WornClothes then
// counts everyone as saved.
bool HousePersonIdentityProvider::HasSavedClothData(const Person& person) {
    const std::optional<int> id = GetPersonId(person);
    return id && WornClothes::HasSaveData(*id);
}

void HousePersonIdentityProvider::SetupNewClothAndSave(const Person& person, PersonModel& model) {
    const std::optional<int> id = GetPersonId(person);
    if (!id) return;
    WornClothes::DressInRandomOutfitAndSave(*id, model, GetGenderType(person));
}

bool HousePersonIdentityProvider::ShouldApplyCloth(const Person& person) {
    const std::optional<int> id = GetPersonId(person);
    HousePeopleContainer* household = HousePeopleContainer::Instance();
    return id && household && household->IsPersonInHouse(*id);
}

void HousePersonIdentityProvider::ApplyClothToModel(const Person& person, PersonModel& model) {
    const std::optional<int> id = GetPersonId(person);
    if (id) WornClothes::DressFromSaved(*id, model);
}

}  // namespace hw::people
