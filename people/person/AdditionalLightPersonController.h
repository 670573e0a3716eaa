#pragma once

#include "core/lighting/AdditionalLightController.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"

namespace hw::core {
class AdditionalLight;
}

namespace hw::people {

class PersonModel;
class PersonModelController;
class PersonMovementController;

// A person takes the fill light of the room they stand in: when they move into a lit room (and when their
// model is replaced) its light is written into their materials. The values stay while lighting is off.
class AdditionalLightPersonController : public core::AdditionalLightController {
  public:
    // Authored.
    PersonModelController* personModelController = nullptr;
    PersonMovementController* personMovementController = nullptr;

    // The room light last applied, if any.
    core::AdditionalLight* CurrentLight() const { return light_.Get(); }
    // The person is where they are now: the light of that room, if it is lit and not the one applied.
    void RefreshLightAtPosition();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void Apply(core::AdditionalLight& light);
    void TakeModelRenderers(PersonModel* model);
    void Unsubscribe();

    platform::WeakRef<core::AdditionalLight> light_;
    platform::EngineEvent<PersonModel*>::Id modelListener_{};
    platform::EngineEvent<>::Id movedListener_{};
    bool subscribed_ = false;
};

}  // namespace hw::people
