/*
 * Fits a skinned piece to a model by turning bone names into transforms and putting the person's
 * skin material into one chosen slot.
 */
#include "people/clothes/SmrPersonCloth.h"

#include "platform/engine/Renderer.h"
#include "platform/runtime/Log.h"

namespace hw::people {

platform::Renderer* SmrPersonCloth::BaseRenderer() const {
    return Smr;
}

void SmrPersonCloth::AttachBones(const ClothBoneMap& bones) {
    if (!Smr) return;
    std::vector<platform::Transform*> found;
    found.reserve(bonesNames.size());
    for (const std::string& name : bonesNames) {
        auto bone = bones.find(name);
        // Skin weights refer to bones by position, so the list must match bonesNames entry for
        // entry; one unknown name gives up the whole binding rather than shifting the rest.
        if (bone == bones.end()) {
            platform::Log::Error("unknown bone: " + name);
            return;
        }
        found.push_back(bone->second);
    }
    Smr->SetBones(std::move(found));
    auto root = bones.find(rootBoneName);
    if (root == bones.end()) {
        platform::Log::Error("unknown root bone: " + rootBoneName);
        return;
    }
    Smr->SetRootBone(root->second);
}

void SmrPersonCloth::SetPersonSkinMaterial(const std::shared_ptr<platform::Material>& material) {
    if (!setSkinMaterial || !Smr) return;
    std::vector<std::shared_ptr<platform::Material>> materials = Smr->sharedMaterials();
    // With 2 materials, index 0 or 1 is accepted. The list is a copy, so the change takes effect
    // only when it is set back.
    if (skinMaterialIndex < 0 || skinMaterialIndex >= static_cast<int>(materials.size())) return;
    materials[static_cast<std::size_t>(skinMaterialIndex)] = material;
    Smr->SetSharedMaterials(std::move(materials));
}

void SmrPersonCloth::ApplyPropertyBlock(const platform::MaterialPropertyBlock& block) {
    if (Smr) Smr->SetPropertyBlock(block, 0);
}

}  // namespace hw::people
