#pragma once

#include <functional>

#include "platform/engine/Component.h"

namespace hw::ui {

// Animates a view in and out. The callback runs once when the animation has finished (never, when a
// later show or hide stopped it), or at once when immediate or when there is nothing to animate.
class Showable : public platform::Component {
  public:
    using Callback = std::function<void()>;

    virtual void Show(bool immediately, Callback callback) = 0;
    virtual void Hide(bool immediately, Callback callback) = 0;
};

}  // namespace hw::ui
