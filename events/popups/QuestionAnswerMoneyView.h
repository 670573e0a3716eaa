#pragma once

#include "events/nodes/AnswerData.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Text;
}

namespace hw::events {

// The money badge of an answer: what it gives (positive) or costs (negative), once or per hour.
class QuestionAnswerMoneyView : public platform::Component {
  public:
    // Authored.
    platform::Text* moneyLabel = nullptr;
    platform::Color positiveValue{0.2f, 0.8f, 0.2f, 1};
    platform::Color negativeValue{0.9f, 0.2f, 0.2f, 1};
    platform::Color noRvAvailableValue{0.6f, 0.6f, 0.6f, 1};

    void SetData(MoneyType moneyType, int count);
    void SetActivity(bool isActive);
    void SetRvAvailable(bool rvAvailable);
    int LastValue() const { return lastValue_; }

  private:
    int lastValue_ = 0;
};

}  // namespace hw::events
