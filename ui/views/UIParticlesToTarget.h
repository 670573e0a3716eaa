#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Math.h"
#include "platform/engine/Template.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace hw::ui {

// Flies a batch of pooled icons from a point through a chain of stages to a HUD widget (coins to the
// money counter, energy to its bar), reporting the first, each and the last arrival. The pool is one
// array made once; a slot's image is made the first time the slot is used and then reused.
class UIParticlesToTarget : public platform::Component {
  public:
    using Action = std::function<void()>;

    struct TargetStage {
        platform::Transform* Target = nullptr;  // none: the particle holds its place for the stage
        float Delay = 0;                        // per spawn index
        float Duration = 0;
        platform::Vector3 Offset;  // sideways, weighted by OffsetCurve over the eased progress
        platform::AnimationCurve OffsetCurve;
        platform::Gradient ColorLifetime;
        platform::Ease Ease = platform::Ease::Linear;
        float PunchTarget = 0;
        float PunchDuration = 0;  // 0 or less: no punch on arrival
    };

    // Scene values.
    int maxParticles = 10;
    bool playOnAwake = false;
    float spawnRadius = 0;
    float targetRadius = 0;
    std::vector<TargetStage> stages;
    platform::Template particleTemplate;  // an object with an Image
    platform::RectTransform* canvas = nullptr;

    // `onTargetCallback` runs as each particle finishes, `onStartCallback` when the first spawned one does
    // and `callback` when the last spawned one does. A batch beyond the free slots is cut to them. An empty
    // `sprite` keeps the template's.
    void Spawn(platform::Vector3 spawnPoint, int count, Action callback = {}, Action onTargetCallback = {},
               std::string_view sprite = {}, Action onStartCallback = {});
    void SetFinishTarget(platform::Transform* target);
    // A point on the canvas over a world position.
    platform::Vector3 WorldToScreenPosition(const platform::Camera& camera,
                                            platform::Vector3 worldPosition) const;

    const platform::ReadOnlyReactiveProperty<bool>& IsPlaying() const { return isPlaying_; }
    int ActiveParticles() const { return activeParticles_; }

    // A particle image made from `source` under `parent`; null when the template gives no image.
    static platform::Image* CreateParticleImage(const platform::Template& source,
                                                platform::Transform& parent);

  protected:
    void OnEnable() override;
    void Update() override;

  private:
    struct Particle {
        std::vector<Action> Callback;
        int SpawnIndex = 0;
        bool Alive = false;
        float Delay = 0;
        float RemainingLifetime = 0;
        float Lifetime = 0;
        int Stage = 0;
        platform::Vector3 StartPosition;
        platform::Vector3 TargetPosition;
        platform::Image* Image = nullptr;
    };

    void EnsurePool();
    void StartParticle(Particle& p, platform::Vector3 spawnPoint, int spawnIndex, const Action& onTarget);
    void EnterStage(Particle& p, int stage);
    void Arrive(Particle& p);

    std::vector<Particle> particles_;
    int activeParticles_ = 0;
    platform::ReactiveProperty<bool> isPlaying_{false};
};

}  // namespace hw::ui
