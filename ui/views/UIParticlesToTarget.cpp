/*
 * Runs pooled images through timed stages towards targets and reports their arrivals. Spawn fills
 * free slots and attaches the callbacks to particular particles; Update counts down each one's
 * delay, then its lifetime, and hands it to Arrive at the end of every stage. Arrive punches the
 * stage's target, then either enters the next stage or frees the slot and runs its callbacks. The
 * active count and isPlaying_ tie these together: when the count reaches zero the object is
 * deactivated until the next Spawn.
 */
#include "ui/views/UIParticlesToTarget.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/TemplateRegistry.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Random.h"

namespace hw::ui {

using platform::Vector3;

namespace {

float FrameDeltaTime() {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? loop->DeltaTime() : 0.0f;
}

Vector3 RandomInCircle(float radius) {
    float x = 0, y = 0;
    platform::Random::InsideUnitCircle(x, y);
    return {x * radius, y * radius, 0};
}

}  // namespace

platform::Image* UIParticlesToTarget::CreateParticleImage(const platform::Template& source,
                                                          platform::Transform& parent) {
    platform::GameObject* instance = platform::Instantiate(source, &parent);
    if (!instance) return nullptr;
    auto* image = instance->GetComponent<platform::Image>();
    // The template may carry its Image on a child; the caller then moves, colours and toggles that
    // child, not the instance's root.
    if (!image) image = instance->GetComponentInChildren<platform::Image>(true);
    return image;
}

void UIParticlesToTarget::OnEnable() {
    if (playOnAwake) Spawn(transform().position(), maxParticles);
}

void UIParticlesToTarget::EnsurePool() {
    // Sized only while empty. A callback may call Spawn while Update is looping over this same
    // vector, so growing it later would invalidate the loop's references.
    if (particles_.empty() && maxParticles > 0) particles_.resize(static_cast<std::size_t>(maxParticles));
}

void UIParticlesToTarget::Spawn(Vector3 spawnPoint, int count, Action callback, Action onTargetCallback,
                                std::string_view sprite, Action onStartCallback) {
    // What waits for the last arrival (a counter's new value) runs at once when nothing flies.
    if (stages.empty()) {
        if (callback) callback();
        return;
    }
    gameObject().SetActive(true);
    EnsurePool();
    if (maxParticles <= 0 || count <= 0) {
        if (callback) callback();
        return;
    }

    Particle* first = nullptr;
    Particle* last = nullptr;
    int spawned = 0;
    for (Particle& p : particles_) {
        // With 10 slots, 7 of them in flight, a count of 5 starts 3 particles.
        if (spawned >= count) break;
        if (p.Alive) continue;
        if (!p.Image) p.Image = CreateParticleImage(particleTemplate, transform());
        if (!p.Image) continue;
        if (!sprite.empty()) p.Image->SetSprite(std::string(sprite));
        // The index counts the particles of this batch, not the pool's slots, so each batch's
        // delays begin at zero.
        StartParticle(p, spawnPoint, spawned, onTargetCallback);
        if (!first) {
            first = &p;
            // Pushed after onTargetCallback, so it runs second when this particle finishes. In a
            // batch of one the same particle also gets the final callback, which runs third.
            if (onStartCallback) p.Callback.push_back(std::move(onStartCallback));
        }
        last = &p;
        ++spawned;
    }
    if (!last) {
        if (callback) callback();
        return;
    }
    if (callback) last->Callback.push_back(std::move(callback));
    isPlaying_.SetValue(true);
}

void UIParticlesToTarget::SetFinishTarget(platform::Transform* target) {
    if (stages.empty()) return;
    // Particles already in the last stage keep the position they took on entering it, but the
    // punch on arrival goes to the new target.
    stages.back().Target = target;
}

Vector3 UIParticlesToTarget::WorldToScreenPosition(const platform::Camera& camera,
                                                   Vector3 worldPosition) const {
    if (!canvas) return {};
    Vector3 viewport = camera.WorldToViewportPoint(worldPosition);
    Vector3 topRight = canvas->GetWorldCorners()[2];
    // Scales by the top right corner alone, so it expects the canvas's lower left corner at the
    // world origin. A viewport point of (0.5, 0.5) with the corner at (1920, 1080) gives (960,
    // 540).
    return {viewport.x * topRight.x, viewport.y * topRight.y, 0};
}

void UIParticlesToTarget::StartParticle(Particle& p, Vector3 spawnPoint, int spawnIndex,
                                        const Action& onTarget) {
    p.Alive = true;
    p.SpawnIndex = spawnIndex;
    p.Callback.clear();
    if (onTarget) p.Callback.push_back(onTarget);
    // The position must be set before EnterStage, which reads it back as the start of the path.
    p.Image->transform().SetPosition(spawnPoint + RandomInCircle(spawnRadius));
    EnterStage(p, 0);
    // The scatter is added to the first stage's end only; later stages take their target's exact
    // position.
    p.TargetPosition = p.TargetPosition + RandomInCircle(targetRadius);
    // A delayed particle stays hidden until Update has run its delay down.
    p.Image->gameObject().SetActive(p.Delay <= 0);
    ++activeParticles_;
}

void UIParticlesToTarget::EnterStage(Particle& p, int stage) {
    const TargetStage& s = stages[static_cast<std::size_t>(stage)];
    p.Stage = stage;
    p.Lifetime = p.RemainingLifetime = s.Duration;
    // Staggers the batch: with a stage delay of 0.05 the fourth particle, index 3, waits 0.15 s.
    // The delay applies again on entering each stage.
    p.Delay = s.Delay * static_cast<float>(p.SpawnIndex);
    p.Image->SetColor(s.ColorLifetime.Evaluate(0));
    p.StartPosition = p.Image->transform().position();
    // The target's position is read once here, so a target that moves during the stage is not
    // followed.
    p.TargetPosition = s.Target ? s.Target->position() : p.StartPosition;
}

void UIParticlesToTarget::Update() {
    if (!isPlaying_.Value()) return;
    const float dt = FrameDeltaTime();
    for (Particle& p : particles_) {
        if (!p.Alive || !p.Image) continue;
        if (p.Delay > 0) {
            p.Delay -= dt;
            if (p.Delay <= 0) p.Image->gameObject().SetActive(true);
            // The flight begins on the frame after the delay ends; time left over from the delay
            // is not carried into it.
            continue;
        }
        p.RemainingLifetime -= dt;
        if (p.RemainingLifetime < 0) {
            Arrive(p);
            if (!isPlaying_.Value()) return;  // the last one arrived; the component went inactive
            continue;
        }
        const TargetStage& s = stages[static_cast<std::size_t>(p.Stage)];
        float progress = p.Lifetime > 0 ? 1 - p.RemainingLifetime / p.Lifetime : 1;
        float u = platform::Evaluate(s.Ease, progress);
        p.Image->SetColor(s.ColorLifetime.Evaluate(u));
        float w = s.OffsetCurve.Evaluate(u);
        // Clamping keeps an overshooting ease from carrying the particle past its target, while
        // the colour and the sideways curve receive the raw value. The offset is added on top, so
        // the curve should end at 0 for the path to meet the target.
        Vector3 pos = p.StartPosition + (p.TargetPosition - p.StartPosition) * platform::Mathf::Clamp01(u) +
                      s.Offset * w;
        p.Image->transform().SetPosition(pos);
    }
}

// Called at the end of every stage, so a middle stage with a target and a punch duration punches
// too; the callbacks wait for the last stage.
void UIParticlesToTarget::Arrive(Particle& p) {
    const TargetStage& s = stages[static_cast<std::size_t>(p.Stage)];
    if (s.Target && s.PunchDuration > 0) {
        // Quick arrivals restart the punch from rest, so the target never grows.
        platform::TweenManager::KillAll(this);
        platform::Transform& target = *s.Target;
        target.SetLocalScale({1, 1, 1});
        platform::WeakRef<platform::Transform> weak(target);
        platform::TransformTweens::PunchScale(target, {s.PunchTarget, s.PunchTarget, s.PunchTarget},
                                              s.PunchDuration, 1, 0.5f)
            ->SetTarget(this)
            .OnComplete([weak] {
                if (platform::Transform* t = weak.Get()) t->SetLocalScale({1, 1, 1});
            });
    }
    if (p.Stage + 1 < static_cast<int>(stages.size())) {
        EnterStage(p, p.Stage + 1);
        return;
    }
    p.Alive = false;
    p.Image->gameObject().SetActive(false);
    --activeParticles_;
    // Done before the callbacks run: a callback that spawns again reactivates the object and sets
    // isPlaying_, and shutting down afterwards would undo that.
    if (activeParticles_ <= 0) {
        activeParticles_ = 0;
        isPlaying_.SetValue(false);
        gameObject().SetActive(false);
    }
    // Callbacks may spawn again (into this very slot), so take them out first.
    std::vector<Action> callbacks = std::move(p.Callback);
    p.Callback.clear();
    for (Action& callback : callbacks) callback();
}

}  // namespace hw::ui
