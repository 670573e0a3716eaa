/*
 * Swaps a person's model and carries over what must outlive the old one. SetModel clears what
 * hangs on the old bones, instantiates the new template, then colours, dresses and outlines it,
 * and finally rebinds the animator and tells listeners. RefreshClothes does the dressing alone and
 * is also a step of SetModel. Clothes go through the person's identity provider when there is one,
 * otherwise through the save under the household id. Bone lookups are cached for the current
 * model, so each swap empties that cache.
 */
#include "people/person/PersonModelController.h"

#include "people/clothes/BasePersonCloth.h"
#include "people/clothes/PersonClothController.h"
#include "people/clothes/WornClothes.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/IPersonDataButton.h"
#include "people/household/IPersonIdentityProvider.h"
#include "people/person/HandObjectsContainer.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonIconDrawController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonSkinController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/Transform.h"

namespace hw::people {

void PersonModelController::Initialize(Person& person, int id) {
    BasePersonController::Initialize(person, id);
    handObjects_.clear();
    refillObjects_.clear();
}

int PersonModelController::HouseholdId() const {
    HousePeopleContainer* household = HousePeopleContainer::Instance();
    return household && person_ ? household->GetPersonId(*person_) : -1;
}

void PersonModelController::SetModel(const std::string& modelPrefab, int skinIndex) {
    // Hand objects are children of the old model's bones, so they go before it does; nothing here
    // puts them back on the new model.
    RemoveHandObjects();
    platform::Transform* root = modelRoot ? modelRoot : &transform();

    const bool replacing = model_ != nullptr;
    bool outlineEnabled = false;
    if (replacing) {
        outlineEnabled = model_->IsOutlineEnabled();
        // It may hang on the old model's right hand by now; left there, it would be destroyed with
        // the model.
        if (refillObjectsRoot) refillObjectsRoot->SetParent(root, true);
        platform::GameObject::Destroy(modelObject_);
        model_ = nullptr;
        modelObject_ = nullptr;
    }

    modelObject_ = platform::TemplateRegistry::Global().Instantiate(modelPrefab, root);
    modelPrefab_ = modelPrefab;
    model_ = modelObject_ ? modelObject_->GetComponentInChildren<PersonModel>(true) : nullptr;
    // The cached transforms belonged to the old model.
    typesToRoot_.clear();
    // Without a PersonModel in the template the swap ends here, with Model() null and no event.
    if (!model_) return;

    if (PersonClothController* clothes = model_->ClothController()) clothes->Initialize();
    if (PersonSkinController* skin = model_->SkinController()) skin->SetSkinColor(skinIndex);

    if (model_->ClothController()) {
        IPersonIdentityProvider* provider = person_ ? person_->GetIdentityProvider() : nullptr;
        if (provider) {
            // Only a person with no saved clothes gets a new outfit; RefreshClothes below does the
            // dressing either way.
            if (!provider->HasSavedClothData(*person_)) provider->SetupNewClothAndSave(*person_, *model_);
        } else if (const int id = HouseholdId(); id != -1 && !WornClothes::HasSaveData(id)) {
            WornClothes::DressInRandomOutfitAndSave(id, *model_, *person_);
        }
        // Invokes onModelChanged_ itself when it dresses the model, so listeners can hear of one
        // swap twice.
        RefreshClothes();
    } else {
        model_->Initialize(model_->renderers);
    }
    model_->ChangeOutlineActivity(outlineEnabled);

    if (refillObjectsRoot) {
        if (platform::Transform* hand = GetBoneTransform(HumanBodyBones::RightHand)) {
            // Reparenting keeps the world pose, so position and rotation are then copied from the
            // hand.
            refillObjectsRoot->SetParent(hand, true);
            refillObjectsRoot->SetPosition(hand->position());
            refillObjectsRoot->SetRotation(hand->rotation());
        }
    }
    if (person_) {
        if (auto* animation = person_->GetPersonController<PersonAnimationController>()) {
            animation->SetAnimator(model_->Animator());
        }
    }
    if (replacing) DropPortrait();
    onModelChanged_.Invoke(model_);
}

void PersonModelController::DropPortrait() {
    if (!person_) return;
    if (PersonIconDrawController* portraits = PersonIconDrawController::Instance())
        portraits->RemovePerson(person_);
    if (IPersonDataButton* button = IPersonDataButton::Instance(); button && button->ShowsPerson(*person_))
        button->ForceReDrawPerson();
}

void PersonModelController::RefreshClothes() {
    if (!model_ || !model_->ClothController() || !person_) return;
    if (IPersonIdentityProvider* provider = person_->GetIdentityProvider()) {
        if (!provider->ShouldApplyCloth(*person_)) return;
        provider->ApplyClothToModel(*person_, *model_);
    } else {
        const int id = HouseholdId();
        if (id == -1) return;
        WornClothes::DressFromSaved(id, *model_);
    }
    // The outline covers the worn pieces too.
    model_->clothRenderers.clear();
    for (BasePersonCloth* piece : model_->ClothController()->ActiveClothes()) {
        if (platform::Renderer* renderer = piece->BaseRenderer()) model_->clothRenderers.push_back(renderer);
    }
    model_->Initialize(model_->GetRenderers());
    onModelChanged_.Invoke(model_);
    DropPortrait();
}

// Adds to what is already held: a second call without RemoveHandObjects leaves both sets in place.
// Types without data, bone or template are skipped.
void PersonModelController::SetHandObjects(const std::vector<HandObjectType>& types) {
    const HandObjectsContainer& container = HandObjectsContainer::Instance();
    for (HandObjectType type : types) {
        const HandObjectData* data = container.GetHandObjectData(type);
        if (!data) continue;
        platform::Transform* bone = GetBoneTransform(data->humanBodyBones);
        if (!bone) continue;
        platform::GameObject* object = platform::TemplateRegistry::Global().Instantiate(data->prefab, bone);
        if (!object) continue;
        object->transform().SetLocalPosition({0, 0, 0});
        handObjects_.push_back(object);
    }
}

void PersonModelController::RemoveHandObjects() {
    for (platform::GameObject* object : handObjects_) {
        // An object may have been destroyed elsewhere, which leaves its pointer in the list.
        if (object && !object->IsDestroyed()) platform::GameObject::Destroy(object);
    }
    handObjects_.clear();
}

platform::Transform* PersonModelController::GetBoneTransform(HumanBodyBones bone) {
    auto it = typesToRoot_.find(bone);
    if (it != typesToRoot_.end()) return it->second;
    platform::Transform* found = model_ ? model_->FindBone(bone) : nullptr;
    // A miss is stored too, so a bone asked for before the first model stays nullptr until
    // SetModel clears the cache.
    typesToRoot_.emplace(bone, found);
    return found;
}

}  // namespace hw::people
