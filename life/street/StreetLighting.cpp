/*
 * Switches the lamp object and fades the lights' front materials between the lit colour and its
 * transparent form. The running fades' materials are kept in a list so that the next switch or the
 * destroy can stop them.
 */
#include "life/street/StreetLighting.h"

#include <memory>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"

namespace hw::life {

using platform::Color;
using platform::TweenManager;

void StreetLighting::StopFade() {
    // The fades hold their materials: the lamps may be gone already (the whole street is torn down).
    for (const std::shared_ptr<platform::Material>& material : fading_) TweenManager::KillAll(material.get());
    fading_.clear();
}

void StreetLighting::SetLighting(bool isActive) {
    StopFade();
    if (!lampObject) return;
    if (isActive == lampObject->activeSelf()) return;
    // The object goes on before the fade in, but on the way out stays on until the count below
    // reaches zero.
    if (isActive) lampObject->SetActive(true);
    const Color target = isActive ? color : color.WithAlpha(0);
    // Fades still running, shared by their callbacks: when three lights go out and one has no
    // material, it starts at 2, and the second completion switches the object off.
    auto left = std::make_shared<int>(0);
    platform::WeakRef<platform::GameObject> lamps(lampObject);
    for (platform::MeshRenderer* light : lights) {
        std::vector<std::shared_ptr<platform::Material>> materials =
            light ? light->sharedMaterials() : std::vector<std::shared_ptr<platform::Material>>{};
        if (materials.empty() || !materials.front()) continue;
        std::shared_ptr<platform::Material> material = materials.front();
        fading_.push_back(material);
        ++*left;
        TweenManager::To<Color>([material] { return material->color(); },
                                [material](Color c) { material->SetColor(c); }, target, kFadeSeconds)
            ->SetTarget(material.get())
            .OnComplete([left, lamps, isActive] {
                // The lamps go out once the last has faded.
                if (--*left == 0 && !isActive)
                    if (platform::GameObject* off = lamps.Get()) off->SetActive(false);
            });
    }
    // With nothing to fade no completion would ever come, so the object goes out here.
    if (*left == 0 && !isActive) lampObject->SetActive(false);
}

void StreetLighting::OnDestroy() {
    StopFade();
}

}  // namespace hw::life
