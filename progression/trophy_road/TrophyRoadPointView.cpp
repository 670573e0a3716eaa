/*
 * Shows one point of the road: its score threshold and one of three looks, base, current or
 * collected. Initialize takes the point's two cards, writes the threshold into each look's label
 * and starts with the base look, so a later state has to be set after it.
 */
#include "progression/trophy_road/TrophyRoadPointView.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TransformTweens.h"
#include "platform/engine/TweenManager.h"
#include "platform/ui/Text.h"

namespace hw::progression {

void TrophyRoadPointView::Initialize(const core::TrophyRoadRewardItem& point,
                                     TrophyRoadPointInfoView* freeCard,
                                     TrophyRoadPointInfoView* premiumCard) {
    freeInfoView_ = freeCard;
    premiumInfoView_ = premiumCard;
    const std::string threshold = std::to_string(point.scoreCountToUnlock);
    for (platform::Text* label : {scoreLabel, currentScoreLabel, collectedScoreLabel})
        if (label) label->SetText(threshold);
    SetBaseView();
}

// Switches all three looks in one pass so that two never stay on together. If the wanted look is
// not authored, the others are still hidden.
void TrophyRoadPointView::ShowLook(const platform::GameObject* look) {
    for (platform::GameObject* object : {baseView, collectedView, currentView})
        if (object) object->SetActive(object == look);
}

void TrophyRoadPointView::SetBaseView() {
    ShowLook(baseView);
}

void TrophyRoadPointView::SetCurrent() {
    ShowLook(currentView);
}

void TrophyRoadPointView::SetCollected() {
    ShowLook(collectedView);
}

void TrophyRoadPointView::PlayFilledAnimation() {
    // Stops a running punch and restores full size first, so a repeated call does not punch from a
    // half-changed scale.
    platform::TweenManager::KillAll(&transform());
    transform().SetLocalScale({1, 1, 1});
    platform::TransformTweens::PunchScale(transform(), {0.5f, 0.5f, 0.5f}, 0.2f, 10, 1);
}

}  // namespace hw::progression
