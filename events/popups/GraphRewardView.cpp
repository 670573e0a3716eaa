/*
 * Shows one reward card and switches its look, with received_ following the look last applied. The
 * track reuses cards, so a card goes back through the template look before it is filled for
 * another position.
 */
#include "events/popups/GraphRewardView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::events {

void GraphRewardView::Fill(const std::string& sprite, int count) {
    if (rewardTypeImage != nullptr) rewardTypeImage->SetSprite(sprite);
    if (countLabel != nullptr) countLabel->SetText(std::to_string(count));
    if (iconReceivedState != nullptr) iconReceivedState->gameObject().SetActive(false);
}

void GraphRewardView::SetTemplateLook() {
    received_ = false;
    if (backImage != nullptr) {
        backImage->SetSprite(spriteTemplateState);
        backImage->SetColor(colorTemplateState);
    }
    if (rewardTypeImage != nullptr) rewardTypeImage->SetColor(platform::Color::White());
    if (countLabel != nullptr) countLabel->SetColor(platform::Color::Black());
    if (iconReceivedState != nullptr) iconReceivedState->gameObject().SetActive(false);
}

// Starting from the template look undoes a received card's faded picture, label colour, check mark
// and flag; after that just the back differs.
void GraphRewardView::SetCurrentLook() {
    SetTemplateLook();
    if (backImage != nullptr) {
        backImage->SetSprite(spriteCurrentState);
        backImage->SetColor(colorCurrentState);
    }
}

// Only the reward's picture is faded, by default to half; the back and the count take their own
// colours.
void GraphRewardView::SetReceivedLook() {
    received_ = true;
    if (backImage != nullptr) {
        backImage->SetSprite(spriteReceivedState);
        backImage->SetColor(spriteColorReceivedState);
    }
    if (rewardTypeImage != nullptr)
        rewardTypeImage->SetColor(platform::Color::White().WithAlpha(alphaReceivedState));
    if (countLabel != nullptr) countLabel->SetColor(colorReceivedState);
    if (iconReceivedState != nullptr) iconReceivedState->gameObject().SetActive(true);
}

}  // namespace hw::events
