#include "core/lighting/AdditionalLight.h"

#include "core/lighting/IAdditionalLightRegistry.h"
#include "platform/engine/Transform.h"

namespace hw::core {

void AdditionalLight::Awake() {
    onLightingChanged_.Clear();
    if (auto* registry = IAdditionalLightRegistry::Current()) registry->SetAdditionLight(this, layer);
}

void AdditionalLight::OnDestroy() {
    if (auto* registry = IAdditionalLightRegistry::Current())
        if (registry->GetAdditionLight(layer) == this) registry->RemoveAdditionLight(layer);
}

void AdditionalLight::SetLight(bool enable) {
    if (enableLight == enable) return;
    enableLight = enable;
    onLightingChanged_.Invoke();
}

platform::Color AdditionalLight::EffectiveColor() const {
    if (!enableLight) return {0, 0, 0, 1};
    return {color.r * intensity, color.g * intensity, color.b * intensity, color.a * intensity};
}

bool AdditionalLight::IsPointInside(platform::Vector3 point) const {
    const platform::Vector3 local = transform().InverseTransformPoint(point);
    return local.x >= center.x - size.x / 2 && local.x <= center.x + size.x / 2 &&
           local.z >= center.z - size.z / 2 && local.z <= center.z + size.z / 2;
}

void AdditionalLightReference::Awake() {
    if (auto* registry = IAdditionalLightRegistry::Current()) registry->SetAdditionLight(reference, layer);
}

void AdditionalLightReference::OnDestroy() {
    if (auto* registry = IAdditionalLightRegistry::Current()) registry->RemoveAdditionLight(layer);
}

}  // namespace hw::core
