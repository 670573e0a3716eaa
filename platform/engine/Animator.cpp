/*
 * Runs a small state machine driven by triggers and elapsed time. States and transitions are added
 * in code or from JSON; after that SetTrigger, Play and Advance all change state through Enter,
 * which keeps current_, time_ and currentIndex_ in step. Update feeds Advance with the frame
 * loop's delta time. The bool, float and integer parameters are only stored and read back;
 * transitions look at triggers alone.
 */
#include "platform/engine/Animator.h"

#include <nlohmann/json.hpp>

#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"

namespace hw::platform {
namespace {

template <class Map, class V>
V Get(const Map& map, std::string_view name, V fallback) {
    // The maps' transparent hash lets a string_view be looked up directly; a std::string is built
    // only when Set inserts a new name.
    auto it = map.find(name);
    return it == map.end() ? fallback : it->second;
}

template <class Map, class V>
void Set(Map& map, std::string_view name, V value) {
    auto it = map.find(name);
    if (it == map.end())
        map.emplace(std::string(name), value);
    else
        it->second = value;
}

}  // namespace

void Animator::AddState(AnimatorStateInfo state) {
    states_.push_back(std::move(state));
    // An empty current_ means nothing has been entered yet, so the first state starts at time 0.
    // Later additions leave the running state and its time alone.
    if (current_.empty())
        Enter(states_.front(), 0);
    else
        FindCurrent();
}

void Animator::AddTransition(AnimatorTransition transition) {
    transitions_.push_back(std::move(transition));
}

void Animator::LoadFromJson(const nlohmann::json& json) {
    if (!json.is_object()) return;
    if (auto it = json.find("states"); it != json.end() && it->is_array())
        for (const auto& s : *it) {
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) continue;
            float length = s.contains("length") && s["length"].is_number() ? s["length"].get<float>() : 0.0f;
            bool loop = s.contains("loop") && s["loop"].is_boolean() && s["loop"].get<bool>();
            std::string next =
                s.contains("next") && s["next"].is_string() ? s["next"].get<std::string>() : "";
            // A negative length is raised to 0, so such a state counts as finished at once.
            AddState({s["name"].get<std::string>(), length < 0 ? 0 : length, loop, std::move(next)});
        }
    if (auto it = json.find("transitions"); it != json.end() && it->is_array())
        for (const auto& t : *it) {
            if (!t.is_object() || !t.contains("trigger") || !t.contains("to")) continue;
            if (!t["trigger"].is_string() || !t["to"].is_string()) continue;
            std::string from =
                t.contains("from") && t["from"].is_string() ? t["from"].get<std::string>() : "";
            // The target is not checked here. ApplyTriggers skips a transition whose target is
            // unknown, so states may also be added afterwards.
            AddTransition({std::move(from), t["trigger"].get<std::string>(), t["to"].get<std::string>()});
        }
}

const AnimatorStateInfo* Animator::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::FindCurrent() {
    const AnimatorStateInfo* s = Find(current_);
    // An index survives the vector reallocating, which a pointer would not. The -1 wraps to the
    // largest size_t, so the bounds check in Current() yields null.
    currentIndex_ = s ? static_cast<std::size_t>(s - states_.data()) : static_cast<std::size_t>(-1);
}

bool Animator::HasState(std::string_view name) const {
    return Find(name) != nullptr;
}

// Keeps setTriggers_ equal to the number of true entries by counting only real changes: setting
// the same trigger twice adds 1, not 2.
void Animator::SetTriggerValue(std::string_view name, bool value) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) {
        triggers_.emplace(std::string(name), value);
        setTriggers_ += value;
    } else if (it->second != value) {
        it->second = value;
        setTriggers_ += value ? 1 : -1;
    }
}

void Animator::SetTrigger(std::string_view name) {
    SetTriggerValue(name, true);
    triggerHistory_.emplace_back(name);
    // Applied at once, so the state may already have changed when this returns. A trigger that no
    // transition can use now stays set and is tried again by Advance.
    ApplyTriggers();
}

void Animator::ResetTrigger(std::string_view name) {
    SetTriggerValue(name, false);
}
bool Animator::IsTriggerSet(std::string_view name) const {
    return Get(triggers_, name, false);
}
void Animator::SetBool(std::string_view name, bool value) {
    Set(bools_, name, value);
}
bool Animator::GetBool(std::string_view name) const {
    return Get(bools_, name, false);
}
void Animator::SetFloat(std::string_view name, float value) {
    Set(floats_, name, value);
}
float Animator::GetFloat(std::string_view name) const {
    return Get(floats_, name, 0.0f);
}
void Animator::SetInteger(std::string_view name, int value) {
    Set(ints_, name, value);
}
int Animator::GetInteger(std::string_view name) const {
    return Get(ints_, name, 0);
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const AnimatorStateInfo* s = Find(state);
    if (!s) {
        Log::Warning("[Animator] No state named " + std::string(state));
        return;
    }
    Enter(*s, normalizedTime);
}

void Animator::Enter(const AnimatorStateInfo& state, float normalizedTime) {
    current_ = state.name;
    // Starting a 4 second state at 0.5 sets time_ to 2. Entering the state that is already current
    // restarts it in the same way.
    time_ = normalizedTime * state.length;
    FindCurrent();
}

void Animator::ApplyTriggers() {
    if (setTriggers_ == 0) return;
    // Transitions are tried in the order they were added, and at most one is taken per call. An
    // unknown target leaves the trigger set for a later match.
    for (const auto& t : transitions_) {
        if (!t.from.empty() && t.from != current_) continue;
        auto it = triggers_.find(t.trigger);
        if (it == triggers_.end() || !it->second) continue;
        const AnimatorStateInfo* to = Find(t.to);
        if (!to) continue;
        // The trigger is used up here without SetTriggerValue, so the count has to be lowered by
        // hand.
        it->second = false;
        --setTriggers_;
        Enter(*to, 0);
        return;
    }
}

void Animator::Advance(float seconds) {
    // Pending triggers go first, so the elapsed time is counted in the state they lead to.
    ApplyTriggers();
    time_ += seconds * speed_;
    // A finished state hands over to its follower, carrying the time left over.
    for (int guard = 0; guard < 16; ++guard) {
        // The limit of 16 hand-overs per call ends a ring of zero-length states, which would
        // otherwise loop forever.
        const AnimatorStateInfo* s = Current();
        if (!s || s->loop || s->next.empty() || time_ < s->length) break;
        const AnimatorStateInfo* next = Find(s->next);
        if (!next) break;
        // Saved before Enter resets time_. With lengths 1 and 2 and time_ at 1.5, the follower
        // starts at 0.5.
        float over = time_ - s->length;
        Enter(*next, 0);
        time_ = over;
        // A waiting trigger may apply only to the state just entered; if it fires, the leftover
        // time is discarded because the new state starts at 0.
        ApplyTriggers();
    }
}

float Animator::CurrentStateLength() const {
    const AnimatorStateInfo* s = Current();
    return s ? s->length : 0;
}

float Animator::CurrentNormalizedTime() const {
    float length = CurrentStateLength();
    // A zero length, or no current state, reports 1 (finished) instead of dividing by zero. A
    // looping state is not wrapped: 5 seconds into a 2 second loop gives 2.5.
    return length > 0 ? time_ / length : 1;
}

void Animator::Update() {
    FrameLoop* loop = FrameLoop::Current();
    if (loop) Advance(loop->DeltaTime());
}

}  // namespace hw::platform
