/*
 * Formats an answer's money amount and colours it by sign, or in the unavailable colour.
 */
#include "events/popups/QuestionAnswerMoneyView.h"

#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Text.h"

namespace hw::events {

void QuestionAnswerMoneyView::SetData(MoneyType moneyType, int count) {
    // Kept even without a label, since LastValue reads it and SetRvAvailable needs its sign to
    // restore the colour.
    lastValue_ = count;
    if (moneyLabel == nullptr) return;
    // Income of 50 reads $50/h; any other type with -200 reads -200$.
    moneyLabel->SetText(moneyType == MoneyType::Income ? platform::Format("${0}/h", count)
                                                       : platform::Format("{0}$", count));
    moneyLabel->SetColor(count < 0 ? negativeValue : positiveValue);
}

void QuestionAnswerMoneyView::SetActivity(bool isActive) {
    gameObject().SetActive(isActive);
}

void QuestionAnswerMoneyView::SetRvAvailable(bool rvAvailable) {
    if (moneyLabel == nullptr) return;
    if (!rvAvailable) {
        moneyLabel->SetColor(noRvAvailableValue);
        return;
    }
    moneyLabel->SetColor(lastValue_ < 0 ? negativeValue : positiveValue);
}

}  // namespace hw::events
