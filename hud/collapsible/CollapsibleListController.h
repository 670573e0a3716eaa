/*
 * Holds the entries of a foldable column together with the scene objects and sizes it is drawn
 * with. Entries come in through ICollapsibleList, and their order, active flags, container height
 * and badge are all worked out again from entries_, the offer table and isCollapsed_. Data and
 * view pointers are borrowed, so whoever adds an entry must remove it before either goes. The
 * authored pointers may be null; the step that needs one is then skipped.
 */
#pragma once

#include <memory>
#include <set>
#include <vector>

#include "core/model/OfferPrioritiesApplier.h"
#include "hud/collapsible/ICollapsibleList.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ease.h"
#include "platform/engine/Math.h"
#include "platform/runtime/Disposable.h"
#include "platform/runtime/ReactiveProperty.h"
#include "platform/ui/UiEvent.h"

namespace hw::core {
class HapticManager;
}
namespace hw::platform {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class ScrollRect;
class Tween;
class VerticalLayoutGroup;
}  // namespace hw::platform

namespace hw::hud {

class NotificationIcon;

// A HUD column of offer buttons that folds to its first entries or unfolds to more (scrolling past
// those), ordered by priority, with at most the table's number of prioritised offers shown at once. Its
// badge tells of news in entries out of sight.
class CollapsibleListController : public platform::Component, public ICollapsibleList {
  public:
    CollapsibleListController() = default;
    ~CollapsibleListController() override;

    // Authored.
    platform::ScrollRect* scrollRect = nullptr;
    platform::RectTransform* contentParent = nullptr;
    platform::VerticalLayoutGroup* layoutGroup = nullptr;
    // Also tells CheckNotifications whether the list is empty, through its raycast flag; without a
    // canvas group the badge stays hidden.
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Image* backgroundImage = nullptr;
    NotificationIcon* notificationIcon = nullptr;
    platform::Button* toggleButtonCollapsed = nullptr;
    platform::Button* toggleButtonUncollapsed = nullptr;
    bool startCollapsed = true;
    // Also the fold threshold: a list with no more active entries than this shows no toggle
    // button.
    int collapsedVisibleCount = 1;
    int uncollapsedVisibleCount = 4;
    // Only y enters the height; x is not used for the layout.
    platform::Vector2 elementSize{100, 100};
    float resizeDuration = 0.3f;
    float fadeDuration = 0.2f;
    platform::Ease animationEase = platform::Ease::OutQuad;
    // Added only when the unfolded list has more entries than it can show, so that part of the
    // next one is visible.
    float uncollapsedAdditionalHeight = 20;
    // Added whenever an entry is active, even if neither toggle button shows.
    float additionalButtonHeight = 50;
    platform::RectTransform* containerRectTransform = nullptr;

    // The fold's vibration; without it a fold only sounds.
    void Construct(std::shared_ptr<core::HapticManager> hapticManager) {
        hapticManager_ = std::move(hapticManager);
    }

    platform::ReadOnlyReactiveProperty<bool> IsIntiailized() const { return isInitialized_; }
    bool IsCollapsed() const { return isCollapsed_; }

    void AddItem(IListItemData& data, platform::RectTransform* viewTransform) override;
    void RemoveItem(IListItemData& data) override;
    void UpdateItem(IListItemData& data) override;
    void SetConfig(const core::OfferPrioritiesApplier::Config& hudConfig);

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Can be moved but not copied, because it owns its subscriptions; sorting moves whole entries.
    struct Entry {
        IListItemData* data = nullptr;
        platform::RectTransform* view = nullptr;
        // Taken from addedCount_; the higher one goes first between equal priorities.
        int index = 0;
        std::unique_ptr<platform::CompositeDisposable> subscriptions;
    };

    void ApplyConfiguredPriority(IListItemData& data) const;
    void SortAndRefresh();
    void UpdateContainerState(bool instant);
    void UpdateLayout(bool collapsed, bool instant);
    void CheckNotifications();
    void Toggle();
    int ActiveCount() const;
    void KillTweens();

    std::shared_ptr<core::HapticManager> hapticManager_;
    std::vector<Entry> entries_;
    int addedCount_ = 0;
    bool isCollapsed_ = true;
    platform::ReactiveProperty<bool> isInitialized_{false};
    // Until a table is set, no entry is held back by maxOffers.
    bool hasConfig_ = false;
    core::OfferPrioritiesApplier::Config config_;
    // The ids of config_.priorities, kept as a set for the lookup made for each entry on every
    // refresh.
    std::set<core::PromoId> configuredIds_;
    // Each tween is killed before its successor starts, so no two write the same value.
    std::shared_ptr<platform::Tween> fade_;
    std::shared_ptr<platform::Tween> resize_;
    std::shared_ptr<platform::Tween> scrollToTop_;
    platform::UiEvent<>::ListenerId collapsedListener_ = 0, uncollapsedListener_ = 0;
    platform::UiEvent<platform::Vector2>::ListenerId scrollListener_ = 0;
};

}  // namespace hw::hud
