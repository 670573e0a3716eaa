/*
 * Builds clothing objects from templates and tracks them in activeClothes_, with a weak reference
 * at the same index in activeLife_. AddCloth passes eye colours to their own controller, takes off
 * pieces whose slots clash, then builds the new piece, binds it to bones and skin and covers the
 * body slices. TakeOff undoes this for both remove methods. Hiding switches objects off and
 * uncovers their slices but keeps them in the lists, so they can be shown again. Initialize comes
 * first, since it prepares the slices and reads the layer for new pieces.
 */
#include "people/clothes/PersonClothController.h"

#include <algorithm>

#include "people/clothes/BonePersonCloth.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/EyesColorizationController.h"
#include "people/clothes/PersonBodySlicesController.h"
#include "people/clothes/SmrPersonCloth.h"
#include "people/person/PersonSkinController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::people {

namespace {

bool Contains(const std::vector<ClothSlotType>& types, ClothSlotType type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

void PersonClothController::Initialize() {
    activeClothes_.clear();
    activeLife_.clear();
    if (bodySlicesController) bodySlicesController->Initialize();
    layer_ = gameObject().layer();
    if (skinController) skinController->Initialize();
    hiddenSlotTypes_.clear();
}

const ClothBoneMap& PersonClothController::BoneMap() {
    if (!boneMapBuilt_) {
        for (platform::Transform* bone : bones) {
            // emplace keeps the first bone when two share a name. The map is built once, on first
            // use, so later changes to bones have no effect.
            if (bone) boneMap_.emplace(bone->gameObject().name(), bone);
        }
        boneMapBuilt_ = true;
    }
    return boneMap_;
}

BasePersonCloth& PersonClothController::Instantiate(const ClothPrefab& prefab) {
    // Without a clothRoot the piece hangs under this component's own transform.
    platform::GameObject& object =
        platform::GameObject::Create(prefab.name, clothRoot ? clothRoot : &transform());
    object.SetLayer(layer_);
    auto material = std::make_shared<platform::Material>("Standard", prefab.material);
    BasePersonCloth* piece = nullptr;
    if (prefab.kind == ClothPrefab::Kind::Bone) {
        auto& bone = object.AddComponent<BonePersonCloth>();
        bone.parentBoneName = prefab.parentBoneName;
        bone.offsetPosition = prefab.offsetPosition;
        bone.offsetRotation = prefab.offsetRotation;
        bone.Renderer = &object.AddComponent<platform::MeshRenderer>();
        bone.Renderer->SetSharedMaterial(material);
        object.AddComponent<platform::MeshFilter>().SetSharedMesh(prefab.mesh);
        piece = &bone;
    } else {
        auto& skinned = object.AddComponent<SmrPersonCloth>();
        skinned.Smr = &object.AddComponent<platform::SkinnedMeshRenderer>();
        skinned.Smr->SetSharedMesh(prefab.mesh);
        skinned.Smr->SetSharedMaterial(material);
        skinned.setSkinMaterial = prefab.setSkinMaterial;
        skinned.skinMaterialIndex = prefab.skinMaterialIndex;
        // Just the names are stored here; AttachBones turns them into transforms, so they must be
        // set before AddCloth calls it.
        skinned.bonesNames = prefab.bonesNames;
        skinned.rootBoneName = prefab.rootBoneName;
        piece = &skinned;
    }
    piece->ClothSlotType = prefab.ClothSlotType;
    piece->BodyTypesToDisable = prefab.BodyTypesToDisable;
    return *piece;
}

BasePersonCloth* PersonClothController::AddCloth(std::string_view clothName) {
    // This has to come before the template lookup: an eye colour builds no piece, so the null
    // returned here is not a failure.
    if (eyesColorizationController && eyesColorizationController->IsEyes(clothName)) {
        eyesColorizationController->AttachEyes(
            clothName, skinController ? skinController->SkinMaterialInstance() : nullptr);
        return nullptr;
    }
    // A name already worn gives back the same piece, with nothing rebuilt and no other slot
    // cleared.
    if (BasePersonCloth* worn = GetCloth(clothName)) return worn;
    const ClothSettings& settings = ClothSettings::Instance();
    const ClothPrefab* prefab = settings.GetClothPrefab(clothName);
    // Checked before anything is taken off, so an unknown name leaves the outfit as it was.
    if (!prefab) {
        platform::Log::Error("no cloth: " + std::string(clothName));
        return nullptr;
    }
    if (const std::vector<ClothSlotType>* remove = settings.GetSlotTypesToRemove(prefab->ClothSlotType);
        remove && !remove->empty()) {
        // Names are gathered first because RemoveCloth erases from activeClothes_ and would
        // invalidate this loop.
        std::vector<std::string> names;
        for (BasePersonCloth* worn : activeClothes_) {
            if (Contains(*remove, worn->ClothSlotType)) names.push_back(worn->gameObject().name());
        }
        for (const std::string& name : names) RemoveCloth(name);
    }
    BasePersonCloth& piece = Instantiate(*prefab);
    piece.AttachBones(BoneMap());
    piece.SetPersonSkinMaterial(skinController ? skinController->SkinMaterialInstance() : nullptr);
    activeClothes_.push_back(&piece);
    // Both lists must grow and shrink together, because GetCloth and DropDestroyed use one index
    // for the two.
    activeLife_.emplace_back(&piece);
    if (bodySlicesController) bodySlicesController->AddIgnoreTypes(&piece, piece.BodyTypesToDisable);
    // A piece added while its slot is hidden starts switched off. Its claim on the body slices is
    // withdrawn as well, or the body would show a gap where the unseen piece should be.
    if (Contains(hiddenSlotTypes_, piece.ClothSlotType)) {
        piece.gameObject().SetActive(false);
        if (bodySlicesController) bodySlicesController->RemoveIgnoreTypes(&piece, piece.BodyTypesToDisable);
    }
    return &piece;
}

// The index must point to a living piece. Its slices are released and both lists shortened before
// the object is destroyed, so no list still refers to it afterwards.
void PersonClothController::TakeOff(std::size_t index) {
    BasePersonCloth* piece = activeClothes_[index];
    if (bodySlicesController) bodySlicesController->RemoveIgnoreTypes(piece, piece->BodyTypesToDisable);
    activeClothes_.erase(activeClothes_.begin() + static_cast<std::ptrdiff_t>(index));
    activeLife_.erase(activeLife_.begin() + static_cast<std::ptrdiff_t>(index));
    platform::GameObject::Destroy(&piece->gameObject());
}

void PersonClothController::RemoveCloth(std::string_view clothName) {
    // Pruning first matters because the loop reads names through raw pointers, which are valid
    // only for living pieces.
    DropDestroyed();
    for (std::size_t i = 0; i < activeClothes_.size(); ++i) {
        if (activeClothes_[i]->gameObject().name() == clothName) {
            TakeOff(i);
            return;
        }
    }
}

void PersonClothController::RemoveClothByType(ClothSlotType clothType) {
    DropDestroyed();
    for (std::size_t i = 0; i < activeClothes_.size(); ++i) {
        if (activeClothes_[i]->ClothSlotType == clothType) {
            TakeOff(i);
            // Stops at the first match in wearing order, so a second piece of the same slot stays
            // on.
            return;
        }
    }
}

BasePersonCloth* PersonClothController::GetCloth(std::string_view clothName) const {
    for (std::size_t i = 0; i < activeClothes_.size(); ++i) {
        // Being const, this method cannot prune the lists, so it tests the weak reference before
        // it touches the raw pointer.
        if (activeLife_[i] && activeClothes_[i]->gameObject().name() == clothName) return activeClothes_[i];
    }
    return nullptr;
}

bool PersonClothController::HasCloth(std::string_view clothName) const {
    // Before any eye colour is attached, this matches the eye controller's default name, "Eyes1".
    if (eyesColorizationController && eyesColorizationController->CurrentClothName() == clothName)
        return true;
    return GetCloth(clothName) != nullptr;
}

void PersonClothController::DropDestroyed() {
    // Going backwards keeps the indexes still to be checked valid after an erase: with 3 pieces
    // the order is 2, 1, 0.
    for (std::size_t i = activeClothes_.size(); i-- > 0;) {
        if (activeLife_[i]) continue;
        activeClothes_.erase(activeClothes_.begin() + static_cast<std::ptrdiff_t>(i));
        activeLife_.erase(activeLife_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void PersonClothController::HideActiveClothing(const std::vector<ClothSlotType>& slotsToHide) {
    // The new list replaces the old one, but pieces hidden by an earlier call stay off until
    // ShowActiveClothing.
    hiddenSlotTypes_ = slotsToHide;  // a copy: the caller may reuse its list
    DropDestroyed();
    for (std::size_t i = activeClothes_.size(); i-- > 0;) {
        BasePersonCloth* piece = activeClothes_[i];
        if (!Contains(hiddenSlotTypes_, piece->ClothSlotType)) continue;
        piece->gameObject().SetActive(false);
        if (bodySlicesController) bodySlicesController->RemoveIgnoreTypes(piece, piece->BodyTypesToDisable);
    }
}

void PersonClothController::ShowActiveClothing() {
    // Cleared so that pieces added from now on appear at once.
    hiddenSlotTypes_.clear();
    DropDestroyed();
    for (std::size_t i = activeClothes_.size(); i-- > 0;) {
        BasePersonCloth* piece = activeClothes_[i];
        piece->gameObject().SetActive(true);
        if (bodySlicesController) bodySlicesController->AddIgnoreTypes(piece, piece->BodyTypesToDisable);
    }
}

void PersonClothController::SetLayer(int layer) {
    // The layer reaches the body slices now and new pieces when they are built; pieces already
    // worn keep theirs.
    layer_ = layer;
    if (bodySlicesController) bodySlicesController->SetLayerMask(layer);
}

void PersonClothController::AlwaysUpdateSkinnedMesh() {
    if (bodySlicesController) bodySlicesController->AlwaysUpdateSkinnedMesh();
}

}  // namespace hw::people
