#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::ui {

// A text with an icon that floats up and fades out.
class FloatingText : public platform::Component {
  public:
    // Scene values.
    platform::Text* text = nullptr;
    platform::Image* icon = nullptr;
    platform::CanvasGroup* canvasGroup = nullptr;
    float duration = 1.5f;
    float delayBeforeFade = 1;
    float floatDistance = 100;  // local units upward
    platform::Ease ease = platform::Ease::OutSine;

    // `callback` gets this instance once it has faded out.
    void Show(const std::string& message, const std::string& sprite,
              std::function<void(FloatingText&)> callback);
};

}  // namespace hw::ui
