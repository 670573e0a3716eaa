#pragma once

#include <string>

#include "platform/engine/Math.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

// One way to fix a house situation: the stat it leans on, its text, its chance of success, and for the
// video way the video or ticket look of its button. It only shows; its owner decides what a tap does.
class SituationActionView : public BaseView {
  public:
    // Authored.
    platform::Image* statImage = nullptr;
    platform::Text* label = nullptr;
    platform::Text* chanceLabel = nullptr;
    platform::GameObject* normalState = nullptr;
    platform::GameObject* noRvState = nullptr;
    platform::Button* Button = nullptr;
    platform::Image* rvImage = nullptr;
    std::string rvSprite;
    std::string adsSkipTicketSprite;
    platform::RectTransform* rvImageRectTransform = nullptr;
    platform::Vector2 adsSkipTicketImageSize{48, 48};

    // A choice under parent at offset, hidden; with a video icon when it is the video way.
    static SituationActionView& Create(platform::Transform& parent, platform::Vector2 offset, bool isRv);

    void Initialize(const std::string& icon, const std::string& text);
    // "{0}%".
    void SetChance(int chance);
    // The normal look when a video or a ticket can pay, with the ticket's icon when a ticket can; the
    // no-video look when neither can.
    void SetRvAvailable(bool isRvAvailable, bool isRvSkipAvailable);
    platform::RectTransform* RvImage() const { return rvImageRectTransform; }

  private:
    platform::Vector2 rvImageSize_{0, 0};  // captured on first use
};

}  // namespace hw::ui
