/*
 * Drives the trophy-road popup: it builds the list of points, runs the score fill and scrolls to
 * the point that matters. OnViewCreated hooks up the buttons and the road's events, after which an
 * opening either plays the fill, shows the milestone first or goes to a crop's reward. The
 * openings share the road's last opened score: the fill is drawn from it and RefreshProgress moves
 * it up to the current score. OnClosed settles that score, unhooks the events and stops the tweens
 * by the view objects they are tagged with.
 */
#include "progression/TrophyRoadPopupController.h"

#include <cmath>

#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "core/utils/NumberFormatter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Sequence.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/TrophyRoadController.h"
#include "progression/trophy_road/PointsViewRecycledController.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointView.h"
#include "progression/trophy_road/TrophyRoadPopupGeometry.h"
#include "ui/tutorial/TutorialHandView.h"
#include "ui/tutorial/TutorialViewController.h"
#include "ui/views/ListenClick.h"
#include "ui/views/Showable.h"

namespace hw::progression {

namespace {

using Geometry = TrophyRoadPopupGeometry;
using platform::TweenManager;
using platform::Vector2;
using platform::Vector3;

constexpr float kProgressDuration = 1.0f;
constexpr float kScrollToUnclaimedDuration = 1.5f;
constexpr float kScrollToCropDuration = 0.8f;
constexpr int kCropFocusFrames = 12;

// The house index is part of the key, so each house has a first opening of its own.
std::string FirstOpenKey(int house) {
    return platform::Format(TrophyRoadPopupController::FirstOpenKeyFormat(), house);
}

platform::Vector2 ContentPosition(const TrophyRoadPopup& view) {
    return view.content ? view.content->anchoredPosition() : Vector2{};
}

// The list's window follows a scroll made by code as it follows a drag.
void SetContentPosition(TrophyRoadPopup& view, Vector2 position) {
    if (view.content == nullptr) return;
    view.content->SetAnchoredPosition(position);
    if (view.scrollRect) view.scrollRect->onValueChanged().Invoke(position);
}

// Moves the list's content to a position over the duration (the tween's default easing).
std::shared_ptr<platform::Tweener<Vector2>> GlideContent(TrophyRoadPopup& view, Vector2 to, float duration) {
    platform::RectTransform* content = view.content;
    // The weak reference lets a glide that outlives the popup write nothing. The getter above
    // reads the content without a null test, so callers check View->content before they start a
    // glide.
    platform::WeakRef<TrophyRoadPopup> popup(&view);
    return TweenManager::To<Vector2>([content] { return content->anchoredPosition(); },
                                     [popup](Vector2 p) {
                                         if (TrophyRoadPopup* alive = popup.Get())
                                             SetContentPosition(*alive, p);
                                     },
                                     to, duration);
}

void HideReversedHand() {
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView()) hand->Hide(true);
}

}  // namespace

// --- opening -----------------------------------------------------------------------------------------------

TrophyRoadPopupController::TrophyRoadPopupController(std::shared_ptr<TrophyRoadController> trophyRoad,
                                                     std::shared_ptr<ui::ScreenManager> screens)
    : trophyRoad_(std::move(trophyRoad)), screens_(std::move(screens)) {}

TrophyRoadPopupController::~TrophyRoadPopupController() {
    // Expires the weak copies held by delayed callbacks and by FocusPoint, which test them before
    // touching this object. The road may live on, so handlers that capture this are taken off it
    // here unless OnClosed already did so and zeroed their ids.
    alive_.reset();
    if (trophyRoad_) {
        if (catalogueChangedId_) trophyRoad_->OnRewardsCatalogChanged().Remove(catalogueChangedId_);
        if (scoreRefreshId_) trophyRoad_->OnRefreshTrophyScore().Remove(scoreRefreshId_);
    }
}

int TrophyRoadPopupController::HouseIndex() const {
    return core::HouseIndexContainer::Instance().HouseIndex();
}

void TrophyRoadPopupController::OnViewCreated() {
    if (View == nullptr || !trophyRoad_) return;
    if (PointsViewRecycledController* list = View->pointsViewRecycledController)
        list->Configure(*trophyRoad_, screens_.get());
    progressFlowReady_ = true;
    // A missing entry reads as 1, so a house never opened before counts as a first opening;
    // ClearFirstOpen stores 0.
    isFirstOpen_ = platform::Preferences::Current().GetInt(FirstOpenKey(HouseIndex()), 1) == 1;
    subscriptions_.Add(ui::ListenClick(View->CloseButton, [this] {
        if (core::UIButtonManager* buttons = core::UIButtonManager::Instance()) buttons->OnClick();
        HideReversedHand();
        Close();
    }));
    subscriptions_.Add(ui::ListenClick(View->OpenInfoButton, [this] {
        if (View && View->InfoPopupShowable) View->InfoPopupShowable->Show(false, nullptr);
    }));
    subscriptions_.Add(ui::ListenClick(View->CloseInfoButton, [this] {
        if (View && View->InfoPopupShowable) View->InfoPopupShowable->Hide(false, nullptr);
    }));
    if (PointsViewRecycledController* list = View->pointsViewRecycledController)
        claimId_ = list->OnClaimPointInfoView().Add([this] { OnClaim(); });
    // Only a purchase made while the popup is open refreshes it.
    trophyRoad_->IsPurchased().Skip(1).Subscribe([this](bool) { OnPremiumUnlocked(); }).AddTo(subscriptions_);
    // Only the number is updated here. The fill follows the last opened score and moves in
    // RefreshProgress.
    scoreRefreshId_ = trophyRoad_->OnRefreshTrophyScore().Add([this] {
        if (View && View->CurrentScoreLabel)
            View->CurrentScoreLabel->SetText(
                core::NumberFormatter::Format(trophyRoad_->CurrentTrophyScore()));
    });
    catalogueChangedId_ = trophyRoad_->OnRewardsCatalogChanged().Add([this] { OnCatalogueChanged(); });
}

// Sizes the slider background and the content by the number of points, and needs View to be set.
// With SliderSpaceSize at 416, ten points give a background 4160 high. An empty catalogue changes
// no size but still counts as built; OnCatalogueChanged clears the flag and builds again.
void TrophyRoadPopupController::BuildList() {
    const TrophyRoadCatalogue& catalogue = trophyRoad_->RewardData();
    if (!catalogue.empty()) {
        if (View->BackgroundSlider)
            View->BackgroundSlider->SetSizeDelta(
                {View->BackgroundSlider->sizeDelta().x,
                 View->SliderSpaceSize * static_cast<float>(catalogue.size())});
        if (PointsViewRecycledController* list = View->pointsViewRecycledController) {
            list->Initialize();
            // The content's height follows the list: a row per point and the margin above the last.
            if (View->content && list->List())
                View->content->SetSizeDelta(
                    {View->content->sizeDelta().x,
                     list->List()->itemHeight * static_cast<float>(catalogue.size()) + 700});
        }
    }
    pointsLayoutBuilt_ = true;
}

void TrophyRoadPopupController::Initialize() {
    if (View == nullptr || !trophyRoad_) return;
    if (View->FtueTooltip) View->FtueTooltip->SetActive(false);
    // The rows are built once and reused by later calls, until a catalogue change rebuilds them.
    if (!pointsLayoutBuilt_) BuildList();
}

void TrophyRoadPopupController::InitializeAndScroll() {
    Initialize();
    if (View == nullptr || !trophyRoad_) return;
    // The milestone show plays once per house and not in the house with index 0. The flag is
    // cleared before the show starts, so closing the popup halfway does not bring it back.
    if (HouseIndex() != 0 && isFirstOpen_) {
        SetProgressOnOpen(true);
        ClearFirstOpen();
        FocusOnMilestoneAfterInitialize();
        return;
    }
    SetProgressOnOpen(false);
    RefreshProgress();
}

void TrophyRoadPopupController::ClearFirstOpen() {
    isFirstOpen_ = false;
    platform::Preferences::Current().SetInt(FirstOpenKey(HouseIndex()), 0);
}

std::int32_t TrophyRoadPopupController::MilestoneFocusIndex() const {
    // The predicate asks about the free tier only; premium claims do not move the focus.
    return Geometry::MilestoneFocusIndex(
        trophyRoad_->RewardData(), [this](std::int32_t i) { return trophyRoad_->IsTrophyRoadCollected(i); });
}

// --- the score and its fill --------------------------------------------------------------------------------

void TrophyRoadPopupController::SetProgressOnOpen(bool focusOnMilestone) {
    PointsViewRecycledController* list = View->pointsViewRecycledController;
    if (list == nullptr || list->List() == nullptr) return;
    const TrophyRoadCatalogue& catalogue = trophyRoad_->RewardData();
    // Without the milestone, the list is placed by the last opened score rather than the current
    // one, so it opens where the fill is about to start. The content jumps there at once, keeping
    // its horizontal position.
    const std::int32_t i =
        focusOnMilestone ? MilestoneFocusIndex()
                         : Geometry::FirstPointAtOrAbove(catalogue, trophyRoad_->LastOpenedTrophyScore());
    const Vector3 position = list->List()->GetPointViewElementPosition(i);
    SetContentPosition(*View, {ContentPosition(*View).x, position.y});
    list->List()->ForceScroll(i + 4);
}

void TrophyRoadPopupController::SetFill(std::int32_t score) {
    // Fill and handle get the same height, so the handle stays at the end of the fill.
    const float height = Geometry::SliderPosition(trophyRoad_->RewardData(), score, View->SliderSpaceSize,
                                                  View->MilestoneSize);
    if (View->FillSlider) View->FillSlider->SetSizeDelta({View->FillSlider->sizeDelta().x, height});
    if (View->HundleSlider) View->HundleSlider->SetAnchoredPosition({0, height});
}

void TrophyRoadPopupController::SetupCurrentScoreProgress(bool plainNumber) {
    // The fill starts at the last opened score while the label shows the current one at once.
    // Callers that want no catching-up, such as OnPremiumUnlocked, set the last score to the
    // current one before this call.
    SetFill(trophyRoad_->LastOpenedTrophyScore());
    const std::int32_t score = trophyRoad_->CurrentTrophyScore();
    if (View->CurrentScoreLabel)
        View->CurrentScoreLabel->SetText(plainNumber ? std::to_string(score)
                                                     : core::NumberFormatter::Format(score));
}

float TrophyRoadPopupController::ScoreLabelTarget() const {
    if (View->CurrentScoreLabel == nullptr || View->content == nullptr) return ContentPosition(*View).y;
    // The chains are brought up to date first: the handle moved this frame.
    const float labelY = View->CurrentScoreLabel->rectTransform()->WorldPosition().y;
    // Turns the label's height in the world into a position inside the content, from which the
    // geometry helper works out the scroll. Without a scroll rectangle the visible height is taken
    // as 0.
    const float depth = View->content->ScreenPointToLocalPoint({0, labelY}).y;
    const float visible = View->ScrollRectTransform ? View->ScrollRectTransform->rect().height : 0;
    return Geometry::ScrollTargetForDepth(depth, visible, View->content->sizeDelta().y);
}

void TrophyRoadPopupController::FollowScoreLabel() {
    SetContentPosition(*View, {ContentPosition(*View).x, ScoreLabelTarget()});
}

void TrophyRoadPopupController::RefreshProgress() {
    // Stops a run still in progress; otherwise two tweens would write the fill and the last opened
    // score at the same time.
    TweenManager::KillAll(View->FillSlider);
    const std::int32_t last = trophyRoad_->LastOpenedTrophyScore();
    const std::int32_t current = trophyRoad_->CurrentTrophyScore();
    const TrophyRoadCatalogue& catalogue = trophyRoad_->RewardData();
    SetupCurrentScoreProgress();
    View->SetInputBlocked(true);
    // With no score to catch up on the duration is 0, and the same two steps below run directly
    // instead of through a tween.
    const float duration = last != current ? kProgressDuration : 0.0f;
    // Shared pointers, because the lambdas are copied into the tween: the update step moves this
    // index on and the completion step has to see the final value.
    auto next = std::make_shared<std::int32_t>(Geometry::FirstPointAbove(catalogue, last));
    auto value = std::make_shared<std::int32_t>(last);
    auto volume = std::make_shared<float>(0.0f);
    auto onUpdate = [this, next, volume, duration](std::int32_t v) {
        const TrophyRoadCatalogue& points = trophyRoad_->RewardData();
        SetFill(v);
        // The last score moves along with the fill, so a restarted refresh goes on from the height
        // reached. A run from 100 to 300 that is restarted at 180 continues from 180 to 300.
        trophyRoad_->SetLastTrophyScore(v);
        // Point views are refreshed only when the fill passes the awaited point, not on each step.
        // With points at 100 and 200 and a start at 150, the index is 1 and the refresh comes once
        // the value is 200 or more. A step that jumps over several points refreshes once, then
        // looks for the next point above the value. An index outside the list means no point is
        // awaited.
        if (*next >= 0 && static_cast<std::size_t>(*next) < points.size() &&
            v >= points[static_cast<std::size_t>(*next)].scoreCountToUnlock) {
            if (View->pointsViewRecycledController)
                View->pointsViewRecycledController->RefreshLivePointViews();
            *next = Geometry::FirstPointAbove(points, v);
        }
        // Must follow SetFill, since the scroll target is measured from where the label stands
        // after the handle has moved.
        FollowScoreLabel();
        if (core::UIButtonManager* buttons = core::UIButtonManager::Instance()) buttons->OnProgress(*volume);
        // Rises from 0 to about 1 over the run, by roughly 1/60 a frame at 60 frames a second with
        // a one-second duration. The test avoids a division by zero on the direct path.
        if (duration > 0)
            *volume += (platform::FrameLoop::Current() ? platform::FrameLoop::Current()->DeltaTime() : 0.0f) /
                       duration;
    };
    auto onComplete = [this, next, current, duration, weak = std::weak_ptr<bool>(alive_)] {
        // The expiry test comes first because View is a member and may be read only while the
        // controller exists.
        if (weak.expired() || View == nullptr) return;
        View->SetInputBlocked(false);
        trophyRoad_->SetLastTrophyScore(current);
        if (View->pointsViewRecycledController) View->pointsViewRecycledController->RefreshLivePointViews();
        const TrophyRoadCatalogue& points = trophyRoad_->RewardData();
        const std::int32_t a = *next;
        // The point before the awaited one is the last one reached. If the awaited index is 5,
        // that is point 4, and the list scrolls only when the first unclaimed reward is elsewhere,
        // say at 2. Awaited indices of 1 or less give no scroll, and in the house with index 0
        // neither does a last reached point that is a milestone.
        if (a - 1 >= 1 && static_cast<std::size_t>(a - 1) < points.size() &&
            (points[static_cast<std::size_t>(a - 1)].goalType != core::TrophyRoadGoalType::Milestone ||
             HouseIndex() != 0)) {
            const std::int32_t f = Geometry::FirstUnclaimedRewardIndex(
                points, trophyRoad_->CurrentTrophyScore(),
                [this](std::int32_t i) { return trophyRoad_->IsTrophyRoadCollected(i); },
                [this](std::int32_t i) { return trophyRoad_->IsPremiumTrophyRoadCollected(i); },
                trophyRoad_->HasPurchasedPremium());
            if (f != -1 && f != a - 1) {
                if (duration > 0)
                    TweenManager::DelayedCall(
                        0.5f, [this, f] { ScrollToUnclaimed(f); }, true)
                        ->SetTarget(View->scrollRect);
                else
                    ScrollToUnclaimed(f);
            }
        }
        // Raised once input is open again; a scroll to an unclaimed reward may still be waiting or
        // running at this moment.
        View->NotifyProgressRefreshComplete();
    };
    // Everything, the completion event included, has happened by the time RefreshProgress returns
    // on this path.
    if (duration <= 0) {
        onUpdate(current);
        onComplete();
        return;
    }
    TweenManager::To<std::int32_t>([value] { return *value; },
                                   [value, onUpdate](std::int32_t v) {
                                       *value = v;
                                       onUpdate(v);
                                   },
                                   current, duration)
        ->OnComplete(onComplete)
        .SetTarget(View->FillSlider);
}

// --- scrolling ---------------------------------------------------------------------------------------------

void TrophyRoadPopupController::ScrollToUnclaimed(std::int32_t stepIndex) {
    ScrollToPosition(stepIndex, kScrollToUnclaimedDuration, nullptr);
}

void TrophyRoadPopupController::ScrollToPosition(std::int32_t stepIndex, float duration,
                                                 std::function<void()> callback) {
    if (View == nullptr || View->content == nullptr || View->pointsViewRecycledController == nullptr ||
        View->pointsViewRecycledController->List() == nullptr)
        return;
    // One scroll at a time: this stops an earlier glide and also a delayed one that
    // RefreshProgress has scheduled.
    TweenManager::KillAll(View->scrollRect);
    const Vector3 target = View->pointsViewRecycledController->List()->GetPointViewElementPosition(stepIndex);
    GlideContent(*View, {ContentPosition(*View).x, target.y}, duration)
        ->SetEase(platform::Ease::OutCubic)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        })
        .SetTarget(View->scrollRect);
}

void TrophyRoadPopupController::FocusOnMilestoneAfterInitialize() {
    SetupCurrentScoreProgress();
    // Dragging and closing are locked for the length of the show, so each way out of it has to end
    // in restore, which also starts the normal fill.
    if (View->scrollRect) View->scrollRect->SetVertical(false);
    View->SetCloseButtonActivity(false);
    auto restore = [this] {
        if (View == nullptr) return;
        View->SetCloseButtonActivity(true);
        if (View->scrollRect) View->scrollRect->SetVertical(true);
        RefreshProgress();
    };
    const std::int32_t m = MilestoneFocusIndex();
    PointsViewRecycledController* list = View->pointsViewRecycledController;
    TrophyRoadPointView* view = list && list->List() ? list->List()->TryGetElement(m) : nullptr;
    platform::RectTransform* root = view && view->FreeInfoView() ? view->FreeInfoView()->Root : nullptr;
    // The list may have no live view for the milestone. The popup is then unlocked at once and
    // opens normally.
    if (root == nullptr) {
        platform::Log::Error("no milestone");
        restore();
        return;
    }
    // Resets a scale left over from an earlier pulse, so that this one starts from and returns to
    // 1.
    root->SetLocalScale({1, 1, 1});
    auto pulse = TweenManager::To<Vector3>([root] { return root->localScale(); },
                                           [root](Vector3 s) { root->SetLocalScale(s); },
                                           Vector3{1.25f, 1.25f, 1.25f}, 0.25f);
    // Two yoyo loops go up to 1.25 and back, a quarter of a second each way. With the one-second
    // delay, and then the half-second delay and three-second glide that follow, restore runs after
    // about five seconds.
    pulse->SetDelay(1.0f).SetLoops(2, platform::LoopType::Yoyo);
    pulse->OnComplete([this, restore] {
        if (View == nullptr || View->content == nullptr) return;
        // The glide to the score label, then the normal opening.
        GlideContent(*View, {ContentPosition(*View).x, ScoreLabelTarget()}, 3.0f)
            ->SetDelay(0.5f)
            .OnComplete(restore)
            .SetTarget(View->Scrollbar);
    });
    pulse->SetTarget(View->Scrollbar);
}

void TrophyRoadPopupController::ScrollToMilestone(std::function<void()> callback) {
    if (View == nullptr || !trophyRoad_) return;
    // This show stands in for the first opening, so InitializeAndScroll will not play the
    // milestone focus again in this house.
    ClearFirstOpen();
    // Keeps OnClaim from showing its closing hand while this show is running.
    ignoreInternalHints_ = true;
    HideReversedHand();
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandView()) hand->Hide(true);
    const std::int32_t m = MilestoneFocusIndex();
    PointsViewRecycledController* list = View->pointsViewRecycledController;
    if (list == nullptr || list->List() == nullptr || View->content == nullptr) return;
    const Vector3 target = list->List()->GetPointViewElementPosition(m);
    if (View->scrollRect) View->scrollRect->SetVertical(false);
    SetupCurrentScoreProgress(true);
    auto sequence = TweenManager::CreateSequence();
    sequence->Append(GlideContent(*View, {ContentPosition(*View).x, target.y}, 2.0f));
    sequence->AppendCallback([this, m] {
        // The view is looked up only after the glide, when the list has reached the milestone;
        // before that it may have no live view there.
        PointsViewRecycledController* points = View ? View->pointsViewRecycledController : nullptr;
        TrophyRoadPointView* view = points && points->List() ? points->List()->TryGetElement(m) : nullptr;
        if (platform::RectTransform* root =
                view && view->FreeInfoView() ? view->FreeInfoView()->Root : nullptr)
            TweenManager::Punch([root] { return root->localScale(); },
                                [root](Vector3 s) { root->SetLocalScale(s); }, {0.2f, 0.2f, 0.2f}, 0.4f, 3, 1)
                ->SetEase(platform::Ease::OutBack);
        if (View && View->FtueTooltip) View->FtueTooltip->SetActive(true);
    });
    // The punch is not part of the sequence, so the interval leaves room for its 0.4 seconds. The
    // completion comes about 3.4 seconds after the start.
    sequence->AppendInterval(1.4f);
    sequence->OnComplete([this, callback = std::move(callback)] {
        if (View == nullptr) return;
        View->SetCloseButtonActivity(true);
        // The callback runs while the hints are still off, so a claim made inside it does not
        // bring up the closing hand.
        if (callback) callback();
        ignoreInternalHints_ = false;
        if (View->scrollRect) View->scrollRect->SetVertical(true);
    });
    sequence->SetTarget(View->Scrollbar);
}

// --- the opening for a locked crop -------------------------------------------------------------------------

std::int32_t TrophyRoadPopupController::TryFindRewardIndexForFarmCropUnlock(
    const std::vector<core::TrophyRoadRewardItem>& road, core::GrowObjectType crop) {
    // None is refused up front, or it would match a payload that has no crop set.
    if (crop == core::GrowObjectType::None) return -1;
    // The lowest point wins, and within a point the free tier is tried before the premium one. A
    // crop that is premium at point 3 and free at point 7 gives 3.
    for (std::size_t i = 0; i < road.size(); ++i)
        for (bool premium : {false, true}) {
            const auto* payload = road[i].GetPayload<core::FarmCropRewardPayload>(premium);
            if (payload && payload->growObjectType == crop) return static_cast<std::int32_t>(i);
        }
    return -1;
}

void TrophyRoadPopupController::InitializeAndScrollThenFocusFarmCropIfFound(core::GrowObjectType crop) {
    Initialize();
    if (View == nullptr || !trophyRoad_) return;
    ClearFirstOpen();
    // Has to come before the placing and the fill, which both read the last opened score. This
    // opening shows the current score at once and plays no catching-up.
    trophyRoad_->SetLastTrophyScore(trophyRoad_->CurrentTrophyScore());
    SetProgressOnOpen(false);
    TweenManager::KillAll(View->FillSlider);
    SetupCurrentScoreProgress();
    PointsViewRecycledController* list = View->pointsViewRecycledController;
    if (list) list->RefreshLivePointViews();
    const std::int32_t r = TryFindRewardIndexForFarmCropUnlock(trophyRoad_->RewardData(), crop);
    // Without a reward for the crop the popup simply stays at the current score.
    if (r < 0 || list == nullptr || list->List() == nullptr) return;
    list->List()->ForceScroll(r + 4);
    std::weak_ptr<bool> alive = alive_;
    ScrollToPosition(r, kScrollToCropDuration, [this, alive, r] {
        // The expiry test guards the member call, and the task is started without being awaited.
        if (!alive.expired()) FocusPoint(r).Forget();
    });
}

// The point's card pulses once its view is in the list; after a dozen frames without it, nothing.
platform::Task<> TrophyRoadPopupController::FocusPoint(std::int32_t stepIndex) {
    std::weak_ptr<bool> alive = alive_;
    for (int frame = 0; frame < kCropFocusFrames; ++frame) {
        // Tested after each wait, because the controller or its view can go away between two
        // frames.
        if (alive.expired() || View == nullptr) co_return;
        PointsViewRecycledController* list = View->pointsViewRecycledController;
        TrophyRoadPointView* view = list && list->List() ? list->List()->TryGetElement(stepIndex) : nullptr;
        if (platform::RectTransform* root = view && view->FreeInfoView() ? view->FreeInfoView()->Root : nullptr) {
            TweenManager::Punch([root] { return root->localScale(); },
                                [root](Vector3 s) { root->SetLocalScale(s); }, {0.2f, 0.2f, 0.2f}, 0.4f, 3, 1)
                ->SetEase(platform::Ease::OutBack)
                .SetTarget(View->Scrollbar);
            co_return;
        }
        co_await platform::NextFrame();
    }
}

// --- the road's changes and the close ----------------------------------------------------------------------

void TrophyRoadPopupController::OnClaim() {
    // No hand while ScrollToMilestone is running or while the road still counts a reward to claim.
    if (ignoreInternalHints_ || trophyRoad_->CountUnlockedNotCollectedRewards() > 0) return;
    // Nothing more to claim: the hand points the way out.
    if (ui::TutorialHandView* hand = ui::TutorialViewController::TutorialHandReversedView();
        hand && View && View->CloseButton)
        hand->Activate(&View->CloseButton->transform(), false);
}

void TrophyRoadPopupController::OnPremiumUnlocked() {
    if (View == nullptr) return;
    // A fill still on its way is ended at the current score, so the premium rewards already
    // reached show as such. The last score is set before the redraw, which reads it.
    if (trophyRoad_->LastOpenedTrophyScore() < trophyRoad_->CurrentTrophyScore()) {
        trophyRoad_->SetLastTrophyScore(trophyRoad_->CurrentTrophyScore());
        TweenManager::KillAll(View->FillSlider);
        SetupCurrentScoreProgress();
    }
    if (View->pointsViewRecycledController) View->pointsViewRecycledController->RefreshLivePointViews();
}

void TrophyRoadPopupController::OnCatalogueChanged() {
    if (View == nullptr) return;
    // Sizes and rows depend on the number of points, so the layout is built anew before anything
    // is placed in it.
    pointsLayoutBuilt_ = false;
    BuildList();
    if (View->pointsViewRecycledController && View->pointsViewRecycledController->List()) {
        // The rebuilt list has no live view: the window is filled where the list stands.
        SetProgressOnOpen(false);
    }
    // The fill's height is worked out from the catalogue, so it is redrawn even when the score has
    // not changed.
    if (progressFlowReady_) RefreshProgress();
}

void TrophyRoadPopupController::OnClosed() {
    subscriptions_.Clear();
    if (View) {
        // These three targets cover the fill, the milestone and crop shows, and the list scrolls.
        // Many of those callbacks hold a bare this, so a new tween of that sort needs one of these
        // targets too.
        TweenManager::KillAll(View->FillSlider);
        TweenManager::KillAll(View->Scrollbar);
        TweenManager::KillAll(View->scrollRect);
        if (View->pointsViewRecycledController && claimId_)
            View->pointsViewRecycledController->OnClaimPointInfoView().Remove(claimId_);
    }
    claimId_ = 0;
    if (trophyRoad_) {
        // A fill cut short by closing counts as seen; the next opening starts from the current
        // score.
        trophyRoad_->SetLastTrophyScore(trophyRoad_->CurrentTrophyScore());
        if (scoreRefreshId_) trophyRoad_->OnRefreshTrophyScore().Remove(scoreRefreshId_);
        if (catalogueChangedId_) trophyRoad_->OnRewardsCatalogChanged().Remove(catalogueChangedId_);
    }
    // Zeroed ids keep the destructor from removing the same handlers a second time.
    scoreRefreshId_ = 0;
    catalogueChangedId_ = 0;
    // Comes last, so listeners find the score settled and this popup's handlers already gone.
    if (trophyRoad_) trophyRoad_->OnPopupClosed().Invoke();
}

}  // namespace hw::progression
