#pragma once

#include <utility>
#include <vector>

#include "people/person/HumanBodyBones.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class Animator;
class ClipPlayer;
class Renderer;
class Transform;
}  // namespace hw::platform
namespace hw::core {
class Outline;
}

namespace hw::people {

class PersonClothController;
class PersonSkinController;

// The component on every person model template.
class PersonModel : public platform::Component {
  public:
    struct Bone {
        HumanBodyBones bone = HumanBodyBones::Hips;
        platform::Transform* transform = nullptr;
    };

    // Authored.
    core::Outline* outline = nullptr;
    platform::Transform* activePersonStatus = nullptr;
    std::vector<platform::Renderer*> renderers;
    platform::Animator* animator = nullptr;
    PersonClothController* clothController = nullptr;
    PersonSkinController* skinController = nullptr;
    std::vector<Bone> bones;  // the model's rig, by humanoid bone

    // The model's own renderers; models with clothes put the worn pieces first (set by their controller).
    std::vector<platform::Renderer*> GetRenderers() const;
    bool IsOutlineEnabled() const;
    void ChangeOutlineActivity(bool enabled);
    // Hands a renderer set to the outline.
    void Initialize(std::vector<platform::Renderer*> rendererSet);
    // For model copies outside a person: a clip player on the animator's object, bound to it.
    void CreateAnimationPlayer();
    // The bone's transform, nullptr when the rig lacks it.
    platform::Transform* FindBone(HumanBodyBones bone) const;

    platform::Animator* Animator() const { return animator; }
    PersonClothController* ClothController() const { return clothController; }
    PersonSkinController* SkinController() const { return skinController; }
    platform::ClipPlayer* AnimationPlayer() const { return animationPlayer_; }
    platform::Transform* ActivePersonStatus() const { return activePersonStatus; }

    // Worn cloth renderers, first in GetRenderers; kept by the cloth controller.
    std::vector<platform::Renderer*> clothRenderers;

  private:
    platform::ClipPlayer* animationPlayer_ = nullptr;
};

}  // namespace hw::people
