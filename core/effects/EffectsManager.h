#pragma once

#include <string>
#include <vector>

#include "core/effects/EffectType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class GameObject;
class Transform;
}  // namespace hw::platform

namespace hw::core {

// Plays visual effects by kind. Until the pooled catalogue arrives with its subsystem, each play builds a
// fresh instance from the kind's template; switching an instance off hands it back.
class EffectsManager : public platform::Component {
  public:
    struct Entry {
        EffectType effectType = EffectType::None;
        std::string templateKey;
    };

    EffectsManager() = default;
    ~EffectsManager() override;

    static EffectsManager* Instance() { return instance_; }

    // Authored catalogue.
    std::vector<Entry> effects;

    // The active instance under parent (under the manager without one) at the world position, identity
    // local rotation and uniform scale; nullptr with the warning "Effect '{0}' not found!" for a kind the
    // catalogue lacks.
    platform::GameObject* PlayEffect(EffectType effectType, platform::Vector3 position,
                                     platform::Transform* parent, bool playSound, float scale);

  protected:
    void Awake() override;

  private:
    static inline EffectsManager* instance_ = nullptr;
};

}  // namespace hw::core
