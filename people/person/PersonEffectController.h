#pragma once

#include "people/person/BasePersonController.h"
#include "people/person/PersonEffectType.h"
#include "people/person/PersonTalkType.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class GameObject;
}

namespace hw::people {

class PersonModelController;
struct EffectData;

// Shows one effect at a time on a bone of the model: an emotion effect or a talk bubble.
class PersonEffectController : public BasePersonController {
  public:
    void Initialize(Person& person, int id) override;
    void PlayEffect(PersonEffectType type);
    void PlayEffect(PersonTalkType type);
    // Switches the shown effect off (its pool takes it back).
    void RemoveEffect();

    platform::GameObject* ActiveEffect() const { return activeEffect_.Get(); }

  private:
    // nullptr when the effect cannot be placed (no model, no bone, unknown kind).
    platform::GameObject* Play(const EffectData& data, bool worldOffset);

    PersonModelController* modelController_ = nullptr;
    platform::WeakRef<platform::GameObject> activeEffect_;
};

}  // namespace hw::people
