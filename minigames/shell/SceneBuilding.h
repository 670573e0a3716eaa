#pragma once

#include <initializer_list>
#include <string>

#include "core/feedback/HapticTypes.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::minigames {

// The pieces the mini-game scene and the coloring book are built from in code.
namespace SceneBuilding {

inline constexpr const char* kTable = "MinigamesTable";  // their texts
inline constexpr platform::Color kInk{0.16f, 0.17f, 0.22f, 1};

// A root canvas of its own under a scene object, covering the screen.
platform::RectTransform& CanvasUnder(platform::Transform& parent, const std::string& name, int sortingOrder);
// A label showing an entry of the table, centred at `position` of its parent.
platform::Text& Label(platform::Transform& parent, const std::string& name, platform::Vector2 position,
                      platform::Vector2 size, float fontSize, const std::string& entry,
                      platform::Color color = platform::Color::White());
platform::Button& LabelledButton(platform::Transform& parent, const std::string& name,
                                 platform::Vector2 anchor, platform::Vector2 position, platform::Vector2 size,
                                 const std::string& sprite, const std::string& entry, float fontSize = 42);
// An animator with these states (the first is the one it starts in).
platform::Animator& StatesAnimator(platform::GameObject& obj, std::initializer_list<const char*> states,
                                   float length = 0.3f);
// A message that fades away by itself, with a haptic when it shows; hidden until shown.
platform::GameObject& Popup(platform::Transform& parent, const std::string& name, const std::string& entry,
                            platform::Vector2 position, core::HapticTypes haptic);

}  // namespace SceneBuilding

// Shows a popup's appearance again from its start (off, then on at once).
void ReplayAppearance(platform::GameObject* popup);

}  // namespace hw::minigames
