#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/feedback/HapticTypes.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Inject.h"

namespace hw::platform {
class Button;
class Graphic;
class Transform;
class Tween;
}  // namespace hw::platform

namespace hw::core {

class HapticManager;
class SoundsManager;
struct SoundData;

// The standard answers to a tap: a click sound, a vibration and a punch of the button's scale, then the
// action. One click animation runs at a time across the whole game: while it does, OnClick, OnInvalidClick
// and OnSelect are swallowed, actions included, so a quick second tap cannot run a second action.
class UIButtonManager {
  public:
    using Action = std::function<void()>;

    // The least game time between two progress sounds.
    static constexpr float soundInterval = 0.15f;

    using Inject = platform::Deps<SoundsManager, HapticManager>;

    UIButtonManager(std::shared_ptr<SoundsManager> sounds, std::shared_ptr<HapticManager> haptics);
    ~UIButtonManager();
    UIButtonManager(const UIButtonManager&) = delete;
    UIButtonManager& operator=(const UIButtonManager&) = delete;

    static UIButtonManager* Instance() { return instance_; }

    void OnClick(platform::Transform* target = nullptr, Action callback = nullptr,
                 HapticTypes hapticTypes = HapticTypes::Selection, float punchPower = 1);
    void OnInvalidClick(platform::Transform* target = nullptr, Action callback = nullptr,
                        float punchPower = 1);
    void OnSelect(platform::Transform* target = nullptr, Action callback = nullptr);
    // The same feedback, punching the button itself.
    void OnClick(platform::Button& button, Action callback = nullptr,
                 HapticTypes hapticTypes = HapticTypes::Selection, float punchPower = 1);
    void OnInvalidClick(platform::Button& button, Action callback = nullptr, float punchPower = 1);
    void OnSelect(platform::Button& button, Action callback = nullptr);

    void OnSwitch();
    void OnProgress(float progress);
    void OnInvalidTimerClick(platform::Graphic* target,
                             std::optional<platform::Color> defaultColor = std::nullopt,
                             std::optional<platform::Vector3> defaultScale = std::nullopt);

    // A click animation is running, so click feedback is swallowed.
    bool IsClickAnimating() const;

  private:
    void Feedback(const SoundData& sound, HapticTypes haptic);
    void Punch(platform::Transform* target, Action callback, const SoundData& sound, HapticTypes haptic,
               platform::Vector3 strength, float pause);

    static inline UIButtonManager* instance_ = nullptr;

    std::shared_ptr<SoundsManager> sounds_;
    std::shared_ptr<HapticManager> haptics_;
    float lastSoundTime_ = 0;
    std::shared_ptr<platform::Tween> activeClickTween_;
};

}  // namespace hw::core
