#pragma once

#include <string>

#include "platform/engine/Component.h"

namespace hw::platform {
class SpriteRenderer;
class Transform;
}  // namespace hw::platform

namespace hw::core {

// The talk bubble beside a talking person: it shows the talk's icon and sits on the side of the screen the
// person faces, 0.4 to the right or 0.5 to the left and 1 along the view, mirrored on the left.
class PersonTalkEffect : public platform::Component {
  public:
    // Authored.
    platform::Transform* root = nullptr;  // nothing reads it
    platform::SpriteRenderer* iconSpriteRenderer = nullptr;
    platform::SpriteRenderer* bubbleSpriteRenderer = nullptr;

    // The icon (a sprite key) in the bubble, and the bubble beside the person as the scene camera sees
    // them; without a scene camera the view is taken to look along the world's forward axis.
    void Init(const std::string& icon);
};

}  // namespace hw::core
