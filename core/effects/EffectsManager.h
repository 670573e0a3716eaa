#pragma once

#include <deque>
#include <map>

#include "core/effects/EffectType.h"
#include "core/effects/EffectsContainer.h"
#include "core/effects/PoolObject.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/WeakRef.h"

namespace hw::platform {
class Transform;
}  // namespace hw::platform

namespace hw::core {

// Plays visual effects by kind, each with the sound its row carries. Finished instances wait, switched
// off under the manager, in a first-in first-out pool per kind, so a recurring effect reuses its objects;
// a new instance is made only when no idle one of that kind is left.
class EffectsManager : public platform::Component {
  public:
    EffectsManager() = default;
    ~EffectsManager() override;

    static EffectsManager* Instance() { return instance_; }

    // Authored: the catalogue (the content's container when left empty) and the pool bound.
    const EffectsContainer* effectsData = nullptr;
    // At most poolLimit - 1 idle instances stay in a kind's pool; the rest are destroyed on return.
    int poolLimit = 5;

    // The active instance under parent (under the manager without one) at the world position, identity
    // local rotation and uniform scale; nullptr with the warning "Effect '{0}' not found!" for a kind the
    // catalogue lacks.
    PoolObject* PlayEffect(EffectType effectType, platform::Vector3 position,
                           platform::Transform* parent = nullptr, bool playSound = true, float scale = 1.0f);
    // The template key of the kind, or nullptr (with the same warning).
    const std::string* GetEffect(EffectType effectType) const;
    void ReturnToPool(int effectId, PoolObject* obj);

    // Idle instances waiting in the kind's pool (0 before its first play).
    int IdleCount(EffectType effectType) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    struct EffectPool {
        const EffectData* data = nullptr;
        std::deque<platform::WeakRef<PoolObject>> queue;
    };

    const EffectsContainer& Catalogue() const;
    PoolObject* TakeIdle(EffectPool& pool);

    static inline EffectsManager* instance_ = nullptr;
    std::map<int, EffectPool> effects_;
};

}  // namespace hw::core
