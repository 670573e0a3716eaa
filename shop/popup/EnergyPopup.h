#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/time/HmsTimerFormatter.h"
#include "core/time/Timer.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "platform/runtime/Json.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class Button;
class GameObject;
class Text;
}  // namespace hw::platform
namespace hw::progression {
class EnergyController;
}
namespace hw::services {
class AdsSkipTicketsController;
class RewardVideoController;
}  // namespace hw::services
namespace hw::ui {
class PopupManager;
}

namespace hw::shop {

// The energy popup's saved progress: rewards taken since the count was last reset, and the end of the
// rest that the last of them started (UTC ticks).
struct EnergyPopupState {
    std::int32_t videosWatched = 0;
    std::int64_t cooldownExpiryTicks = 0;
};
HW_JSON_RECORD(EnergyPopupState, videosWatched, cooldownExpiryTicks)

// Shown when the next event needs more energy than there is: one event's worth of energy for a rewarded
// video, or for an ad-skip ticket (offered only while a video could be shown too), or the way to the
// shop's energy packs. Videos are counted across days up to the energy settings' cap; the reward that
// reaches it starts a rest of adCooldown seconds, after which the count starts again (no reset at
// midnight). A ticket is not counted. Saved under "EnergyPopupState"; a saved state that does not read,
// or that does not fit (a count below zero, a rest further ahead than adCooldown), is logged and starts
// over. Rewarded is cleared on every show and set once it has paid, after which it hides itself.
class EnergyPopup : public ui::BasePopup {
  public:
    enum class PopupStates : std::int32_t { Normal = 0, Unavailable = 1, Cooldown = 2, Ticket = 3 };

    static constexpr const char* kEnergyPopupStateKey = "EnergyPopupState";

    // Authored.
    platform::Button* rvButton = nullptr;
    platform::Button* ticketButton = nullptr;
    platform::Button* shopButton = nullptr;
    platform::Button* unavailableButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::GameObject* normalRvState = nullptr;
    platform::GameObject* unavailableState = nullptr;
    platform::GameObject* cooldownState = nullptr;
    platform::GameObject* ticketsState = nullptr;
    platform::Text* usagesLeft = nullptr;
    platform::GameObject* usagesLeftGo = nullptr;
    platform::LocalizedString usagesFormat;  // "{0}": the videos left before the rest
    platform::Text* timerText = nullptr;
    core::HmsTimerFormatter timerFormatter;
    platform::Text* energyPerRvLabel = nullptr;
    std::string energyPerRvFormat = "X{0}";
    double adCooldown = 86400;                 // seconds of the rest
    ui::PopupManager* popupManager = nullptr;  // the one that shows it, and the shop

    using Inject = platform::Deps<progression::EnergyController, services::RewardVideoController,
                                  services::AdsSkipTicketsController, core::UIButtonManager>;
    void Construct(std::shared_ptr<progression::EnergyController> energy,
                   std::shared_ptr<services::RewardVideoController> rewardVideo,
                   std::shared_ptr<services::AdsSkipTicketsController> tickets,
                   std::shared_ptr<core::UIButtonManager> buttons);

    bool Rewarded() const { return rewarded_; }
    PopupStates State() const { return state_; }
    std::int32_t VideosWatched() const { return videosWatched_; }

    void Show(bool immediately = false, Callback callback = nullptr) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void Load();
    void Save() const;
    void ChooseState();
    void SetState(PopupStates state);
    void RefreshUsages();
    void RefreshCooldown();
    void GiveReward();
    std::int32_t MaxVideoRewards() const;
    bool CanShowVideo() const;

    void OnVideoClicked();
    void OnTicketClicked();
    void OnShopClicked();
    void OnUnavailableClicked();
    void OnCloseClicked();

    std::shared_ptr<progression::EnergyController> energy_;
    std::shared_ptr<services::RewardVideoController> rewardVideo_;
    std::shared_ptr<services::AdsSkipTicketsController> tickets_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    PopupStates state_ = PopupStates::Normal;
    std::int32_t videosWatched_ = 0;
    std::unique_ptr<core::Timer> timer_;
    platform::CompositeDisposable timerSubscription_;
    bool rewarded_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace hw::shop
