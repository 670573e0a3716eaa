#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Text;
}

namespace hw::events {

// The hard-currency badge of an answer: "-5" for a price, "+5" for a gain.
class HardCurrencyView : public platform::Component {
  public:
    // Authored.
    platform::Text* moneyLabel = nullptr;
    platform::Color positiveValue{0.2f, 0.8f, 0.2f, 1};
    platform::Color negativeValue{0.9f, 0.2f, 0.2f, 1};

    void SetData(int count);
    void SetActivity(bool isActive);
    int LastValue() const { return lastValue_; }

  private:
    int lastValue_ = 0;
};

}  // namespace hw::events
