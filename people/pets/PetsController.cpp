/*
 * Keeps two lists: the owned kinds, loaded from and written to the preferences, and weak
 * references to the animals spawned for them. Setup comes first, since it fills the templates and
 * loads the kinds that CreatePets then spawns. AddPet changes the owned list at once but leaves
 * the store alone until Save, while SetupLose starts from the stored list and writes it back
 * itself. Ownership does not depend on spawning, so a kind can be owned while no animal stands for
 * it.
 */
#include "people/pets/PetsController.h"

#include <algorithm>

#include "core/progression/TrophyRoadRewardItem.h"
#include "house/settings/PetHouseActionsContainer.h"
#include "house/settings/SettingsContainer.h"
#include "people/pets/Pet.h"
#include "people/pets/PetTemplates.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Json.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"

namespace hw::people {

namespace {

using core::PetType;
using F = core::TrophyRoadUnlockFeatureType;

// The kind a trophy-road feature hands out; None for other features.
PetType PetOfFeature(F feature) {
    switch (feature) {
        case F::UnlockDogPet:
            return PetType::Dog;
        case F::UnlockCatPet:
            return PetType::Cat;
        case F::UnlockDogPet2:
            return PetType::Dog2;
        case F::UnlockCatPet2:
            return PetType::Cat2;
        // None tells SetupLose that the reward is not a pet and is to be passed over.
        default:
            return PetType::None;
    }
}

}  // namespace

PetsController::PetsController() {
    s_instance = this;
}

// The pointer is cleared only while it still names this object, so a controller built later stays
// registered when an earlier one is destroyed.
PetsController::~PetsController() {
    if (s_instance == this) s_instance = nullptr;
}

void PetsController::Setup() {
    pets_.clear();
    // Authored templates replace the content file as a whole; the two are never merged.
    if (petPrefabs.empty())
        for (const PetTemplateData& data : PetTemplates::Catalogue())
            petPrefabs.push_back({data.petType, PetTemplates::TemplateKey(data.petType)});
    Load();
}

// Memory is replaced by what is stored, so kinds added since the last Save are dropped. A missing
// key or unreadable text leaves the owned list empty.
void PetsController::Load() {
    petTypesForSave_.clear();
    hasChangesToSave_ = false;
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kPetTypesKey)) return;
    std::vector<std::int32_t> numbers;
    if (!platform::TryParse(prefs.GetString(kPetTypesKey), numbers)) {
        platform::Log::Warning(std::string(kPetTypesKey) + " is not a list of pet kinds; no pet is spawned");
        return;
    }
    for (std::int32_t number : numbers) {
        const auto petType = static_cast<PetType>(number);
        // Numbers that name no kind are skipped without raising the change flag, so the stored
        // text keeps them until the list is next written.
        if (core::IsPetKind(petType)) petTypesForSave_.push_back(petType);
    }
}

const PetsController::PetPrefab* PetsController::FindPrefab(PetType petType) const {
    auto it = std::find_if(petPrefabs.begin(), petPrefabs.end(),
                           [petType](const PetPrefab& prefab) { return prefab.petType == petType; });
    return it == petPrefabs.end() ? nullptr : &*it;
}

void PetsController::CreatePets() {
    for (PetType petType : petTypesForSave_) CreatePet(petType, false);
}

Pet* PetsController::CreatePet(PetType petType, bool isFirstTime) {
    const PetPrefab* prefab = FindPrefab(petType);
    house::PetHouseActionsContainer* spots = Pet::HouseSpots();
    if (!prefab || !spots) return nullptr;
    // A null point is allowed: the pet is then spawned without a given position or rotation.
    platform::Transform* point = isFirstTime ? spots->PetInitPoint : spots->GetRandActionPoint();
    platform::GameObject* object =
        point ? platform::Instantiate(prefab->templateKey, point->position(), point->rotation())
              : platform::Instantiate(prefab->templateKey);
    Pet* pet = object ? object->GetComponent<Pet>() : nullptr;
    if (!pet) return nullptr;
    // The list does not keep the animal alive, which is why its readers test Get() before using an
    // entry.
    pets_.emplace_back(pet);
    pet->SimulateHouseActions();
    return pet;
}

// The kind is recorded before the spawn is tried. A nullptr result can therefore mean a refused
// kind, or an owned one that could not be spawned now and is left to a later CreatePets.
Pet* PetsController::AddPet(PetType petType) {
    if (!core::IsPetKind(petType)) return nullptr;
    petTypesForSave_.push_back(petType);
    hasChangesToSave_ = true;
    return CreatePet(petType, true);
}

void PetsController::Save() {
    if (!hasChangesToSave_) return;
    platform::Preferences::Current().SetString(kPetTypesKey, platform::Dump(petTypesForSave_));
    hasChangesToSave_ = false;
}

// Entries whose animal is gone are passed over, and pet is set to nullptr when none matches, so an
// old value never survives the call.
bool PetsController::TryGetPet(PetType petType, Pet*& pet) const {
    for (const platform::WeakRef<Pet>& spawned : pets_) {
        if (Pet* alive = spawned.Get(); alive && alive->PetType == petType) {
            pet = alive;
            return true;
        }
    }
    pet = nullptr;
    return false;
}

bool PetsController::HasPetType(PetType petType) const {
    return std::find(petTypesForSave_.begin(), petTypesForSave_.end(), petType) != petTypesForSave_.end();
}

std::vector<Pet*> PetsController::GetPets() const {
    std::vector<Pet*> alive;
    for (const platform::WeakRef<Pet>& pet : pets_)
        if (Pet* p = pet.Get()) alive.push_back(p);
    return alive;
}

void PetsController::RemovePets() {
    for (const platform::WeakRef<Pet>& pet : pets_)
        if (Pet* p = pet.Get()) platform::GameObject::Destroy(&p->gameObject());
    pets_.clear();
}

void PetsController::SetupLose() {
    platform::Preferences& prefs = platform::Preferences::Current();
    if (!prefs.HasKey(kPetTypesKey)) return;
    // Reloading first makes the reset work on the stored list rather than on unsaved additions.
    Load();
    std::vector<PetType> collected;
    for (const core::TrophyRoadRewardItem& item :
         house::SettingsContainer::Instance().GetAllTrophyRoadRewards())
        if (PetType petType = PetOfFeature(item.unlockFeatureType()); petType != PetType::None)
            collected.push_back(petType);
    for (PetType petType : collected)
        if (resetVideoProgress) resetVideoProgress("pet_" + std::string(core::EnumName(petType)));
    // Every copy of a collected kind goes, not just one: with Dog collected, a list of Dog, Cat2,
    // Dog becomes Cat2.
    std::erase_if(petTypesForSave_, [&](PetType petType) {
        return std::find(collected.begin(), collected.end(), petType) != collected.end();
    });
    prefs.SetString(kPetTypesKey, platform::Dump(petTypesForSave_));
    Load();
}

}  // namespace hw::people
