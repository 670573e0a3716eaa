/*
 * Binds a component to the light registered for its area and copies that light's position, range
 * and effective colour into the renderers' materials. Initialize drops the old binding, looks the
 * light up, writes it once, then listens for changes that run UpdateLighting and SetLight again.
 * Disabling unbinds.
 */
#include "core/lighting/AdditionalLightController.h"

#include "core/lighting/AdditionalLight.h"
#include "core/lighting/IAdditionalLightRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace hw::core {

void AdditionalLightController::OnEnable() {
    if (initializeOnEnable && layer != AreaType::None) Initialize(layer);
}

void AdditionalLightController::OnDisable() {
    Unbind();
}

void AdditionalLightController::Unbind() {
    // The listener captures this, so it must leave the event before the component goes.
    if (AdditionalLight* light = additionalLight_.Get()) light->OnLightingChanged().Remove(listener_);
    additionalLight_ = nullptr;
    listener_ = 0;
}

void AdditionalLightController::Initialize(AreaType areaType) {
    layer = areaType;
    Unbind();
    // Filled only while empty, so a later Initialize keeps the first list and misses children
    // added since.
    if (renderers.empty()) renderers = GetComponentsInChildren<platform::Renderer>(true);
    auto* registry = IAdditionalLightRegistry::Current();
    AdditionalLight* light = registry ? registry->GetAdditionLight(areaType) : nullptr;
    if (!light) return;
    additionalLight_ = light;
    UpdateLighting();
    listener_ = light->OnLightingChanged().Add([this] { UpdateLighting(); });
}

void AdditionalLightController::UpdateLighting() {
    const AdditionalLight* light = additionalLight_.Get();
    if (!light) return;
    const platform::Vector3 at = light->transform().position();
    // The range travels in w: a light at (1, 2, 3) with range 5 is written as (1, 2, 3, 5).
    SetLight({at.x, at.y, at.z, light->range}, light->EffectiveColor());
}

void AdditionalLightController::SetLight(platform::Vector4 position, platform::Color color) {
    for (platform::Renderer* renderer : renderers) {
        if (!renderer || renderer->IsDestroyed()) continue;
        for (platform::Material* material : renderer->materials()) {
            if (!material) continue;
            material->SetVector(kPositionProperty, position);
            material->SetColor(kColorProperty, color);
        }
    }
}

}  // namespace hw::core
