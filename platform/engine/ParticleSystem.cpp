/*
 * Tracks a particle effect as flags, a clock and counters; no particles are simulated. The public
 * controls change that state on this system or across its hierarchy. Update then advances the
 * clock of a playing system until a non-looping one runs out.
 */
#include "platform/engine/ParticleSystem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (ParticleSystem* ps : gameObject().GetComponentsInChildren<ParticleSystem>(true)) f(*ps);
}

void ParticleSystem::Begin(bool counted) {
    // A paused system resumes at its old time, while one already playing restarts from zero.
    if (!paused_) time_ = 0.0f;
    playing_ = true;
    paused_ = false;
    if (counted) ++playCount_;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) { ps.Begin(true); });
}

void ParticleSystem::Stop(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ps.playing_ = ps.paused_ = false;
        ++ps.stopCount_;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        // Marking a stopped system as paused would make the next Play resume its old time.
        if (!ps.playing_) return;
        ps.playing_ = false;
        ps.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& ps) {
        ++ps.clearCount_;
        ps.emits_.clear();
    });
}

void ParticleSystem::Emit(int count) {
    Emit(EmitParams{transform().position(), false}, count);
}

// One call adds one history entry whatever its count: a count of 10 raises emittedCount_ by 10 but
// lengthens emits_ by one.
void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (count <= 0) return;
    emittedCount_ += count;
    emits_.push_back(params);
}

void ParticleSystem::OnEnable() {
    // Play-on-awake starts the effect once, when it first comes alive.
    if (main_.playOnAwake && !autoPlayed_) {
        autoPlayed_ = true;
        Begin(false);
    }
}

void ParticleSystem::Update() {
    if (!playing_) return;
    FrameLoop* loop = FrameLoop::Current();
    time_ += loop ? loop->DeltaTime() : 0.0f;
    // With duration 5 and startLifetime 5, a non-looping system stops once time_ reaches 10.
    if (!main_.loop && time_ >= main_.duration + main_.startLifetime) playing_ = false;
}

}  // namespace hw::platform
