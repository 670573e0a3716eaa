#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/EngineEvent.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::platform {
class Button;
class GameObject;
class IDisposable;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace hw::platform
namespace hw::ui {
class Showable;
class UIClickDetector;
}  // namespace hw::ui

namespace hw::house {

// The bubble over the ground button of the next room stage that offers to buy it: what is bought, the
// price on a buy button that shows whether the balance covers it, and, when it does not and the shop is
// open, a way to the shop. A buy it cannot pay is refused with the invalid-click feedback and the HUD
// money widget's blink; a tap outside it closes it. The area-buying flow opens, fills and answers it.
class BuyAreaPopup : public ui::BasePopup {
  public:
    // What the popup asks of the game above the house; each may be empty.
    struct Links {
        std::function<bool()> isShopUnlocked;       // the trophy road has opened the shop
        std::function<void()> openShop;             // the shop, at its money section
        std::function<void()> blinkNotEnoughMoney;  // the HUD money widget's blink
    };

    // Authored; may be empty.
    ui::Showable* popupShowable = nullptr;  // the bubble's content, hidden while the popup stays open
    platform::RectTransform* rectTransform = nullptr;        // the bubble, placed over its point
    platform::RectTransform* parentRectTransform = nullptr;  // the rectangle it is placed in
    platform::Text* upgradeLabel = nullptr;
    platform::Text* costLabel = nullptr;
    platform::Button* buyButton = nullptr;
    platform::Button* shopButton = nullptr;
    ui::UIClickDetector* closeDetector = nullptr;  // a tap outside the bubble
    std::string enoughMoneySprite;
    std::string notEnoughMoneySprite;
    platform::GameObject* shopRoot = nullptr;
    platform::LocalizedString buyLocalizedString;  // "{0}": the room name in quotes
    platform::RectTransform* TutorialRectTransform = nullptr;
    Links links;

    ~BuyAreaPopup() override;

    // Keeps the point and the price and shows what a goal stage is called, or the room in the buy
    // sentence; both follow language changes. The stage numbers are not shown. Watches the balance until
    // the popup hides.
    void Initialize(platform::LocalizedString roomName, bool isGoal, int upgradeIndex, int maxUpgradeIndex,
                    std::int32_t cost, platform::Transform* followPoint);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;
    // Hides the content and calls back, leaving the popup open (still on the stack) for its owner to hide.
    void HideWithoutClosePopup(Callback callback);

    platform::EngineEvent<>& OnBuy() { return onBuy_; }
    platform::EngineEvent<>& OnHideClick() { return onHideClick_; }
    platform::EngineEvent<>& OnStartShow() { return onStartShow_; }

    platform::Button* BuyButton() const { return buyButton; }
    std::int32_t Cost() const { return cost_; }
    platform::Transform* FollowPoint() const { return followPoint_.Get(); }

    // What the taps do.
    void ClickBuy();
    void ClickShop();
    void ClickOutside();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    void WatchMoney();
    void ShowBalance(std::int32_t balance);
    void StartFollowing();
    void Place();
    void StopInteraction();
    void AttachOutsideHandler();
    void DetachOutsideHandler();

    platform::EngineEvent<> onBuy_;
    platform::EngineEvent<> onHideClick_;
    platform::EngineEvent<> onStartShow_;
    std::int32_t cost_ = 0;
    platform::WeakRef<platform::Transform> followPoint_;
    platform::Subscription checkMoneyDisposable_;
    platform::Subscription checkFollowPointDisposable_;
    std::shared_ptr<platform::IDisposable> buyRoomDisposable_;
    std::uint64_t buyListener_ = 0;
    std::uint64_t shopListener_ = 0;
    platform::EngineEvent<>::Id outsideListener_ = 0;
    bool outsideAttached_ = false;
};

}  // namespace hw::house
