#pragma once

#include <memory>

#include "core/progression/TrophyRoadRewardItem.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Component.h"
#include "platform/runtime/Disposable.h"
#include "platform/ui/LocalizedString.h"
#include "progression/trophy_road/TrophyRoadPointState.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::progression {

// One reward card of a trophy-road point (the free or the premium tier): its icon, amount or name, and
// the state objects of its looks. The claim button is wired by the binder.
class TrophyRoadPointInfoView : public platform::Component {
  public:
    // Authored.
    platform::RectTransform* Root = nullptr;
    platform::Text* moneyCountLabel = nullptr;
    platform::Text* featureNameLabel = nullptr;
    platform::Image* featureIcon = nullptr;
    platform::GameObject* iconNextState = nullptr;
    platform::GameObject* currentState = nullptr;
    platform::GameObject* collectedState = nullptr;
    platform::GameObject* lockedState = nullptr;
    platform::GameObject* claimState = nullptr;
    platform::GameObject* claimButtonAnimation = nullptr;
    platform::Button* Button = nullptr;
    platform::Image* claimFeatureIcon = nullptr;
    platform::Image* collectedFeatureIcon = nullptr;
    platform::GameObject* itemBackground = nullptr;  // behind clothes and furniture
    // Where a tooltip about the card points from (its top edge); the card's root when absent.
    platform::Transform* TooltipViewPoint = nullptr;
    // The card's description (may be absent): the start text, and for the third house its own.
    platform::Text* descriptionLabel = nullptr;
    platform::LocalizedString startDescriptionLocalized;
    platform::LocalizedString descriptionLocalized;
    // The claim glow's pulse while the card has the focus.
    platform::ClipPlayer* claimAnimation = nullptr;
    platform::AnimationClip claimClip{"TrophyClaimPulse", 1.0f, true};

    virtual ~TrophyRoadPointInfoView() = default;

    // The tier's icon and its amount or name; clears the claimed mark.
    virtual void Initialize(const core::TrophyRoadRewardItem& point, bool isPremium);
    virtual void SetState(TrophyRoadPointState state);
    void SetRewardClaimAvailable(bool available);
    // The claim glow pulses while focused; nothing on a claimed card.
    void SetFocused(bool focused);
    bool IsCollected() const { return isCollected_; }
    TrophyRoadPointState State() const { return state_; }

  protected:
    void ApplyState(TrophyRoadPointState state);
    void OnDestroy() override;

  private:
    void BindDescription(const platform::LocalizedString& text);
    void BindFeatureName(const platform::LocalizedString* text);

    std::shared_ptr<platform::IDisposable> descriptionBinding_;
    std::shared_ptr<platform::IDisposable> featureNameBinding_;
    bool hasClaimReward_ = false;
    bool isCollected_ = false;
    TrophyRoadPointState state_ = TrophyRoadPointState::Base;
};

}  // namespace hw::progression
