#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/Component.h"

namespace hw::platform {

// A state of an animator: its length comes from data. A non-looping state with `next` moves on to
// that state when it ends.
struct AnimatorStateInfo {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
};

// A move between states when a trigger is set; an empty `from` means from any state.
struct AnimatorTransition {
    std::string from;
    std::string trigger;
    std::string to;
};

// The animator as state, not pixels: named parameters, the triggers set (kept for tests), and a current
// state that advances with game time and switches on triggers at once (there are no blends, so it is
// never in transition). The first state added is where it begins.
class Animator : public Component {
  public:
    Animator() = default;

    void AddState(AnimatorStateInfo state);
    void AddTransition(AnimatorTransition transition);
    // {"states":[{"name","length","loop","next"}], "transitions":[{"from","trigger","to"}]}; bad entries
    // are skipped.
    void LoadFromJson(const nlohmann::json& json);
    bool HasState(std::string_view name) const;

    // Parameters by name. A trigger stays set until a transition uses it or ResetTrigger clears it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    // Every SetTrigger in order, for tests.
    const std::vector<std::string>& TriggerHistory() const { return triggerHistory_; }
    void ClearTriggerHistory() { triggerHistory_.clear(); }

    // Starts a state from the given point (0..1). An unknown state logs a warning and changes nothing.
    void Play(std::string_view state, float normalizedTime = 0);
    // Moves time on by `seconds` of game time (0 applies pending triggers only).
    void Advance(float seconds);

    const std::string& CurrentState() const { return current_; }
    bool IsInState(std::string_view name) const { return current_ == name; }
    float CurrentStateLength() const;
    // Time in the state over its length; passes 1 once a non-looping state has ended.
    float CurrentNormalizedTime() const;
    bool IsInTransition() const { return false; }
    float speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed; }

  protected:
    void Update() override;

  private:
    const AnimatorStateInfo* Find(std::string_view name) const;
    // Find(current_), looked up again only when the state or the list of states changes.
    const AnimatorStateInfo* Current() const {
        return currentIndex_ < states_.size() ? &states_[currentIndex_] : nullptr;
    }
    void FindCurrent();
    void Enter(const AnimatorStateInfo& state, float normalizedTime);
    void SetTriggerValue(std::string_view name, bool value);
    void ApplyTriggers();

    struct StringHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class V>
    using Params = std::unordered_map<std::string, V, StringHash, std::equal_to<>>;

    std::vector<AnimatorStateInfo> states_;
    std::vector<AnimatorTransition> transitions_;
    Params<bool> triggers_, bools_;
    Params<float> floats_;
    Params<int> ints_;
    std::vector<std::string> triggerHistory_;
    std::string current_;
    std::size_t currentIndex_ = static_cast<std::size_t>(-1);
    int setTriggers_ = 0;  // how many of triggers_ are set: none to look at on most frames
    float time_ = 0;
    float speed_ = 1;
};

}  // namespace hw::platform
