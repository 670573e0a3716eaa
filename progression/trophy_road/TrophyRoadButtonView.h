#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/utils/RemapValue.h"
#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Math.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class ParticleSystem;
class Slider;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class NotificationCounter;
class UIParticlesToTarget;
}  // namespace hw::ui

namespace hw::progression {

// The HUD's trophy-road button: the progress towards the next point, the badge of rewards waiting and the
// fly-in of earned score.
class TrophyRoadButtonView : public ui::BaseView {
  public:
    // Authored.
    platform::Slider* progressSlider = nullptr;
    platform::Text* progressLabel = nullptr;
    platform::GameObject* newRewardParticles = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;
    ui::UIParticlesToTarget* trophyRoadCollect = nullptr;
    std::vector<core::RemapValue> remapVisualScores;
    platform::GameObject* baseView = nullptr;
    platform::GameObject* hasRewardView = nullptr;
    // Plays as the fill reaches a point.
    platform::ClipPlayer* hasRewardAnimation = nullptr;
    platform::AnimationClip hasRewardClip{"TrophyButtonReward", 0.6f, false};
    // Bursts as the flown points arrive.
    platform::GameObject* baseParticleEffect = nullptr;
    platform::Button* Button = nullptr;
    platform::Transform* TooltipViewPoint = nullptr;

    void UpdateProgress(std::int32_t minScore, std::int32_t maxScore, std::int32_t currentScore,
                        std::function<void()> callback);
    void AddScoreVisual(platform::Vector3 pos, std::int32_t addScore, bool isScene,
                        std::function<void()> callback);
    void SetNotificationActivity(std::int32_t count);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
    void OnDestroy() override;

  private:
    bool isInitialized_ = false;
    std::int32_t lastMinScore_ = 0;
    float sliderValue_ = 0;
};

}  // namespace hw::progression
