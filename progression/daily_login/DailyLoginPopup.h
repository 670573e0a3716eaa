#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/runtime/DateTime.h"
#include "platform/ui/UiEvent.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace hw::platform

namespace hw::progression {

class DailyLoginRewardView;
struct DailyLoginRewardsContainer;

// The login calendar: a view per day, the claim button while a day is due and the countdown to the next
// one otherwise.
class DailyLoginPopup : public ui::BasePopup {
  public:
    using ViewBuilder = std::function<DailyLoginRewardView*(platform::Transform& parent)>;

    // Authored.
    platform::Transform* commonViewsRoot = nullptr;
    platform::Transform* lastViewRoot = nullptr;
    platform::GameObject* claimButtonRoot = nullptr;
    platform::GameObject* timerRoot = nullptr;
    platform::Text* timeToNextDayLabel = nullptr;
    std::vector<platform::Button*> closeButtons;
    platform::Button* ClaimButton = nullptr;
    ViewBuilder RewardViewTemplate;
    ViewBuilder LastRewardViewTemplate;

    void Awake() override;
    void OnDestroy() override;

    // Builds a view per day, the last one from its own template.
    void Initialize(const DailyLoginRewardsContainer& container);
    void SetupViewsProgressState(std::int32_t currentDayNumber, std::int32_t availableReward);
    void SetClaimAvailable();
    void SetupTimer();
    void SetTime(platform::TimeSpan remaining);
    const std::vector<DailyLoginRewardView*>& RewardViews() const { return rewardViews_; }

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

  private:
    void SetButtonsInteractable(bool interactable);

    std::vector<DailyLoginRewardView*> rewardViews_;
    std::vector<platform::UiEvent<>::ListenerId> closeListeners_;
};

}  // namespace hw::progression
