#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Subject.h"
#include "platform/runtime/Unit.h"
#include "shop/popup/ShopItemView.h"

namespace hw::core {
class IReadonlyTimer;
class ITimerFormatter;
class UIButtonManager;
}  // namespace hw::core
namespace hw::platform {
class GameObject;
class RectTransform;
}  // namespace hw::platform

namespace hw::shop {

// A card of the rewarded-video section: its reward for a video (or a ticket, with the ticket look), the
// rewards taken this cycle ("2/3"), a no-offer look while neither a video nor a ticket is there, and the
// rest's countdown, ticking while the card is shown.
class RvOfferView : public ShopItemView {
  public:
    enum class ViewState : std::uint8_t {
        Unavailable = 0,
        RewardReadyToCollect = 1,
        TicketsAvailable = 2,
        Cooldown = 3,
    };

    // Authored.
    platform::RectTransform* root = nullptr;
    platform::GameObject* noOfferRoot = nullptr;
    platform::GameObject* normalRoot = nullptr;
    platform::GameObject* timerRoot = nullptr;
    platform::Text* timerText = nullptr;
    platform::Text* adsWatchedText = nullptr;
    std::string adsWatchedFormat = "{0}/{1}";
    platform::Image* videoIcon = nullptr;
    std::string rvSprite;
    std::string ticketsSprite;
    platform::GameObject* notificationMark = nullptr;
    platform::GameObject* videoCaption = nullptr;   // "Watch"
    platform::GameObject* ticketCaption = nullptr;  // shown instead while a ticket pays
    platform::Image* ticketsBackground = nullptr;
    std::vector<platform::Image*> greyscaleImages;  // greyed while no reward can be had
    platform::Color normalColor = platform::Color::White();
    platform::Color normalBackgroundColor = platform::Color::White();
    platform::Color cooldownColor{0.45f, 0.45f, 0.45f, 1};
    platform::Color cooldownBackgroundColor{0.6f, 0.6f, 0.6f, 1};
    platform::RectTransform* ToolTipRoot = nullptr;
    const core::ITimerFormatter* timerFormatter = nullptr;
    core::UIButtonManager* buttons = nullptr;  // the rejected-click blink of the countdown

    void Initialize(const std::string& sprite, std::int32_t count, const core::IReadonlyTimer* timer,
                    std::int32_t watched, std::int32_t max);
    void SetState(ViewState state);
    ViewState State() const { return state_; }
    void UpdateAdsWatchedText(std::int32_t watched);
    void OnShow();
    // Initialised, its rest over and a reward to be had.
    bool Available() const;

    // A tap outside the rest.
    platform::Observable<platform::Unit> RewardReadyClicked() const { return rewardReadyClicked_; }
    // The rest has just ended.
    platform::Observable<platform::Unit> OnTimerExpired() const { return onTimerExpired_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void OnClick();
    void StartTicking();
    void Tick();
    void WriteTimer();

    const core::IReadonlyTimer* timer_ = nullptr;
    std::int32_t max_ = 1;
    bool initialized_ = false;
    ViewState state_ = ViewState::Unavailable;
    platform::Subject<platform::Unit> rewardReadyClicked_;
    platform::Subject<platform::Unit> onTimerExpired_;
    platform::CompositeDisposable ticking_;
};

}  // namespace hw::shop
