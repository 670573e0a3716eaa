#pragma once

#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Tween.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace hw::platform
namespace hw::ui {
class LockedFeatureView;
}

namespace hw::work {

// What the household's work comes to, in the order of the button's looks.
enum class WorkButtonState {
    OnReset = 0,  // everybody waits for the next task sets
    ReadyToTake = 1,
    InProgress = 2,
    ReadyToClaim = 3,
    LookForJob = 4,
};

// One look: the objects shown only in it and its colours.
struct WorkButtonStateData {
    WorkButtonState State = WorkButtonState::LookForJob;
    platform::GameObject* StateRoot = nullptr;
    std::string BackgroundSprite;  // "" leaves the background off
    platform::Color BackgroundColor = platform::Color::White();
    platform::Color TitleHolderColor = platform::Color::White();
};

// The HUD's work button: one of five looks with its numbers, the count of tasks that wait for the player,
// and the lock until the trophy road opens work.
class WorkButtonView : public ui::BaseView {
  public:
    static constexpr float kColorSeconds = 0.2f;

    // Authored.
    platform::Button* Button = nullptr;
    platform::GameObject* badgeRoot = nullptr;  // shown with the count; none: the label alone
    platform::Text* badgeLabel = nullptr;
    platform::GameObject* lockedRoot = nullptr;
    ui::LockedFeatureView* lockedFeatureView = nullptr;  // may be empty
    platform::Image* background = nullptr;
    platform::Image* titleHolder = nullptr;
    std::vector<WorkButtonStateData> states;
    platform::Text* onResetTimeLabel = nullptr;
    platform::Text* readyToTakeLabel = nullptr;  // UITable "work_button_ready_to_take", {0} the amount
    platform::Text* inProgressTimeLabel = nullptr;
    platform::Image* inProgressFill = nullptr;    // the progress, as the filled part
    platform::Text* readyToClaimLabel = nullptr;  // "{0} {1}": UITable "work_button_ready_to_claim", amount

    ~WorkButtonView() override;

    void SetUnlocked(bool unlocked);
    bool IsUnlocked() const { return isUnlocked_; }
    WorkButtonState State() const { return state_; }
    void UpdateState(WorkButtonState state);
    void SetOnResetState(double remainingSeconds);
    void SetReadyToTakeState(int potentialIncome);
    void SetInProgressState(float progress, double remainDuration);
    void SetReadyToClaimState(int claimAmount);
    void SetLookForJobState();
    // The badge shows the count while the button is unlocked; 0 hides it.
    void SetNotificationActivity(int count);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  private:
    void SetBadgeShown(bool shown);

    bool isUnlocked_ = true;
    bool badgeShown_ = false;
    int count_ = 0;
    WorkButtonState state_ = WorkButtonState::LookForJob;
    platform::TweenPtr colorTween_;
};

}  // namespace hw::work
