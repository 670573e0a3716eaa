#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/PetType.h"
#include "platform/engine/WeakRef.h"

namespace hw::people {

class Pet;

// The household's pets: the owned kinds ("PetTypes", in the order they came, repeats allowed) and the
// animals spawned for them in the house scene.
class PetsController {
  public:
    static constexpr const char* kPetTypesKey = "PetTypes";

    // A kind and the template it spawns from.
    struct PetPrefab {
        core::PetType petType = core::PetType::None;
        std::string templateKey;
    };

    PetsController();
    ~PetsController();
    PetsController(const PetsController&) = delete;
    PetsController& operator=(const PetsController&) = delete;

    // Absent in tests that build no global container.
    static PetsController* Instance() { return s_instance; }

    // Authored: the pet templates (from content/people/pets.json when left empty at Setup).
    std::vector<PetPrefab> petPrefabs;
    // Clears the rewarded-video count of a placement; the lose reset clears the pets' counts with it.
    std::function<void(std::string_view placement)> resetVideoProgress;

    // Loads the owned kinds.
    void Setup();
    // One pet per owned entry, in list order, each at a random pet spot of the current house.
    void CreatePets();
    // Spawns one pet (at the house's pet start point when isFirstTime) and starts its roaming; nullptr
    // without a current house or a template of the kind.
    Pet* CreatePet(core::PetType petType, bool isFirstTime);
    // Owns one more of the kind (None and numbers that name no kind are refused) and spawns it; nothing
    // is written until Save.
    Pet* AddPet(core::PetType petType);
    // Writes "PetTypes" when the owned list changed since the last save.
    void Save();

    // The first spawned pet of the kind.
    bool TryGetPet(core::PetType petType, Pet*& pet) const;
    // Whether the kind is owned, spawned yet or not.
    bool HasPetType(core::PetType petType) const;
    const std::vector<core::PetType>& PetTypes() const { return petTypesForSave_; }
    std::vector<Pet*> GetPets() const;
    // Destroys every spawned pet (the house scene is left).
    void RemovePets();
    // After a lose: the kinds the trophy road hands out are given up, and their video counts reset.
    void SetupLose();

  private:
    void Load();
    const PetPrefab* FindPrefab(core::PetType petType) const;

    static inline PetsController* s_instance = nullptr;
    std::vector<platform::WeakRef<Pet>> pets_;
    std::vector<core::PetType> petTypesForSave_;
    bool hasChangesToSave_ = false;
};

}  // namespace hw::people
