/*
 * Takes clothes off a person before an action and puts them back after it. Both calls reach the
 * cloth controller through the person's current model and do nothing when any link of that chain
 * is absent.
 */
#include "people/person/PreparePersonClothesToAction.h"

#include "people/clothes/PersonClothController.h"
#include "people/person/Person.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "platform/engine/GameObject.h"

namespace hw::people {

namespace {

PersonClothController* ClothesOf(Person* person) {
    // An inactive person is treated like a missing one, so neither hiding nor showing touches
    // their clothes.
    if (!person || !person->gameObject().activeInHierarchy()) return nullptr;
    auto* models = person->GetPersonController<PersonModelController>();
    PersonModel* model = models ? models->Model() : nullptr;
    return model ? model->ClothController() : nullptr;
}

}  // namespace

const std::vector<ClothSlotType>& PreparePersonClothesToAction::SlotsToHide() {
    // The list is built on first use, so later changes to the two flags have no effect. A separate
    // flag marks it as built because an empty list is a valid result when neither option is set.
    if (!cacheBuilt_) {
        // Hiding all clothes wins when both flags are set.
        if (isHidingAllClothes) {
            // Counting through the values relies on the slot enum running from 0 to
            // kLastClothSlotType without gaps.
            for (int value = 0; value <= static_cast<int>(kLastClothSlotType); ++value) {
                if (static_cast<ClothSlotType>(value) != ClothSlotType::Hair)
                    slotsToHideCache_.push_back(static_cast<ClothSlotType>(value));
            }
        } else if (isHidingOnlyPants) {
            slotsToHideCache_.push_back(ClothSlotType::Pants);
        }
        cacheBuilt_ = true;
    }
    return slotsToHideCache_;
}

void PreparePersonClothesToAction::PrepareToAction(Person* person) {
    if (PersonClothController* clothes = ClothesOf(person)) clothes->HideActiveClothing(SlotsToHide());
}

void PreparePersonClothesToAction::PrepareAfterAction(Person* person) {
    if (PersonClothController* clothes = ClothesOf(person)) clothes->ShowActiveClothing();
}

}  // namespace hw::people
