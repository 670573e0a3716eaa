#pragma once

#include <functional>
#include <string>

#include "platform/runtime/Subscription.h"
#include "progression/goals/ISequenceGoalsButton.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Animator;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace hw::platform
namespace hw::core {
class ITrophyRoadFeatures;
}
namespace hw::ui {
class GameScreen;
}

namespace hw::hud {

// The HUD's story-goal button: the current goal's name and the chain's progress, turning into a claim
// button when the goal is complete, or a full bar when only the house unlock is left.
class SequenceGoalsButtonView : public ui::BaseView, public progression::ISequenceGoalsButton {
  public:
    static constexpr const char* kGoalsTable = "GoalsTable";

    // Authored.
    platform::GameObject* descriptionPanel = nullptr;
    platform::Text* descriptionLabel = nullptr;
    platform::RectTransform* progressImage = nullptr;
    platform::RectTransform* progressFillImage = nullptr;
    platform::Text* progressText = nullptr;
    platform::Button* ClaimButton = nullptr;
    platform::Button* FullProgressButton = nullptr;
    platform::Button* FocusOnGoalButton = nullptr;
    platform::Animator* animator = nullptr;
    // Where the tutorials and the first-run hint put the pointing hand.
    platform::RectTransform* FTUETutorialFingerPoint = nullptr;

    // Built on the game screen's left, under the counters, and added to its views.
    static SequenceGoalsButtonView& Build(ui::GameScreen& gameScreen);

    void Initialize(const std::string& descriptionKey, float goalsProgress) override;
    void SetDefaultState() override;
    void SetReadyToClaimState() override;
    void SetFullProgressState() override;
    void PlayNewGoalAnimation() override;
    void SetClaimInteractable(bool interactable) override;
    platform::Vector3 ClaimPosition() const override;
    void SetClaimHandler(std::function<void()> onClaim) override;
    void SetFocusHandler(std::function<void()> onFocus) override;
    // The focus face's own click feedback.
    void FocusOnGoalButton_OnClick();
    void Show(bool immediately, std::function<void()> callback) override;
    void Hide(bool immediately, std::function<void()> callback) override;
    void Close() override;

    // The trophy road's features, which decide the first-run hint; may be absent (no hint).
    void SetTrophyRoadFeatures(const core::ITrophyRoadFeatures* features) { features_ = features; }
    bool HasTooltip() const { return hasTooltip_; }
    // The first Initialize of the process shows the hint once; tests start a new process here.
    static void ResetForTests() { wasTooltipInitializedBefore_ = false; }

  protected:
    void OnDestroy() override;

  private:
    // Once the player can work, the reversed hand points at the button the first time it shows a goal.
    void ShowVisualHandTooltip();
    void HideVisualHandTooltip();
    void SetState(bool description, bool claim, bool focus, bool frame, bool full);

    std::function<void()> onClaim_;
    std::function<void()> onFocus_;
    const core::ITrophyRoadFeatures* features_ = nullptr;
    bool hasTooltip_ = false;
    platform::Subscription tooltipTap_;
    static inline bool wasTooltipInitializedBefore_ = false;
};

}  // namespace hw::hud
