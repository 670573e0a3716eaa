#pragma once

#include <string>

#include "platform/engine/Math.h"

namespace hw::platform {
class Button;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::ui {

class BaseView;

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
// The view fades in and out with a canvas group of its own.
void AddFade(BaseView& view);

}  // namespace UiBuilders
}  // namespace hw::ui
