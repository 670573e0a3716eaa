/*
 * Serves the parts hung on one person model: gathers the renderers its outline should cover,
 * switches that outline, and finds rig bones for whoever attaches things to the model.
 */
#include "people/person/PersonModel.h"

#include "core/effects/Outline.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::people {

// Returns a fresh list; with two worn pieces and one body renderer it holds three entries, the
// body last.
std::vector<platform::Renderer*> PersonModel::GetRenderers() const {
    if (!clothController) return renderers;
    std::vector<platform::Renderer*> all = clothRenderers;
    all.insert(all.end(), renderers.begin(), renderers.end());
    return all;
}

bool PersonModel::IsOutlineEnabled() const {
    return outline && outline->enabled();
}

void PersonModel::ChangeOutlineActivity(bool enabled) {
    if (outline) outline->SetEnabled(enabled);
}

void PersonModel::Initialize(std::vector<platform::Renderer*> rendererSet) {
    if (outline) outline->SetRenderers(std::move(rendererSet));
}

// Repeated calls, or a model without an animator, add nothing.
void PersonModel::CreateAnimationPlayer() {
    if (!animator || animationPlayer_) return;
    animationPlayer_ = &animator->gameObject().AddComponent<platform::ClipPlayer>();
    animationPlayer_->SetAnimator(animator);
}

platform::Transform* PersonModel::FindBone(HumanBodyBones bone) const {
    for (const Bone& entry : bones) {
        if (entry.bone == bone) return entry.transform;
    }
    return nullptr;
}

}  // namespace hw::people
