#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

class BaseView;
class NotificationCounter;
class PopupShowable;

// The small builders every view built in code uses.
namespace UiBuilders {

// A node centred on its parent, at `position` from the centre.
platform::RectTransform& Node(std::string name, platform::Transform& parent, platform::Vector2 position,
                              platform::Vector2 size);
// A node anchored to one point of its parent (0..1 each way), with its pivot on the same point.
platform::RectTransform& AnchoredNode(std::string name, platform::Transform& parent, platform::Vector2 anchor,
                                      platform::Vector2 position, platform::Vector2 size);
// A picture; a decoration that does not take taps lets them through to what lies below.
platform::Image& AddImage(platform::RectTransform& node, const std::string& sprite, bool takesTaps = true);
// A button over its own picture.
platform::Button& AddButton(platform::RectTransform& node, const std::string& sprite);
platform::Text& AddText(platform::RectTransform& node, float fontSize,
                        platform::Color color = platform::Color::White());
// A text that shows a string-table entry and follows language changes.
platform::Text& AddStaticLabel(platform::RectTransform& node, float fontSize, const std::string& entry,
                               const std::string& table = "UITable");

// A picture that takes no taps, centred on its parent: one look of a view that switches between looks.
platform::GameObject& AddLook(platform::RectTransform& parent, const std::string& name,
                              const std::string& sprite, platform::Vector2 size);
// The count on a button's top-right corner ("Badge" with its "Count"), moved out by outset.
NotificationCounter& AddBadge(platform::RectTransform& button, float size, float fontSize,
                              platform::Vector2 outset = {0, 0});
// A HUD widget fades in and out with its canvas group.
void AddFade(BaseView& view);
// A popup opens and closes with its body scaling in and out.
PopupShowable& AddPopupShowable(BaseView& popup, platform::RectTransform& body);

}  // namespace UiBuilders
}  // namespace hw::ui
