#pragma once

#include <string>
#include <string_view>

namespace hw::platform {

class GameObject;

// Stable names of UI nodes: the object names from the canvas root down, joined by '/'
// ("GameScreen/EventButton").
namespace UiPath {

std::string Of(const GameObject& obj);
// The node at that path under a root canvas (inactive ones included), or nullptr.
GameObject* Find(std::string_view path);

}  // namespace UiPath
}  // namespace hw::platform
