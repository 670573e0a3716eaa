/*
 * Shows one numbered point of the track: Initialize writes the number and stores the card, and the
 * two setters give ShowState their sprite, colour and effect flag.
 */
#include "work/locations/LocationsPointView.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::work {

void LocationsPointView::Initialize(int locationIndex, LocationsPointInfoView* infoView) {
    infoView_ = infoView;
    // Printed as passed: the popup controller adds one, so house 0 reads 1.
    if (scoreLabel) scoreLabel->SetText(std::to_string(locationIndex));
}

void LocationsPointView::ShowState(const std::string& sprite, platform::Color color, bool current) {
    if (pointImage) {
        pointImage->SetSprite(sprite);
        pointImage->SetColor(color);
    }
    if (effectCurrentState) effectCurrentState->SetActive(current);
}

void LocationsPointView::SetCollected() {
    ShowState(spriteUnlockedState, colorUnlockedState, false);
}

void LocationsPointView::SetCurrent() {
    ShowState(spriteCurrentState, colorCurrentState, true);
}

}  // namespace hw::work
