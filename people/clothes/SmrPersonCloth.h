#pragma once

#include <string>
#include <vector>

#include "people/clothes/BasePersonCloth.h"

namespace hw::platform {
class SkinnedMeshRenderer;
}

namespace hw::people {

// A skinned piece (a top, trousers) bound to the model's bones by name.
class SmrPersonCloth : public BasePersonCloth {
  public:
    // Authored.
    platform::SkinnedMeshRenderer* Smr = nullptr;
    bool setSkinMaterial = false;
    int skinMaterialIndex = 0;
    std::vector<std::string> bonesNames;  // in the renderer's bone order
    std::string rootBoneName;

    platform::Renderer* BaseRenderer() const override;
    // All bones or none: at the first unknown name the renderer keeps its bones.
    void AttachBones(const ClothBoneMap& bones) override;
    void SetPersonSkinMaterial(const std::shared_ptr<platform::Material>& material) override;

  protected:
    void ApplyPropertyBlock(const platform::MaterialPropertyBlock& block) override;
};

}  // namespace hw::people
