#pragma once

#include <memory>

#include "hud/collapsible/NotificationState.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class GameObject;
class Text;
class Tween;
}  // namespace hw::platform

namespace hw::hud {

// The badge of a collapsible list: a new-offer face or a count face, punched when it changes.
class NotificationIcon : public platform::Component {
  public:
    NotificationIcon() = default;
    ~NotificationIcon() override;

    // Authored.
    platform::GameObject* newIcon = nullptr;
    platform::GameObject* notificationIcon = nullptr;
    platform::Text* notificationCounter = nullptr;
    float animationDuration = 0.3f;
    platform::Vector3 punchScale{0.2f, 0.2f, 0.2f};
    int vibrato = 10;
    float elasticity = 1;

    NotificationState State() const { return state_; }
    // A state no higher than the one shown changes nothing.
    void SetState(NotificationState state, bool instant = false);
    void Hide(bool instant = false);
    void SetCount(int count);

  private:
    void ShowFaces(NotificationState state);
    void Punch();

    NotificationState state_ = NotificationState::None;
    std::shared_ptr<platform::Tween> punch_;
};

}  // namespace hw::hud
