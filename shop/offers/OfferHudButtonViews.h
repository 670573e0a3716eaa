#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "shop/offers/IHudOfferButton.h"
#include "ui/views/BaseView.h"

namespace hw::core {
class IOfferColumnEntry;
class IReadonlyTimer;
}  // namespace hw::core
namespace hw::platform {
class Button;
class GameObject;
class Image;
class Text;
class Tween;
}  // namespace hw::platform
namespace hw::ui {
class NotificationCounter;
}

namespace hw::shop {

struct OfferPurchaseData;

// A HUD button of one offer in the HUD's offer column; each offer has its own view type, which the
// game screen tells apart.
class OfferHudButtonView : public ui::BaseView, public IHudOfferButton {
  public:
    // Authored.
    platform::Button* Button = nullptr;
    ui::NotificationCounter* Notification = nullptr;  // may be absent
    core::IOfferColumnEntry* columnEntry = nullptr;   // may be absent

    platform::Button* HudButton() const override { return Button; }
};

class AdBlockHudButtonView final : public OfferHudButtonView {};
class HotOfferHudButtonView final : public OfferHudButtonView {};
class RentX2HudButtonView final : public OfferHudButtonView {};
class JobOfferHudButtonView final : public OfferHudButtonView {};
// Shown for a limited window after it first starts.
class RetroPackButtonView final : public OfferHudButtonView {};

// The HUD button of the premium trophy road's offer.
class TrophyRoadPremiumHudButtonView final : public OfferHudButtonView {};

// The HUD button of the starter pack: the offer's countdown while it can be taken, then a glaring look
// while a day waits to be collected; a badge with the new marker on the first unlock.
class StarterPackButtonView : public ui::BaseView, public IHudOfferButton {
  public:
    // Authored.
    platform::Text* featureBuyTimeLabel = nullptr;
    ui::NotificationCounter* notificationCounter = nullptr;
    platform::Image* iconButton = nullptr;
    platform::Image* iconHasRewardButton = nullptr;
    platform::Image* labelButton = nullptr;
    platform::Image* glareLabelButton = nullptr;  // the shine over the label, glaring with a reward
    platform::GameObject* baseView = nullptr;
    platform::GameObject* hasRewardView = nullptr;
    platform::Color timerNormalColor = platform::Color::White();
    platform::Color timerPreEndedColor{1, 0.35f, 0.3f, 1};
    float timerPreEndedInSecond = 3600;
    platform::Button* Button = nullptr;
    core::IOfferColumnEntry* columnEntry = nullptr;  // may be absent

    platform::Button* HudButton() const override { return Button; }

    void Init(const std::string& baseIcon, const std::string& hasRewardIcon, const std::string& label,
              platform::Color timerColor);
    void SetBaseState();
    void SetHasRewardState();
    void SetNotificationsCount(std::int32_t count, bool isFirstTime);
    void SetPurchasedState() { isPurchased_ = true; }
    void SetRemainTime(const core::IReadonlyTimer& timer);
    bool HasRewardLook() const { return hasRewardLook_; }
    bool IsGlaring() const { return glareAnimation_ != nullptr; }

  protected:
    void OnDestroy() override;

  private:
    void StopGlare();

    bool isPurchased_ = false;
    bool hasRewardLook_ = false;
    std::shared_ptr<platform::Tween> glareAnimation_;  // loops while the has-reward look shows
};

// The HUD button of the current house's unlock offer: its pictures and the countdown of its window.
class BuyHouseButtonView : public ui::BaseView, public IHudOfferButton {
  public:
    // Authored.
    platform::Button* BuyHouseButton = nullptr;
    ui::NotificationCounter* Notification = nullptr;
    platform::Text* timeLabel = nullptr;
    platform::Color timerNormalColor = platform::Color::White();
    platform::Color timerPreEndedColor{1, 0.35f, 0.3f, 1};
    platform::Image* buttonImage = nullptr;
    platform::Image* labelImage = nullptr;
    core::IOfferColumnEntry* columnEntry = nullptr;  // may be absent

    platform::Button* HudButton() const override { return BuyHouseButton; }

    void UpdateTimer(const core::IReadonlyTimer* timer);
    void UpdateImages(const OfferPurchaseData* data);
};

}  // namespace hw::shop
