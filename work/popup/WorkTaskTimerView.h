#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::work {

// The small timer over a person doing a work task: the job's icon, the time left and the skip button,
// paid with hard currency or, with that feature off, with a video (its look tells whether one is at hand).
class WorkTaskTimerView : public platform::Component {
  public:
    // Authored.
    platform::Text* timerLabel = nullptr;
    platform::Image* iconAction = nullptr;
    platform::Button* hcButton = nullptr;
    platform::Button* RvButton = nullptr;
    platform::GameObject* normalState = nullptr;
    platform::GameObject* noRvState = nullptr;

    // The job's icon, fully shown with one and transparent without.
    void Initialize(const std::string& icon);
    // "MM:SS" of the time left; the current mode's button comes back if it was off.
    void RefreshTimer(double remainDuration);
    void SetSkipButtonMode(bool isHc);
    // Ignored in hard-currency mode.
    void SetRvAvailable(bool showRvOption, bool isRvAvailable, bool isRvSkipAvailable);
    platform::RectTransform* RectTransform() const;

    // "MM:SS" of the whole seconds left, minutes within the hour (the rows and this timer show no hours).
    static std::string MinutesSeconds(int seconds);

    // A timer under root (the world-to-screen views' root), named after the person it hangs over.
    static WorkTaskTimerView& Create(platform::RectTransform& root, const std::string& name);

  private:
    bool isHcMode_ = false;
    int shownSeconds_ = -1;
};

}  // namespace hw::work
