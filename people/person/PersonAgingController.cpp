/*
 * Works out which age group a person belongs to, sets the matching model and hands the group to
 * the animation and movement controllers. An identity provider that supplies a model takes
 * precedence; otherwise the person's record decides. Person::Initialize() runs the first pass, and
 * TryRefreshAgeModel() repeats the record path when it is called later.
 */
#include "people/person/PersonAgingController.h"

#include "people/household/IPersonIdentityProvider.h"
#include "people/household/PersonAgeInfoContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/records/AllPeopleDataContainer.h"

namespace hw::people {

void PersonAgingController::Initialize(Person& person, int id) {
    BasePersonController::Initialize(person, id);
    if (IPersonIdentityProvider* provider = person.GetIdentityProvider()) {
        if (auto modelAndSkin = provider->GetModelPrefabAndSkin(person)) {
            // Without a record TryRefreshAgeModel() returns at once, so the provider's model is
            // not replaced by one chosen from the records.
            personDataContainer_.reset();
            const PersonAgeInfo* ageInfo = provider->GetPersonAgeInfo(person);
            if (!ageInfo) return;
            currentAgeInfo_ = ageInfo;
            if (auto* model = person.GetPersonController<PersonModelController>()) {
                model->SetModel(modelAndSkin->first, modelAndSkin->second);
            }
            ShareAgeInfo(ageInfo);
            return;
        }
    }
    AllPeopleDataContainer* people = AllPeopleDataContainer::Instance();
    if (!people || !people->HasPersonId(id)) return;
    personDataContainer_ = people->GetPersonDataContainer(id);
    if (refreshModelOnSpawn_) {
        TryRefreshAgeModel();
        return;
    }
    // The model is left alone here, but the animation and movement controllers still need the
    // group. currentAgeInfo_ keeps its value.
    ShareAgeInfo(GetPersonAgeInfo());
}

const PersonAgeInfo* PersonAgingController::GetPersonAgeInfo() const {
    if (person_) {
        if (IPersonIdentityProvider* provider = person_->GetIdentityProvider()) {
            if (const PersonAgeInfo* ageInfo = provider->GetPersonAgeInfo(*person_)) return ageInfo;
        }
    }
    if (!personDataContainer_ || !personDataContainer_->AllPersonData()) return nullptr;
    const auto& main = personDataContainer_->AllPersonData()->personMainData;
    if (!main) return nullptr;
    return PersonAgeInfoContainer::Instance().GetAgeDataInfo(main->age, main->genderType);
}

void PersonAgingController::TryRefreshAgeModel() {
    if (!personDataContainer_) return;
    const PersonAgeInfo* ageInfo = GetPersonAgeInfo();
    // Groups are compared by address, so growing older within one group leaves the model as it is.
    if (!ageInfo || ageInfo == currentAgeInfo_) return;
    currentAgeInfo_ = ageInfo;
    const auto& main = personDataContainer_->AllPersonData()->personMainData;
    // The main data can be missing when the provider supplied the group; index 0 then serves for
    // both model and skin.
    const int modelIndex = main ? main->modelIndex : 0;
    const int skinIndex = main ? main->skinIndex : 0;
    if (auto* model = person_->GetPersonController<PersonModelController>()) {
        model->SetModel(ageInfo->GetModelPrefab(modelIndex), skinIndex);
    }
    ShareAgeInfo(ageInfo);
}

// Either controller may be absent. A null group is passed on too, after which
// PersonAnimationController finds no entry for any type.
void PersonAgingController::ShareAgeInfo(const PersonAgeInfo* ageInfo) {
    if (!person_) return;
    if (auto* animation = person_->GetPersonController<PersonAnimationController>())
        animation->SetAgeInfo(ageInfo);
    if (auto* movement = person_->GetPersonController<PersonMovementController>())
        movement->SetAgeDataInfo(ageInfo);
}

}  // namespace hw::people
