/*
 * Answers a person's questions about identity from the household's stored data, for the one id
 * given at construction. The main record is looked up on each call, so a change in the store shows
 * in the next answer, and a missing record gives a default or null. Clothes go through WornClothes
 * under the same id; clothes_ only decides whether that happens, and without it nothing is read,
 * saved or put on.
 */
#include "farm/orders/shell/people/HouseholdMemberOnFarmIdentityProvider.h"

#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/WornClothes.h"
#include "people/household/PersonAgeInfoContainer.h"
#include "people/records/AllPeopleDataContainer.h"

namespace hw::farm {

namespace {

std::shared_ptr<people::PersonMainData> MainRecord(people::AllPeopleDataContainer* store, int id) {
    // Any missing link, from the store down to the person's data, ends in null, so callers have
    // one result to test.
    if (!store || !store->HasPersonId(id)) return nullptr;
    auto container = store->GetPersonDataContainer(id);
    return container && container->AllPersonData() ? container->AllPersonData()->personMainData : nullptr;
}

}  // namespace

HouseholdMemberOnFarmIdentityProvider::HouseholdMemberOnFarmIdentityProvider(
    int personId, std::shared_ptr<people::AllPeopleDataContainer> people,
    std::shared_ptr<people::PeopleCurrentClothContainer> clothes)
    : personId_(personId), people_(std::move(people)), clothes_(std::move(clothes)) {}

// The person passed in is ignored, so a provider shared by two people would give both the same id.
std::optional<int> HouseholdMemberOnFarmIdentityProvider::GetPersonId(const people::Person&) {
    return personId_;
}

people::GenderType HouseholdMemberOnFarmIdentityProvider::GetGenderType(const people::Person&) {
    auto main = MainRecord(people_.get(), personId_);
    return main ? main->genderType : people::GenderType::Male;
}

const people::PersonAgeInfo* HouseholdMemberOnFarmIdentityProvider::GetPersonAgeInfo(const people::Person&) {
    auto main = MainRecord(people_.get(), personId_);
    return main ? people::PersonAgeInfoContainer::Instance().GetAgeDataInfo(main->age, main->genderType)
                : nullptr;
}

std::optional<std::pair<std::string, int>> HouseholdMemberOnFarmIdentityProvider::GetModelPrefabAndSkin(
    const people::Person&) {
    return std::nullopt;
}

bool HouseholdMemberOnFarmIdentityProvider::HasSavedClothData(const people::Person&) {
    return clothes_ && people::WornClothes::HasSaveData(personId_);
}

void HouseholdMemberOnFarmIdentityProvider::SetupNewClothAndSave(const people::Person& person,
                                                                 people::PersonModel& model) {
    // The gender comes from GetGenderType, so an id without a record is dressed as Male.
    if (clothes_) people::WornClothes::DressInRandomOutfitAndSave(personId_, model, GetGenderType(person));
}

// True even without clothes_; ApplyClothToModel then leaves the model as it is.
bool HouseholdMemberOnFarmIdentityProvider::ShouldApplyCloth(const people::Person&) {
    return true;
}

void HouseholdMemberOnFarmIdentityProvider::ApplyClothToModel(const people::Person&,
                                                              people::PersonModel& model) {
    if (clothes_) people::WornClothes::DressFromSaved(personId_, model);
}

}  // namespace hw::farm
