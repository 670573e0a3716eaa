#pragma once

#include <memory>

#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/types/GenderType.h"

namespace hw::people {

class Person;
class PersonModel;

// The person controllers' way to the worn-clothes store, which is a global service they are not injected
// with. Each call reaches the store's operation when the store offers it and does nothing (answering
// "saved") while it does not, so the clothes subsystem lands without touching the callers.
class WornClothes {
  public:
    static void SetStore(std::shared_ptr<PeopleCurrentClothContainer> store) { store_ = std::move(store); }
    static PeopleCurrentClothContainer* Store() { return store_.get(); }

    template <class C = PeopleCurrentClothContainer>
    static bool HasSaveData(int personId) {
        C* store = store_.get();
        if constexpr (requires(C & c) { c.HasSaveData(personId); }) {
            return store ? store->HasSaveData(personId) : true;
        } else {
            (void)store;
            return true;
        }
    }

    // A random outfit of the gender, saved for the id.
    template <class C = PeopleCurrentClothContainer>
    static void DressInRandomOutfitAndSave(int personId, PersonModel& model, GenderType genderType) {
        C* store = store_.get();
        if constexpr (requires(C & c) {
                          c.SetupModelInRandCloth(model, genderType, -1, true, true);
                          c.SavePersonCloth(personId, model);
                      }) {
            if (!store) return;
            store->SetupModelInRandCloth(model, genderType, -1, true, true);
            store->SavePersonCloth(personId, model);
        } else {
            (void)store;
            (void)personId;
            (void)model;
            (void)genderType;
        }
    }

    // The same for a household member whose gender is in the person store.
    static void DressInRandomOutfitAndSave(int personId, PersonModel& model, const Person&) {
        GenderType gender = GenderType::Male;
        if (AllPeopleDataContainer* people = AllPeopleDataContainer::Instance();
            people && people->HasPersonId(personId)) {
            auto container = people->GetPersonDataContainer(personId);
            if (container && container->AllPersonData() && container->AllPersonData()->personMainData) {
                gender = container->AllPersonData()->personMainData->genderType;
            }
        }
        DressInRandomOutfitAndSave<>(personId, model, gender);
    }

    template <class C = PeopleCurrentClothContainer>
    static void DressFromSaved(int personId, PersonModel& model) {
        C* store = store_.get();
        if constexpr (requires(C & c) { c.SetupModelInCloth(personId, model); }) {
            if (store) store->SetupModelInCloth(personId, model);
        } else {
            (void)store;
            (void)personId;
            (void)model;
        }
    }

  private:
    static inline std::shared_ptr<PeopleCurrentClothContainer> store_;
};

}  // namespace hw::people
