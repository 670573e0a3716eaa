/*
 * Paints a track point in one of three looks; each look sets both sprite and colour, so a reused
 * point can go from one to another in any order.
 */
#include "events/popups/GraphRewardPointView.h"

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::events {

void GraphRewardPointView::SetNumber(int number) {
    if (numberLabel != nullptr) numberLabel->SetText(std::to_string(number));
}

// The template look has no colour field of its own: white clears the tint of an earlier look.
void GraphRewardPointView::SetTemplateLook() {
    if (pointImage == nullptr) return;
    pointImage->SetSprite(spriteTemplateState);
    pointImage->SetColor(platform::Color::White());
}

void GraphRewardPointView::SetCurrentLook() {
    if (pointImage == nullptr) return;
    pointImage->SetSprite(spriteCurrentState);
    pointImage->SetColor(colorCurrentState);
}

void GraphRewardPointView::SetReceivedLook() {
    if (pointImage == nullptr) return;
    pointImage->SetSprite(spriteReceivedState);
    pointImage->SetColor(colorReceivedState);
}

}  // namespace hw::events
