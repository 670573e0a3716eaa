#pragma once

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

// Builders for UI trees in code (views, tests).
namespace UiFactory {

// A new active UI object (with a RectTransform) under parent.
RectTransform& CreateNode(std::string name, Transform* parent = nullptr);
// A new root canvas covering the screen, with a raycaster.
Canvas& CreateCanvas(std::string name, int sortingOrder = 0);
// Stretches rect over its parent's rect (anchors 0..1, no offsets).
void Stretch(RectTransform& rect);

}  // namespace UiFactory
}  // namespace hw::platform
