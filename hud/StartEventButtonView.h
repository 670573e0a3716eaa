#pragma once

#include <memory>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/Ease.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/LocalizedString.h"
#include "ui/views/BaseView.h"

namespace hw::platform {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::events {
class GraphRewardsController;
}
namespace hw::life {
class DaySystemController;
}

namespace hw::hud {

// The Go button of the HUD: one press plays one scripted event. It bounces now and then, shows the day
// number and takes presses only from the end of a show until the next hide.
class StartEventButtonView : public ui::BaseView {
  public:
    using Inject = platform::Deps<events::GraphRewardsController, life::DaySystemController>;

    // Authored. Tutorials and hints point at Button and TooltipViewPoint.
    platform::Button* Button = nullptr;
    platform::Transform* TooltipViewPoint = nullptr;
    platform::ClipPlayer* bounceAnimation = nullptr;  // its transform identifies the bounce loop
    platform::AnimationClip bounceClip;
    platform::Vector2 bounceRandomDelay{3, 6};  // both bounds inclusive
    float bounceDuration = 0.5f;
    platform::Ease bounceEase = platform::Ease::OutQuad;
    platform::GameObject* disableOnTutorial = nullptr;  // may be absent
    platform::Text* dayText = nullptr;
    platform::LocalizedString dayFormatLocalized;  // one placeholder {0}: the day number
    platform::GameObject* hasRewardParticles = nullptr;

    void Construct(std::shared_ptr<events::GraphRewardsController> graphRewards,
                   std::shared_ptr<life::DaySystemController> daySystem);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    void StopBounceAnimation();
    void ToggleTutorial(bool enable);

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void StartBounceAnimation();
    void Bounce();
    void RefreshDay();
    const void* BounceId() const;

    std::shared_ptr<events::GraphRewardsController> graphRewards_;
    std::shared_ptr<life::DaySystemController> daySystem_;
    platform::EngineEvent<>::Id dayRefreshId_ = 0;
    bool listeningToDays_ = false;
    std::shared_ptr<platform::IDisposable> dayBinding_;
};

}  // namespace hw::hud
