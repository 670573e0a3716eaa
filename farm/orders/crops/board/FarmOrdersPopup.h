#pragma once

#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/ui/LocalizedString.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class TimerFormatter;
}
namespace hw::platform {
class Sequence;
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform

namespace hw::farm {

// One order on the board: its first crop, the barn's progress against the need, the reward and a ready
// look.
class OrderSlotView : public platform::Component {
  public:
    // Authored.
    platform::Image* ItemIcon = nullptr;
    platform::Text* ProgressText = nullptr;
    platform::Text* TitleText = nullptr;
    platform::Button* Button = nullptr;
    platform::Text* rewardAmountText = nullptr;
    platform::Image* rewardIcon = nullptr;
    platform::GameObject* IncompleteStateContainer = nullptr;
    platform::GameObject* CompletedStateContainer = nullptr;
    platform::GameObject* CheckmarkIcon = nullptr;
    platform::Image* HeaderBackground = nullptr;  // may be missing
    platform::Color UnreadyHeaderColor{1, 1, 1, 1};
    platform::Color ReadyHeaderColor{0, 1, 0, 1};
    platform::RectTransform* TutorialMask = nullptr;
    platform::RectTransform* TutorialTooltipAnchor = nullptr;
    platform::RectTransform* appearPoint = nullptr;      // where a new slot's panel starts its entrance
    platform::RectTransform* visualToAnimate = nullptr;  // the panel that moves in

    static constexpr float kSpawnDuration = 0.3f;

    virtual void SetTitle(const std::string& title);
    virtual void SetCompleted(bool isCompleted);
    void UpdateVisuals(bool isReady);
    virtual void SetRewardAmount(std::int32_t amount);
    void SetIcon(const std::string& sprite);

    // The entrance of a new order: the panel waits at the appear point, then moves to where it rests.
    void PrepareToSpawn();
    void PlaySpawnAnimation();
    // Stops the entrance and puts the panel where it rests.
    void ResetPosition();

  protected:
    void OnDestroy() override;

  private:
    bool hasRestPosition_ = false;
    platform::Vector2 restPosition_{0, 0};
};

// The entrances of the board's new slots: the first moves in at once, each further one
// SpawnAnimationStaggerDelay after the one before; a slot gone or switched off by its turn is skipped.
class OrderSlotEntrances {
  public:
    static constexpr float SpawnAnimationStaggerDelay = 0.2f;

    OrderSlotEntrances() = default;
    OrderSlotEntrances(const OrderSlotEntrances&) = delete;
    OrderSlotEntrances& operator=(const OrderSlotEntrances&) = delete;
    ~OrderSlotEntrances() { Stop(); }

    void Schedule(OrderSlotView& slot);
    void Stop();

  private:
    // One step a slot (its move, then the stagger), in order.
    std::vector<std::shared_ptr<platform::Sequence>> steps_;
    double end_ = 0;
};

// A special order: locked until a rewarded video unlocks the special orders on offer.
class SpecialOrderSlotView : public OrderSlotView {
  public:
    // Authored.
    platform::Button* UnlockButton = nullptr;
    platform::GameObject* LockedStateContainer = nullptr;
    platform::GameObject* UnlockedStateContainer = nullptr;
    platform::LocalizedString SpecialOfferLocalizedString;  // "{0}": the crop's name

    void SetTitle(const std::string& title) override;
    void SetUnlocked(bool isUnlocked);
};

// Popup 807: the orders on offer and the Send button, or the pools' cooldown.
class FarmOrdersPopup : public ui::BasePopup {
  public:
    // Authored.
    platform::Button* CloseButton = nullptr;
    platform::Button* SendButton = nullptr;
    platform::GameObject* ActiveSendButtonVisual = nullptr;
    platform::GameObject* InactiveSendButtonVisual = nullptr;
    platform::RectTransform* StandardOrdersContainer = nullptr;
    platform::GameObject* OrdersListState = nullptr;
    platform::GameObject* CooldownState = nullptr;
    platform::Text* CooldownText = nullptr;
    const core::TimerFormatter* TimerFormatter = nullptr;  // may be missing
    platform::RectTransform* TutorialMask = nullptr;
    platform::RectTransform* TutorialSendTooltip = nullptr;
    // The slot pools, made with the popup, in the container's order.
    std::vector<OrderSlotView*> standardSlots;
    std::vector<SpecialOrderSlotView*> specialSlots;
};

}  // namespace hw::farm
