#pragma once

#include <string>

#include "people/clothes/BasePersonCloth.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class MeshRenderer;
}

namespace hw::people {

// A rigid piece (a hat, a hairdo) that follows one bone.
class BonePersonCloth : public BasePersonCloth {
  public:
    // Authored.
    std::string parentBoneName;
    platform::Vector3 offsetPosition;
    platform::Vector3 offsetRotation;  // Euler angles, degrees
    platform::MeshRenderer* Renderer = nullptr;

    platform::Renderer* BaseRenderer() const override;
    // Under the bone at the offsets; a bone the model lacks leaves the piece where it is.
    void AttachBones(const ClothBoneMap& bones) override;

  protected:
    void ApplyPropertyBlock(const platform::MaterialPropertyBlock& block) override;
};

}  // namespace hw::people
