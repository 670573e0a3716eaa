/*
 * Keeps a person's materials lit by the room light at their position. While enabled it listens for
 * two events: a move looks up the light at the new position and applies it if it differs, and a
 * model change applies the current light again to the new renderers. Both paths end in Apply,
 * which records the light, collects the renderers and hands the values to the base controller.
 */
#include "people/person/AdditionalLightPersonController.h"

#include "core/lighting/AdditionalLight.h"
#include "core/lighting/IAdditionalLightRegistry.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"

namespace hw::people {

// Dropping old listeners first keeps a repeated enable from registering them twice.
void AdditionalLightPersonController::OnEnable() {
    // In place of the room registration of the base: a person follows the room they are in.
    Unsubscribe();
    if (personModelController)
        modelListener_ = personModelController->OnModelChanged().Add([this](PersonModel*) {
            // Goes straight to Apply, because RefreshLightAtPosition would skip a light that is
            // already current and leave the new model without its values.
            if (core::AdditionalLight* light = light_.Get()) Apply(*light);
        });
    if (personMovementController)
        movedListener_ = personMovementController->OnMoved().Add([this] { RefreshLightAtPosition(); });
    subscribed_ = true;
}

void AdditionalLightPersonController::OnDisable() {
    Unsubscribe();
    core::AdditionalLightController::OnDisable();
}

void AdditionalLightPersonController::OnDestroy() {
    // The listeners capture this, so they must be gone before the object is. After an earlier
    // OnDisable the subscribed_ flag makes this call do nothing.
    Unsubscribe();
    core::AdditionalLightController::OnDestroy();
}

void AdditionalLightPersonController::Unsubscribe() {
    if (!subscribed_) return;
    if (personModelController) personModelController->OnModelChanged().Remove(modelListener_);
    if (personMovementController) personMovementController->OnMoved().Remove(movedListener_);
    subscribed_ = false;
}

void AdditionalLightPersonController::TakeModelRenderers(PersonModel* model) {
    renderers =
        model ? model->GetComponentsInChildren<platform::Renderer>(true) : std::vector<platform::Renderer*>{};
}

void AdditionalLightPersonController::RefreshLightAtPosition() {
    core::IAdditionalLightRegistry* registry = core::IAdditionalLightRegistry::Current();
    core::AdditionalLight* light = registry ? registry->GetAdditionLight(transform().position()) : nullptr;
    // Where no light is found, the last one stays applied; the comparison saves collecting
    // renderers on every move within one room.
    if (!light || light == light_.Get()) return;
    Apply(*light);
}

void AdditionalLightPersonController::Apply(core::AdditionalLight& light) {
    light_ = &light;
    // The renderers are collected before SetLight so that the values reach the current model's
    // parts and not those of a replaced one.
    TakeModelRenderers(personModelController ? personModelController->Model() : nullptr);
    layer = light.layer;
    const platform::Vector3 at = light.transform().position();
    SetLight({at.x, at.y, at.z, light.range}, light.EffectiveColor());
}

}  // namespace hw::people
