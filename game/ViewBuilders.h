#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace hw::platform {
class GameObject;
class RectTransform;
}  // namespace hw::platform
namespace hw::ui {
class BaseView;
class PopupShowable;
}  // namespace hw::ui

namespace hw::game {

// The small pieces the trophy-road and login-calendar builders share.
namespace ViewBuilders {

// A picture that takes no taps, centred on its parent: one look of a view that switches between looks.
platform::GameObject& AddLook(platform::RectTransform& parent, const std::string& name,
                              const std::string& sprite, platform::Vector2 size);
// A HUD widget fades in and out with its canvas group.
void AddFade(ui::BaseView& view);
// A popup opens and closes with its body scaling in and out.
ui::PopupShowable& AddPopupShowable(ui::BaseView& popup, platform::RectTransform& body);

}  // namespace ViewBuilders

}  // namespace hw::game
