/*
 * Writes a signed amount and its matching colour to the badge's label and switches the badge on or
 * off; zero reads "+0" in the positive colour.
 */
#include "events/popups/HardCurrencyView.h"

#include <cstdlib>

#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Text.h"

namespace hw::events {

void HardCurrencyView::SetData(int count) {
    lastValue_ = count;
    if (moneyLabel == nullptr) return;
    // Widened first, because the smallest int has no positive counterpart in int.
    const long long magnitude = std::llabs(static_cast<long long>(count));
    moneyLabel->SetText(platform::Format("{0}{1}", count < 0 ? "-" : "+", magnitude));
    moneyLabel->SetColor(count < 0 ? negativeValue : positiveValue);
}

void HardCurrencyView::SetActivity(bool isActive) {
    gameObject().SetActive(isActive);
}

}  // namespace hw::events
