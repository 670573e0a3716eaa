#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/UiEvent.h"

namespace hw::platform {
class Button;
class GameObject;
class Text;
}  // namespace hw::platform
namespace hw::core {
class UIButtonManager;
}
namespace hw::events {
class GraphRewardsController;
class GraphsActionSystemController;
}  // namespace hw::events
namespace hw::progression {
class EnergyController;
}

namespace hw::ui {
class PopupManager;
}  // namespace hw::ui

namespace hw::hud {

class StartEventButtonView;

// The Go button's press (click feedback, energy payment, the energy popup when short, then the event) and
// its reward-track badge.
class StartEventButtonViewController : public platform::Component {
  public:
    using Inject = platform::Deps<core::UIButtonManager, progression::EnergyController, ui::PopupManager,
                                  events::GraphsActionSystemController, events::GraphRewardsController>;

    // Authored.
    StartEventButtonView* startEventButtonView = nullptr;
    platform::GameObject* activeRewardNotificationRoot = nullptr;
    platform::Text* activeRewardsLabel = nullptr;
    platform::GameObject* waitingForRewardNotificationRoot = nullptr;
    platform::Text* waitingForRewardsLabel = nullptr;

    void Construct(std::shared_ptr<core::UIButtonManager> buttonManager,
                   std::shared_ptr<progression::EnergyController> energyController,
                   std::shared_ptr<ui::PopupManager> popupManager,
                   std::shared_ptr<events::GraphsActionSystemController> graphsController,
                   std::shared_ptr<events::GraphRewardsController> graphRewards);

    // Picks and plays the event of the current day step; when none plays, gives back what this press
    // paid for it.
    virtual void ProcessStory();
    void SetRewardsActivityForTutorial(bool isActive);

  protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnButtonClicked();
    void AfterClickFeedback();
    bool TryPayForStory();
    void WaitForEnergyPopup();
    void RefreshRewards();
    void ShowRewardCounter();
    void TickCountdown();

    std::shared_ptr<core::UIButtonManager> buttonManager_;
    std::shared_ptr<progression::EnergyController> energyController_;
    std::shared_ptr<ui::PopupManager> popupManager_;
    std::shared_ptr<events::GraphsActionSystemController> graphsController_;
    std::shared_ptr<events::GraphRewardsController> graphRewards_;
    platform::WeakRef<platform::Button> listenedButton_;
    platform::UiEvent<>::ListenerId clickListener_ = 0;
    platform::EngineEvent<>::Id rewardsListener_ = 0;
    bool listening_ = false;
    bool clickListening_ = false;
    platform::Subscription countdownTick_;
    bool countdownRunning_ = false;
    std::int32_t paidForPress_ = 0;  // the energy the press in progress paid, until ProcessStory
};

}  // namespace hw::hud
