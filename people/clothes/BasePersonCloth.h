#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "people/clothes/ClothEnums.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"

namespace hw::platform {
class Renderer;
class Transform;
}  // namespace hw::platform

namespace hw::people {

struct SlotColorization;

using ClothBoneMap = std::unordered_map<std::string, platform::Transform*>;

// One worn piece on a person model, named after its cloth name: the slot it takes, the body slices it
// covers and its colour.
class BasePersonCloth : public platform::Component {
  public:
    static constexpr const char* kColorProperty = "_Color";
    static constexpr const char* kSecondColorProperty = "_SecondColor";
    static constexpr const char* kThirdColorProperty = "_ThirdColor";
    static constexpr const char* kTextureProperty = "_MainTex";

    // Authored.
    people::ClothSlotType ClothSlotType = people::ClothSlotType::None;
    std::vector<ClothBodySliceType> BodyTypesToDisable;
    std::shared_ptr<platform::Material> defaultMaterial;  // the renderer's shared one when unset

    // The index of the colour option applied last; -1 until one is.
    int ColorizeIndex = -1;

    virtual platform::Renderer* BaseRenderer() const = 0;
    void Colorize(const SlotColorization& colorization, int colorizeIndex);
    virtual void AttachBones(const ClothBoneMap& /*bones*/) {}
    virtual void SetPersonSkinMaterial(const std::shared_ptr<platform::Material>& /*material*/) {}

  protected:
    // Hands the colours to the renderer.
    virtual void ApplyPropertyBlock(const platform::MaterialPropertyBlock& block) = 0;

  private:
    void SetMaterial(const std::shared_ptr<platform::Material>& material);

    std::unique_ptr<platform::MaterialPropertyBlock> propertyBlock_;
};

}  // namespace hw::people
