#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include <vector>

#include "platform/engine/ClipPlayer.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/ui/Button.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class HapticManager;
class MoneyController;
class SoundsManager;
class UIButtonManager;
}  // namespace hw::core
namespace hw::platform {
class Text;
}
namespace hw::services {
class AnalyticsController;
}

namespace hw::events {

// Asks for a rating on the store page and pays its money reward whichever button is pressed. It shows
// itself outside the popup stack and can be answered once in the life of the scene.
class RateUsPopup : public ui::BasePopup {
  public:
    static constexpr const char* kStorePageUrl = "https://hearthwick.example/store";
    static constexpr const char* kRewardPlacement = "rate_us";
    // The balloons rise this long after the popup has shown, one after another this far apart.
    static constexpr double kBalloonsDelay = 1.25;
    static constexpr double kBalloonsInterval = 0.5;

    // One balloon: the clip its player plays.
    struct Balloon {
        platform::ClipPlayer* animation = nullptr;
        platform::AnimationClip clip;
    };

    using Inject = platform::Deps<core::MoneyController, services::AnalyticsController, core::UIButtonManager,
                                  core::HapticManager, core::SoundsManager>;

    // Authored.
    platform::Text* rewardCountLabel = nullptr;
    platform::Button* yesButton = nullptr;
    platform::Button* closeButton = nullptr;
    std::vector<Balloon> balloons;

    void Construct(std::shared_ptr<core::MoneyController> money,
                   std::shared_ptr<services::AnalyticsController> analytics,
                   std::shared_ptr<core::UIButtonManager> buttons,
                   std::shared_ptr<core::HapticManager> haptics, std::shared_ptr<core::SoundsManager> sounds);

    // Fills and shows the popup; `callback` runs once, after it has closed.
    void Initialize(std::int32_t rewardMoneyCount, std::function<void()> callback);

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void OnYes();
    void OnClose();
    void CompleteAnswer();
    void RemoveHandlers();
    void PlayBalloons();

    std::shared_ptr<core::MoneyController> money_;
    std::shared_ptr<services::AnalyticsController> analytics_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    std::shared_ptr<core::HapticManager> haptics_;
    std::shared_ptr<core::SoundsManager> sounds_;
    std::function<void()> closeCallback_;
    std::int32_t rewardMoneyCount_ = 0;
    platform::WeakRef<platform::Button> yesListened_;
    platform::WeakRef<platform::Button> closeListened_;
    platform::UiEvent<>::ListenerId yesListener_ = 0;
    platform::UiEvent<>::ListenerId closeListener_ = 0;
    platform::CompositeDisposable balloonWaits_;
};

}  // namespace hw::events
