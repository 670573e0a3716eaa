/*
 * Places a rigid piece under its bone and passes colours to its one mesh renderer. Without a
 * renderer, BaseRenderer gives null and colours are dropped.
 */
#include "people/clothes/BonePersonCloth.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace hw::people {

platform::Renderer* BonePersonCloth::BaseRenderer() const {
    return Renderer;
}

void BonePersonCloth::AttachBones(const ClothBoneMap& bones) {
    auto bone = bones.find(parentBoneName);
    if (bone == bones.end() || !bone->second) return;
    platform::Transform& self = transform();
    // The offsets are relative to the bone, so the parent must be set before them.
    self.SetParent(bone->second, true);
    self.SetLocalPosition(offsetPosition);
    self.SetLocalEulerAngles(offsetRotation);
}

void BonePersonCloth::ApplyPropertyBlock(const platform::MaterialPropertyBlock& block) {
    if (Renderer) Renderer->SetPropertyBlock(block);
}

}  // namespace hw::people
