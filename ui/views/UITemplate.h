#pragma once

#include "platform/engine/Math.h"

namespace hw::platform {
class RectTransform;
}

namespace hw::ui {

// The colour theme of a bit of UI; offers carry one too.
enum class UITemplateType { Red = 0, Green = 1, Blue = 2, Pink = 3 };

struct UITemplate {
    UITemplateType TemplateType = UITemplateType::Red;
    platform::Color Color = platform::Color::White();
    platform::RectTransform* Root = nullptr;
};

}  // namespace hw::ui
