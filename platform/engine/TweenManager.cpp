/*
 * Owns the program's list of top-level tweens and plays them once per frame from a hook on the
 * current frame loop. A new tween waits in a second list and joins the first when the next update
 * begins, so the list being walked does not grow under the loop. Killing only marks a tween as
 * ended; the update takes it out afterwards, in one pass that keeps the order. Nested tweens are
 * passed over throughout, since their sequence plays and ends them. The shared state has no lock,
 * so calls belong on a single thread.
 */
#include "platform/engine/TweenManager.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

struct State {
    std::vector<TweenPtr> active;
    std::vector<TweenPtr> added;  // made since the last tick; joins `active` when the next tick begins
    FrameLoop* loop = nullptr;
    std::weak_ptr<void> hookAlive;  // expires when the hooked loop is destroyed
    std::uint64_t generation = 0;   // only the hook of the current generation ticks
    bool updating = false;
};

State& S() {
    static State state;
    return state;
}

// Ends each matching top-level tween and returns how many it asked to end. The ended ones stay in
// their list until the next Update removes them.
template <class Match>
int EndMatching(Match match, bool complete) {
    State& s = S();
    int count = 0;
    // Index loops: a callback run by a kill may add tweens (they land in `added`, past the snapshot).
    for (auto* list : {&s.active, &s.added}) {
        size_t n = list->size();
        for (size_t i = 0; i < n && i < list->size(); ++i) {
            // A copy, not a reference: a callback run by Kill may add tweens, and the growing
            // vector would move its elements.
            TweenPtr t = (*list)[i];
            if (!t || !t->IsActive() || t->IsNested() || !match(*t)) continue;
            t->Kill(complete);
            ++count;
        }
    }
    return count;
}

}  // namespace

void TweenManager::EnsureHooked() {
    State& s = S();
    FrameLoop* current = FrameLoop::Current();
    // Without a loop the tween just waits in `added`; a later Register that finds one installs the
    // hook.
    if (!current) return;
    // The address alone is not enough, since a new loop may be allocated where a destroyed one
    // was. The expired token tells them apart.
    bool loopGone = s.loop && s.hookAlive.expired();
    if (s.loop == current && !loopGone) return;
    if (loopGone) {
        // The loop these tweens ran in is gone (a test's loop, a torn-down boot): drop them unplayed.
        for (auto* list : {&s.active, &s.added}) {
            for (auto& t : *list)
                if (!t->IsNested()) t->Release();
            list->clear();
        }
    }
    // After this function returns, the hook holds the only strong reference and the state a weak
    // one, so the token lives exactly as long as the hook.
    auto alive = std::make_shared<int>(0);
    std::uint64_t generation = ++s.generation;
    s.loop = current;
    s.hookAlive = alive;
    current->AddHook(FramePhase::Tweens, [alive, generation, current] {
        (void)alive;
        // When another loop becomes current while the old one still lives, the old hook stays
        // installed. Its older generation makes it do nothing, so the tweens are not ticked by
        // both loops.
        if (S().generation != generation) return;
        TweenManager::Update(current->DeltaTime(), current->UnscaledDeltaTime());
    });
}

void TweenManager::Register(const TweenPtr& tween) {
    EnsureHooked();
    S().added.push_back(tween);
}

std::shared_ptr<PunchTweener> TweenManager::Punch(std::function<Vector3()> getter,
                                                  std::function<void(Vector3)> setter, Vector3 strength,
                                                  float duration, int vibrato, float elasticity) {
    auto tween = std::make_shared<PunchTweener>(std::move(getter), std::move(setter), strength, duration,
                                                vibrato, elasticity);
    Register(tween);
    return tween;
}

std::shared_ptr<Sequence> TweenManager::CreateSequence() {
    auto sequence = std::make_shared<Sequence>();
    Register(sequence);
    return sequence;
}

std::shared_ptr<Sequence> TweenManager::DelayedCall(float delay, std::function<void()> callback,
                                                    bool unscaled) {
    auto sequence = CreateSequence();
    sequence->AppendInterval(delay).AppendCallback(std::move(callback)).SetUpdate(unscaled);
    return sequence;
}

int TweenManager::KillAll(const void* target, bool complete) {
    // Tweens without a tag have a null target, so a null argument would otherwise match all of
    // them.
    if (!target) return 0;
    return EndMatching([target](const Tween& t) { return t.target() == target; }, complete);
}

int TweenManager::KillById(std::string_view id, bool complete) {
    // Tweens without an id are skipped, so an empty argument ends nothing.
    return EndMatching([id](const Tween& t) { return !t.id().empty() && t.id() == id; }, complete);
}

int TweenManager::KillEverything(bool complete) {
    return EndMatching([](const Tween&) { return true; }, complete);
}

bool TweenManager::IsTweening(const void* target) {
    State& s = S();
    for (auto* list : {&s.active, &s.added})
        for (auto& t : *list)
            if (t && t->IsActive() && !t->IsNested() && t->target() == target) return true;
    return false;
}

// Counts paused tweens and those still waiting for their first tick as well.
int TweenManager::ActiveCount() {
    State& s = S();
    int count = 0;
    for (auto* list : {&s.active, &s.added})
        for (auto& t : *list)
            if (t && t->IsActive() && !t->IsNested()) ++count;
    return count;
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    State& s = S();
    // A callback that calls Update again gets nothing, which keeps the walk below from being
    // disturbed and time from being counted twice.
    if (s.updating) return;
    s.updating = true;
    s.active.insert(s.active.end(), s.added.begin(), s.added.end());
    s.added.clear();
    size_t n = s.active.size();
    for (size_t i = 0; i < n; ++i) {
        Tween& t = *s.active[i];
        // Tested at each turn, because a callback of an earlier tween in this pass may have killed
        // this one.
        if (t.IsActive() && !t.IsNested()) t.Tick(deltaTime, unscaledDeltaTime);
    }
    // Drop the ended ones in place, keeping the order (no allocation).
    size_t kept = 0;
    for (size_t i = 0; i < s.active.size(); ++i) {
        TweenPtr& t = s.active[i];
        // A tween registers on its own when created; once it is put into a sequence, this drops it
        // from the list without releasing its callbacks.
        if (t->IsNested()) continue;  // its sequence plays it now
        if (!t->IsActive()) {
            t->Release();
            continue;
        }
        // If the second of four has ended, the third and fourth move to indexes 1 and 2, and the
        // resize below cuts off the emptied last slot.
        if (kept != i) s.active[kept] = std::move(t);
        ++kept;
    }
    s.active.resize(kept);
    s.updating = false;
}

}  // namespace hw::platform
