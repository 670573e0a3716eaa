/*
 * Looks up the gender in the store and forwards to the overload that dresses and saves.
 */
#include "people/clothes/WornClothes.h"

namespace hw::people {

void WornClothes::DressInRandomOutfitAndSave(int personId, PersonModel& model, const Person&) {
    if (store_) DressInRandomOutfitAndSave(personId, model, store_->GenderOf(personId));
}

}  // namespace hw::people
