/*
 * Declares a popup that shows one starter pack and is driven from two sides: BasePopup's Show and
 * Hide open and close it, and IStarterPackOfferPopup hands out its three buttons and takes the
 * view state, the seconds left and the per-day marks. The widgets are public plain pointers that
 * start null and are filled in from outside, while the controller and button manager arrive
 * through Construct. What must last between calls, such as the requested pack, the view state and
 * the waiting listeners, is private.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/runtime/Disposable.h"
#include "platform/runtime/Inject.h"
#include "shop/offers/IStarterPackOfferPopup.h"
#include "ui/popups/BasePopup.h"

namespace hw::core {
class UIButtonManager;
}
namespace hw::platform {
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace hw::platform
namespace hw::ui {
class UILinerGradient;
class UIToolTipView;
}  // namespace hw::ui

namespace hw::shop {

class ShopOfferItemView;
class StarterPackOfferController;
struct StarterPackPurchaseData;

// The starter pack's popup: its three days with their items, the offer's countdown while it can be taken,
// and the take, collect and close buttons the starter-pack controller drives. Rebuilt on every showing
// from the pack on display (the current one, or the one Setup named for this showing).
class StarterPackOfferFullPopup : public ui::BasePopup, public IStarterPackOfferPopup {
  public:
    // The widgets and state of one day's column. Its pointers are plain ones, so copying or
    // destroying a DayData neither copies nor destroys the objects they point to.
    struct DayData {
        platform::GameObject* completedState = nullptr;
        platform::Image* header = nullptr;
        platform::Image* background = nullptr;
        platform::RectTransform* itemsRoot = nullptr;
        bool collected = false;
        // Clearing this list forgets the item views but does not destroy them.
        std::vector<ShopOfferItemView*> ItemViews;
    };

    // Authored.
    std::vector<DayData> daysData;
    ui::UILinerGradient* backgroundGradient = nullptr;
    platform::Image* backGlowImage = nullptr;
    platform::Image* headerLabelImage = nullptr;
    platform::Image* headerLabelGlareImage = nullptr;
    platform::Image* iconImage = nullptr;
    platform::GameObject* purchaseView = nullptr;
    platform::GameObject* purchaseGlowView = nullptr;
    platform::GameObject* timeToCollectView = nullptr;
    platform::GameObject* collectView = nullptr;
    platform::GameObject* remainTimerRoot = nullptr;
    platform::Text* remainTimeLabel = nullptr;
    platform::Text* DescriptionLabel = nullptr;
    platform::Text* TimerLabel = nullptr;
    platform::RectTransform* ToolTipRoot = nullptr;
    platform::Button* purchaseButton = nullptr;
    platform::Button* collectButton = nullptr;
    platform::Button* closeButton = nullptr;
    ui::UIToolTipView* toolTip = nullptr;

    using Inject = platform::Deps<StarterPackOfferController, core::UIButtonManager>;
    // Takes the same two types, in the same order, as the Inject list above; change both together.
    void Construct(std::shared_ptr<StarterPackOfferController> controller,
                   std::shared_ptr<core::UIButtonManager> buttons);

    // The next showing shows that pack.
    StarterPackOfferFullPopup& Setup(std::int32_t index);

    void Show(bool immediately = false, Callback callback = nullptr) override;
    void Hide(bool immediately = false, Callback callback = nullptr) override;

    // This and the next two getters return the authored pointer as it is, so a caller can get
    // null.
    platform::Button* PurchaseButton() override { return purchaseButton; }
    platform::Button* CollectButton() override { return collectButton; }
    platform::Button* CloseButton() override { return closeButton; }
    void OnNextOpen(std::function<void()> listener) override;
    bool IsOpen() const override;
    // Hides with Hide's defaults: animated rather than immediate, and with no callback.
    void HidePopup() override { Hide(); }
    void SetViewState(PopupViewState state) override;
    // Reads Purchase on a fresh popup, because state_ starts there.
    PopupViewState ViewState() const { return state_; }
    void UpdateTimer(double secondsLeft) override;
    // Returns the positions by value, so the caller holds a snapshot that does not follow views
    // moving later.
    std::vector<platform::Vector3> GetViewPositionsForDay(std::int32_t dayIndex) const override;
    void SetDayPackCollected(std::int32_t index) override;
    void SetDayPackActive(std::int32_t index) override;

  protected:
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void RefreshPopup();
    void Initialize(const StarterPackPurchaseData& pack, std::int32_t collectedDays);
    void SubscribeToPurchaseTimer();
    void SetButtonsInteractable(bool interactable);
    void AnimateContent();

    std::shared_ptr<StarterPackOfferController> controller_;
    std::shared_ptr<core::UIButtonManager> buttons_;
    // Optional rather than a plain number, so a request for index 0 differs from no request at
    // all.
    std::optional<std::int32_t> forcedIndex_;
    PopupViewState state_ = PopupViewState::Purchase;
    // Assigning over this pointer only releases a reference; calling Dispose on the old value is a
    // separate step.
    std::shared_ptr<platform::IDisposable> descriptionDisposable_;
    platform::CompositeDisposable purchaseTimerDisposable_;
    // A list, so several listeners can wait for the same opening.
    std::vector<std::function<void()>> nextOpen_;
    EventId openId_ = 0;
};

}  // namespace hw::shop
