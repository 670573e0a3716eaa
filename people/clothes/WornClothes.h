#pragma once

#include <memory>

#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/types/GenderType.h"

namespace hw::people {

class Person;
class PersonModel;

// The person controllers' way to the worn-clothes store, a global service they are not injected with.
// Without a store (a person outside the game's composition) nothing is dressed and every id counts as
// saved, so no random outfit is drawn for it.
class WornClothes {
  public:
    static void SetStore(std::shared_ptr<PeopleCurrentClothContainer> store) { store_ = std::move(store); }
    static PeopleCurrentClothContainer* Store() { return store_.get(); }

    static bool HasSaveData(int personId) { return !store_ || store_->HasSaveData(personId); }

    // A random outfit of every group, with a skin colour, saved for the id.
    static void DressInRandomOutfitAndSave(int personId, PersonModel& model, GenderType genderType) {
        if (!store_) return;
        store_->SetupModelInRandCloth(model, genderType, -1, true, true);
        store_->SavePersonCloth(personId, model);
    }
    // The same for a household member whose gender is in the person store.
    static void DressInRandomOutfitAndSave(int personId, PersonModel& model, const Person& person);

    static void DressFromSaved(int personId, PersonModel& model) {
        if (store_) store_->SetupModelInCloth(personId, model);
    }

  private:
    static inline std::shared_ptr<PeopleCurrentClothContainer> store_;
};

}  // namespace hw::people
