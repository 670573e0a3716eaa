#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Sequence;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::work {

// The small timer over a person doing a work task: the job's icon, the time left and the skip button,
// paid with hard currency or, with that feature off, with a video (its look tells whether one is at hand).
// A tap on the house while the person works bounces it.
class WorkTaskTimerView : public platform::Component {
  public:
    // Authored.
    platform::Text* timerLabel = nullptr;
    platform::Image* iconAction = nullptr;
    platform::Button* hcButton = nullptr;
    platform::Button* RvButton = nullptr;
    platform::GameObject* normalState = nullptr;
    platform::GameObject* noRvState = nullptr;
    platform::Image* rvImage = nullptr;
    std::string rvSprite = "world/work_skip_rv";
    std::string adsSkipTicketSprite = "world/work_skip_ticket";
    // What the bounce scales (under the node the world follower places and scales by distance) and the
    // text that blinks meanwhile.
    platform::Transform* transformToScale = nullptr;
    platform::Text* graphicsToBlink = nullptr;
    platform::Color blinkColor{1, 0, 0, 1};

    // The job's icon, fully shown with one and transparent without; the blinking text's colour is taken
    // as its rest colour.
    void Initialize(const std::string& icon);
    // "MM:SS" of the time left; the current mode's button comes back if it was off.
    void RefreshTimer(double remainDuration);
    void SetSkipButtonMode(bool isHc);
    // Ignored in hard-currency mode: the video button's icon, then its look with a video or a ticket at
    // hand, or without.
    void SetRvAvailable(bool showRvOption, bool isRvAvailable, bool isRvSkipAvailable);
    // The ticket's icon on the video button while the player holds one, else the video's.
    void RefreshRvButton(bool isRvSkipAvailable);
    platform::RectTransform* RectTransform() const;
    // The bounce: a running one stops and the look rests; then the timer grows while its text blinks to
    // blinkColor, and shrinks back.
    void GiveScaleFeedBack();

    // "MM:SS" of the whole seconds left; "HH:MM:SS" from an hour on.
    static std::string MinutesSeconds(int seconds);

    // A timer under root (the world-to-screen views' root), named after the person it hangs over.
    static WorkTaskTimerView& Create(platform::RectTransform& root, const std::string& name);

  protected:
    void OnDestroy() override;

  private:
    void StopFeedback();

    std::shared_ptr<platform::Sequence> feedbackSequence_;
    platform::Color originalColor_ = platform::Color::White();
    bool isHcMode_ = false;
    int shownSeconds_ = -1;
};

}  // namespace hw::work
