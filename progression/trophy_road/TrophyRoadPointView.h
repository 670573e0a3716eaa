#pragma once

#include "core/progression/TrophyRoadRewardItem.h"
#include "platform/engine/Component.h"

namespace hw::platform {
class GameObject;
class Text;
}  // namespace hw::platform

namespace hw::progression {

class TrophyRoadPointInfoView;

// The marker of one trophy-road point beside the score slider, with the point's reward cards.
class TrophyRoadPointView : public platform::Component {
  public:
    // Authored.
    platform::Text* scoreLabel = nullptr;
    platform::Text* currentScoreLabel = nullptr;
    platform::Text* collectedScoreLabel = nullptr;
    platform::GameObject* baseView = nullptr;
    platform::GameObject* collectedView = nullptr;
    platform::GameObject* currentView = nullptr;

    // The point's cards: the milestone card alone, or the free and the premium card.
    void Initialize(const core::TrophyRoadRewardItem& point, TrophyRoadPointInfoView* freeCard,
                    TrophyRoadPointInfoView* premiumCard);
    TrophyRoadPointInfoView* FreeInfoView() const { return freeInfoView_; }
    TrophyRoadPointInfoView* PremiumInfoView() const { return premiumInfoView_; }

    void SetBaseView();
    void SetCurrent();
    void SetCollected();
    // A short punch of the marker as the fill passes it.
    void PlayFilledAnimation();

  private:
    void ShowLook(const platform::GameObject* look);

    TrophyRoadPointInfoView* freeInfoView_ = nullptr;
    TrophyRoadPointInfoView* premiumInfoView_ = nullptr;
};

}  // namespace hw::progression
