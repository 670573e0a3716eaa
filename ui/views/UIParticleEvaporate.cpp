/*
 * Runs a fixed pool of images through a list of timed stages. Spawn claims a free slot and puts it
 * in stage 0; Update then advances each live slot, passing it to the next stage or freeing it
 * after the last. When the last live image ends, the whole object is deactivated, and the next
 * Spawn activates it again.
 */
#include "ui/views/UIParticleEvaporate.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"
#include "ui/views/UIParticlesToTarget.h"

namespace hw::ui {

void UIParticleEvaporate::Spawn(platform::Vector3 spawnPoint) {
    if (stages.empty()) return;
    gameObject().SetActive(true);
    // The pool is sized once, on first use; a later change of maxParticles does not resize it.
    if (particles_.empty() && maxParticles > 0) particles_.resize(static_cast<std::size_t>(maxParticles));
    if (maxParticles <= 0) return;

    for (Particle& p : particles_) {
        if (p.Alive) continue;
        if (!p.Image) p.Image = UIParticlesToTarget::CreateParticleImage(particleTemplate, transform());
        if (!p.Image) return;
        p.Alive = true;
        p.Image->transform().SetPosition(spawnPoint);
        p.Image->gameObject().SetActive(true);
        EnterStage(p, 0);
        ++activeParticles_;
        isPlaying_ = true;
        return;
    }
}

void UIParticleEvaporate::EnterStage(Particle& p, int stage) {
    const Stage& s = stages[static_cast<std::size_t>(stage)];
    p.Stage = stage;
    p.Lifetime = p.RemainingLifetime = s.Duration;
    p.Image->SetColor(s.ColorLifetime.Evaluate(0));
    // A stage starts where the image stands now, so offsets add up: (0, 50) and then (30, 0) end
    // near (30, 50) from the spawn point.
    p.StartPosition = p.Image->transform().position();
    p.TargetPosition = p.StartPosition + s.Offset;
}

void UIParticleEvaporate::Update() {
    if (!isPlaying_) return;
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    // Without a frame loop no time passes and the images stand still.
    const float dt = loop ? loop->DeltaTime() : 0.0f;
    for (Particle& p : particles_) {
        if (!p.Alive || !p.Image) continue;
        p.RemainingLifetime -= dt;
        if (p.RemainingLifetime < 0) {
            if (p.Stage + 1 < static_cast<int>(stages.size())) {
                EnterStage(p, p.Stage + 1);
                continue;
            }
            p.Alive = false;
            p.Image->gameObject().SetActive(false);
            if (--activeParticles_ <= 0) {
                activeParticles_ = 0;
                isPlaying_ = false;
                gameObject().SetActive(false);
                // The object is inactive and no live slot is left, so the rest of the loop has
                // nothing to do.
                return;
            }
            continue;
        }
        const Stage& s = stages[static_cast<std::size_t>(p.Stage)];
        // With a lifetime of 2 and 0.5 remaining, progress is 0.75; a zero lifetime counts as
        // finished rather than dividing by zero.
        float progress = p.Lifetime > 0 ? 1 - p.RemainingLifetime / p.Lifetime : 1;
        float u = platform::Evaluate(s.Ease, progress);
        p.Image->SetColor(s.ColorLifetime.Evaluate(u));
        p.Image->transform().SetPosition(p.StartPosition +
                                         (p.TargetPosition - p.StartPosition) * platform::Mathf::Clamp01(u));
    }
}

}  // namespace hw::ui
