/*
 * Keeps a column of entries sorted, limited, sized and badged. Adding, removing or updating an
 * entry runs SortAndRefresh, which orders the entries and sets which views are active, then
 * UpdateContainerState, which fades the column in or out, and UpdateLayout, which sets height,
 * scrolling and fold buttons. CheckNotifications comes last, because it measures where the views
 * ended up. A toggle enters at UpdateContainerState, animated, while changes to the entries are
 * applied instantly. Active views, not entries, are what the sizes and the badge count.
 */
#include "hud/collapsible/CollapsibleListController.h"

#include <algorithm>

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/feedback/HapticManager.h"
#include "hud/collapsible/IListItemData.h"
#include "hud/collapsible/NotificationIcon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Tween.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace hw::hud {

namespace {

// Looks at the view's own flag, which SortAndRefresh sets, so an inactive parent does not make the
// list count as empty. An entry without a view counts as inactive.
bool IsActive(const platform::RectTransform* view) {
    return view && view->gameObject().activeSelf();
}

}  // namespace

// Repeats what OnDestroy does, for a controller destroyed without it; after OnDestroy the pointers
// are null and nothing happens.
CollapsibleListController::~CollapsibleListController() {
    KillTweens();
}

// Set before Start, so an entry added between the two is already laid out in the authored state.
void CollapsibleListController::Awake() {
    isCollapsed_ = startCollapsed;
}

void CollapsibleListController::Start() {
    if (toggleButtonCollapsed)
        collapsedListener_ = toggleButtonCollapsed->onClick().AddListener([this] { Toggle(); });
    if (toggleButtonUncollapsed)
        uncollapsedListener_ = toggleButtonUncollapsed->onClick().AddListener([this] { Toggle(); });
    if (scrollRect)
        scrollListener_ =
            scrollRect->onValueChanged().AddListener([this](platform::Vector2) { CheckNotifications(); });
    // The first layout is done before isInitialized_ turns true, so whoever waits for it finds the
    // list in its starting shape.
    UpdateContainerState(true);
    isInitialized_.SetValue(true);
}

void CollapsibleListController::OnDestroy() {
    if (toggleButtonCollapsed) toggleButtonCollapsed->onClick().RemoveListener(collapsedListener_);
    if (toggleButtonUncollapsed) toggleButtonUncollapsed->onClick().RemoveListener(uncollapsedListener_);
    if (scrollRect) scrollRect->onValueChanged().RemoveListener(scrollListener_);
    // These subscriptions capture `this` and hang on the entries' data, which may live on after
    // the list.
    for (Entry& entry : entries_) entry.subscriptions->Dispose();
    entries_.clear();
    KillTweens();
}

void CollapsibleListController::KillTweens() {
    for (auto* tween : {&fade_, &resize_, &scrollToTop_}) {
        if (*tween) (*tween)->Kill();
        tween->reset();
    }
}

// The first pair with the entry's id wins. An entry the table does not name keeps the priority it
// has.
void CollapsibleListController::ApplyConfiguredPriority(IListItemData& data) const {
    for (const auto& pair : config_.priorities) {
        if (pair.id == data.PromoId()) {
            data.SetPriority(pair.priority);
            return;
        }
    }
}

// An entry is known by the address of its data, and adding it again changes nothing, not even its
// view. That lets a caller add on start and again on open without keeping track.
void CollapsibleListController::AddItem(IListItemData& data, platform::RectTransform* viewTransform) {
    for (const Entry& entry : entries_) {
        if (entry.data == &data) return;
    }
    ApplyConfiguredPriority(data);
    // addedCount_ is not lowered on removal, so an index is not reused and an entry that is
    // removed and added again counts as the newest.
    Entry entry{&data, viewTransform, addedCount_++, std::make_unique<platform::CompositeDisposable>()};
    data.NotificationsCount()
        .Skip(1)
        .Subscribe([this](int) { CheckNotifications(); })
        .AddTo(*entry.subscriptions);
    data.IsNew().Skip(1).Subscribe([this](bool) { CheckNotifications(); }).AddTo(*entry.subscriptions);
    entries_.push_back(std::move(entry));
    SortAndRefresh();
}

// Removing data that is not in the list does nothing, so a close followed by a release is fine.
// The view's active flag is left as it was.
void CollapsibleListController::RemoveItem(IListItemData& data) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.data == &data; });
    if (it == entries_.end()) return;
    it->subscriptions->Dispose();
    entries_.erase(it);
    SortAndRefresh();
}

void CollapsibleListController::UpdateItem(IListItemData& data) {
    ApplyConfiguredPriority(data);
    SortAndRefresh();
}

void CollapsibleListController::SetConfig(const core::OfferPrioritiesApplier::Config& hudConfig) {
    config_ = hudConfig;
    hasConfig_ = true;
    configuredIds_.clear();
    for (const auto& pair : config_.priorities) configuredIds_.insert(pair.id);
    // An empty table sets no priorities, so the order stands and no refresh is made.
    if (config_.priorities.empty()) return;
    for (const auto& pair : config_.priorities) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const Entry& e) { return e.data->PromoId() == pair.id; });
        if (it != entries_.end()) it->data->SetPriority(pair.priority);
    }
    SortAndRefresh();
}

// Entries named in the table use up maxOffers in sorted order; the others are shown without being
// counted. With maxOffers 2, named A (30), B (20) and C (10) and unnamed X (25) sort as A, X, B,
// C: A and B fill the two places, X is shown as well and C is switched off.
void CollapsibleListController::SortAndRefresh() {
    // Higher priority first; between equals, the one added later.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        if (a.data->Priority() != b.data->Priority()) return a.data->Priority() > b.data->Priority();
        // Indices are unique, so no two entries compare equal and std::sort, which is not stable,
        // still gives one fixed order.
        return a.index > b.index;
    });
    int shownNamed = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& entry = entries_[i];
        bool active = true;
        if (hasConfig_ && configuredIds_.count(entry.data->PromoId())) {
            active = shownNamed < config_.maxOffers;
            if (active) ++shownNamed;
        }
        if (!entry.view) continue;
        entry.view->gameObject().SetActive(active);
        if (entry.view->GetSiblingIndex() != static_cast<int>(i))
            entry.view->SetSiblingIndex(static_cast<int>(i));
    }
    // Brings the views to their new places now; CheckNotifications below reads their world corners
    // and would otherwise see the old ones.
    if (contentParent) platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*contentParent);
    UpdateContainerState(true);
    // UpdateLayout returns before its own check when there is no containerRectTransform, so the
    // badge is checked here as well.
    CheckNotifications();
}

int CollapsibleListController::ActiveCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return IsActive(e.view); }));
}

// An empty list fades to alpha 0 and lets input through. The raycast flag must be set before
// UpdateLayout, because CheckNotifications reads it to tell whether the list is empty.
void CollapsibleListController::UpdateContainerState(bool instant) {
    if (fade_) fade_->Kill();
    const bool empty = ActiveCount() == 0;
    if (canvasGroup) {
        canvasGroup->SetInteractable(!empty);
        canvasGroup->SetBlocksRaycasts(!empty);
        platform::WeakRef<platform::CanvasGroup> group(canvasGroup);
        // Starts from the present alpha, so a fade that interrupts another goes on from where that
        // one stood.
        const float from = canvasGroup->alpha();
        fade_ = platform::TweenManager::To<float>([from] { return from; },
                                                  [group](float alpha) {
                                                      if (platform::CanvasGroup* g = group.Get())
                                                          g->SetAlpha(alpha);
                                                  },
                                                  empty ? 0.0f : 1.0f, instant ? 0.0f : fadeDuration);
        fade_->SetEase(animationEase).SetTarget(canvasGroup).SetLink(group);
        if (instant) fade_->Complete();
    }
    // An empty list is laid out as collapsed without touching isCollapsed_, so it comes back in
    // its former fold when entries return.
    UpdateLayout(empty || isCollapsed_, instant);
}

// Height is padding, the visible elements with the gaps between them, the peek below an unfolded
// list that scrolls, and the button strip. With the default sizes, spacing 10, no padding and 6
// active entries, collapsed gives 100 + 50 = 150 and unfolded gives 400 + 30 + 20 + 50 = 500. With
// no active entry only the padding is left.
void CollapsibleListController::UpdateLayout(bool collapsed, bool instant) {
    if (resize_) resize_->Kill();
    if (scrollToTop_) scrollToTop_->Kill();
    const int n = ActiveCount();
    const int visible = collapsed ? collapsedVisibleCount : uncollapsedVisibleCount;
    const float top = layoutGroup ? layoutGroup->padding().top : 0;
    const float bottom = layoutGroup ? layoutGroup->padding().bottom : 0;
    const float spacing = layoutGroup ? layoutGroup->spacing() : 0;

    float height = top + bottom;
    if (n > 0) {
        const int m = std::min(n, visible);
        height += elementSize.y * static_cast<float>(m) + spacing * static_cast<float>(std::max(m - 1, 0));
        if (!collapsed && n > visible) height += uncollapsedAdditionalHeight;
        height += additionalButtonHeight;
    }

    if (scrollRect) scrollRect->SetVertical(!collapsed && n > visible);
    // When every active entry fits in the collapsed size there is nothing to unfold, so both
    // buttons go; otherwise just the one for the current state shows.
    const bool foldable = n > collapsedVisibleCount;
    if (toggleButtonCollapsed) toggleButtonCollapsed->gameObject().SetActive(foldable && collapsed);
    if (toggleButtonUncollapsed) toggleButtonUncollapsed->gameObject().SetActive(foldable && !collapsed);
    // Matters only if collapsedVisibleCount is authored above uncollapsedVisibleCount, where the
    // line above could turn scrolling on for a list that cannot fold.
    if (!foldable && scrollRect) scrollRect->SetVertical(false);

    if (!containerRectTransform) return;
    if (instant) {
        containerRectTransform->SetSizeWithCurrentAnchors(platform::RectTransform::Axis::Vertical, height);
        if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
        CheckNotifications();
        return;
    }
    platform::WeakRef<platform::RectTransform> container(containerRectTransform);
    platform::WeakRef<CollapsibleListController> self(this);
    const float from = containerRectTransform->rect().height;
    resize_ = platform::TweenManager::To<float>([from] { return from; },
                                                [container](float h) {
                                                    if (platform::RectTransform* c = container.Get())
                                                        c->SetSizeWithCurrentAnchors(
                                                            platform::RectTransform::Axis::Vertical, h);
                                                },
                                                height, resizeDuration);
    // The badge is checked again at the end, when the viewport has its final height.
    resize_->SetEase(animationEase).SetTarget(containerRectTransform).SetLink(container).OnComplete([self] {
        if (CollapsibleListController* list = self.Get()) list->CheckNotifications();
    });
    if (scrollRect) {
        platform::WeakRef<platform::ScrollRect> scroll(scrollRect);
        const float start = scrollRect->verticalNormalizedPosition();
        // Runs for half the resize time, 0.15 against 0.3 by default, so the list is back at its
        // top before the container stops moving.
        scrollToTop_ = platform::TweenManager::To<float>([start] { return start; },
                                                         [scroll](float v) {
                                                             if (platform::ScrollRect* s = scroll.Get())
                                                                 s->SetVerticalNormalizedPosition(v);
                                                         },
                                                         1.0f, resizeDuration / 2);
        scrollToTop_->SetTarget(scrollRect).SetLink(scroll);
    }
}

void CollapsibleListController::Toggle() {
    isCollapsed_ = !isCollapsed_;
    UpdateContainerState(false);
    if (core::SoundsManager* sounds = core::SoundsManager::Instance())
        sounds->PlaySound(core::SoundContainer::Instance().CollapsibleList);
    if (hapticManager_) hapticManager_->PlayHaptic(core::HapticTypes::LightImpact);
}

// Sums the counts of active entries out of sight and picks the badge's state from them. Two hidden
// entries with counts 2 and 3 show 5; if either is new, its count is still added and the state
// becomes New.
void CollapsibleListController::CheckNotifications() {
    if (!notificationIcon) return;
    if (!canvasGroup || !canvasGroup->blocksRaycasts()) {
        notificationIcon->Hide(true);
        return;
    }
    const int active = ActiveCount();
    if (backgroundImage) backgroundImage->gameObject().SetActive(active > 1);

    float viewportTop = 0, viewportBottom = 0;
    const platform::RectTransform* viewport = scrollRect ? scrollRect->viewport() : nullptr;
    if (viewport) {
        // Corners run clockwise from the bottom left, so 0 is a bottom corner and 1 a top one.
        const auto corners = viewport->GetWorldCorners();
        viewportBottom = corners[0].y;
        viewportTop = corners[1].y;
    }
    int sum = 0;
    NotificationState state = NotificationState::None;
    int k = 0;
    for (const Entry& entry : entries_) {
        if (!IsActive(entry.view)) continue;
        const auto corners = entry.view->GetWorldCorners();
        // While collapsed, position alone puts an entry out of sight, whatever the corners say.
        // Otherwise it must lie wholly beyond the viewport: with a viewport from 0 to 400, an
        // entry from 350 to 450 is in sight and one from 400 to 500 is not.
        const bool outside = (isCollapsed_ && k >= collapsedVisibleCount) ||
                             (viewport && (corners[0].y >= viewportTop || corners[1].y <= viewportBottom));
        ++k;
        if (!outside) continue;
        const int count = entry.data->NotificationsCount().Value();
        sum += count;
        if (entry.data->IsNew().Value()) {
            state = NotificationState::New;
        } else if (count > 0) {
            // std::max compares by enumerator order, so a later plain notification leaves New
            // standing only as long as New ranks above Notification.
            state = std::max(state, NotificationState::Notification);
        }
    }
    if (state == NotificationState::None) {
        notificationIcon->Hide();
        return;
    }
    notificationIcon->SetState(state);
    notificationIcon->SetCount(sum);
}

}  // namespace hw::hud
