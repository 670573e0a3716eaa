/*
 * Runs the reward track of an event's result card: it either counts down to the next reward, or
 * lays the track out, pays the current reward and animates it. Initialize picks the branch, and a
 * countdown that runs out ends in the same HandleRewards. That method works in a fixed order of
 * layout, marking, scheduling the animation and claiming, with lastGroup_ and the two maps from
 * position to card and point as shared state. Claim credits the reward or puts it on hold straight
 * away, while the delayed animation just shows it.
 */
#include "events/popups/GraphRewardsViewController.h"

#include <algorithm>

#include "core/economy/HardCurrencyController.h"
#include "core/economy/MoneyController.h"
#include "core/hud/IPersonStatsVisual.h"
#include "core/time/TimeProviderRegistry.h"
#include "events/GraphRewardsController.h"
#include "events/GraphRewardsSettings.h"
#include "events/popups/GraphRewardPointView.h"
#include "events/popups/GraphRewardView.h"
#include "people/records/AllPeopleDataContainer.h"
#include "people/records/AllPersonData.h"
#include "people/records/PersonDataContainer.h"
#include "people/records/PersonStatsData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/TweenManager.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "progression/EnergyController.h"
#include "services/ads/AdsSkipTicketsController.h"
#include "services/notifications/NotificationManager.h"
#include "ui/views/ElasticScrollRect.h"

namespace hw::events {

namespace {

// The stats that ShowReceived flies into the person button.
bool IsPersonStat(core::StatType type) {
    return type == core::StatType::Health || type == core::StatType::Happiness ||
           type == core::StatType::Intellect;
}

// A missing controller counts as energy off.
bool EnergyOn() {
    const progression::EnergyController* energy = progression::EnergyController::Instance();
    return energy != nullptr && energy->IsFeatureEnabled();
}

void SetShown(platform::Component* component, bool shown) {
    if (component != nullptr) component->gameObject().SetActive(shown);
}

// Hours, minutes and seconds; whole days are not shown.
std::string CountdownText(int seconds) {
    // 3725 seconds read 01:02:05, and 90000 seconds, which are 25 hours, read 01:00:00.
    const platform::TimeSpan left = platform::TimeSpan::FromSeconds(seconds);
    return platform::Format("{0:00}:{1:00}:{2:00}", left.Hours(), left.Minutes(), left.Seconds());
}

}  // namespace

void GraphRewardsViewController::OnDestroy() {
    timer_.Dispose();
    // Covers the delayed call and the progress line's tween, both of which carry this view as
    // their target.
    platform::TweenManager::KillAll(this);
}

void GraphRewardsViewController::Initialize(int personId) {
    personId_ = personId;
    claimedReward_ = false;
    // -1 tells ShowReceived that nothing has been claimed yet, so nothing flies.
    claimedRewardIndex_ = -1;
    // An earlier countdown must end before another can start, or both could reach HandleRewards
    // and claim twice.
    StopTimer();
    GraphRewardsController* rewards = GraphRewardsController::Instance();
    float secondsLeft = 0;
    // With energy on, the wait is skipped even if time remains. In this branch the rewards are
    // handled now, so the pending notification about them is withdrawn.
    if (rewards == nullptr || !rewards->TryGetRemainingTime(secondsLeft) || EnergyOn()) {
        services::Notifications::UnregisterPendingNotification(
            services::NotificationId::GO_NewRewardsAvailable);
        HandleRewards();
        return;
    }
    StartCountdown(secondsLeft);
}

void GraphRewardsViewController::StopTimer() {
    timer_.Dispose();
}

// Shows or hides the track and nothing more: a running countdown goes on and no reward is claimed.
void GraphRewardsViewController::ChangeActivity(bool isActive) {
    if (root != nullptr) root->gameObject().SetActive(isActive);
}

void GraphRewardsViewController::StartCountdown(float secondsLeft) {
    SetShown(timerRoot, true);
    SetShown(rewardsRoot, false);
    // The fraction is cut for the label, while the notification below uses the exact time. From
    // 2.9 the label shows 2, then 1, then 0, and the third tick hands the rewards out.
    secondsLeft_ = static_cast<int>(secondsLeft);
    if (rewardTimerLabel != nullptr) rewardTimerLabel->SetText(CountdownText(secondsLeft_));
    services::Notifications::RegisterPendingNotification(
        services::NotificationId::GO_NewRewardsAvailable,
        core::TimeProviderRegistry::Provider()->UtcNow().AddSeconds(secondsLeft));
    // The interval may outlive the view, so the callback looks the view up on each tick.
    platform::WeakRef<GraphRewardsViewController> self(this);
    timer_ = platform::Observables::Interval(1.0).Subscribe([self](std::int64_t) {
        GraphRewardsViewController* view = self.Get();
        if (view == nullptr) return;
        // One tick after the count has reached 0 the rewards are handed out, while the popup is open.
        if (view->secondsLeft_ <= 0) {
            // Stopped first, so that no further tick can claim again.
            view->StopTimer();
            view->HandleRewards();
            return;
        }
        view->secondsLeft_ = std::max(view->secondsLeft_ - 1, 0);
        if (view->rewardTimerLabel != nullptr)
            view->rewardTimerLabel->SetText(CountdownText(view->secondsLeft_));
    });
}

void GraphRewardsViewController::HandleRewards() {
    SetShown(timerRoot, false);
    SetShown(rewardsRoot, true);
    GraphRewardsController* rewards = GraphRewardsController::Instance();
    // Kept as a member because ShowReceived reads the claimed reward from it later, after the
    // animation.
    lastGroup_ =
        rewards != nullptr ? rewards->GetCurrentRewardsGroup() : std::vector<GraphRewardsGroup::RewardData>{};
    const int relative = rewards != nullptr ? rewards->GetCurrentRewardIndex() : 0;
    const int length = static_cast<int>(lastGroup_.size());
    // A position that drops (a new list) keeps counting upwards within the process.
    if (relative < lastRelativeIndex_ && length > 0) totalClaimedOffset_ += length;
    // Stored after the comparison above, which needs the old index, and before LayOut, which needs
    // the new one. With a list of 5, index 4 stands at position 4; when the index falls back to 0,
    // the offset becomes 5 and the position 5.
    lastRelativeIndex_ = relative;
    const int position = relative + totalClaimedOffset_;
    lastPosition_ = position;
    const bool energyOn = EnergyOn();
    // Runs for an empty list too, since it clears the maps and hides the cards left from an
    // earlier layout. Past the return below the list has at least one reward, which Claim relies
    // on for its modulo.
    LayOut(position, energyOn);
    if (length == 0) return;
    Mark(position);
    // This only schedules the animation, so the index that Claim sets next is in place by the time
    // ShowReceived reads it.
    AnimateTo(position);
    Claim(position, energyOn);
}

// Cards are pooled by slot, counted from the left of the row, and not by track position. The pool
// grows when a slot is first asked for, and a reused card is switched on again because an earlier
// layout may have hidden it. Without a root or a template the result is null, which LayOut checks.
GraphRewardView* GraphRewardsViewController::CardAt(int slot) {
    while (static_cast<int>(cards_.size()) <= slot) {
        GraphRewardView* view =
            rewardViewsRoot != nullptr && cardTemplate ? cardTemplate(rewardViewsRoot->transform()) : nullptr;
        if (view == nullptr) return nullptr;
        cards_.push_back(view);
    }
    GraphRewardView* card = cards_[static_cast<std::size_t>(slot)];
    card->gameObject().SetActive(true);
    return card;
}

// The same pooling for points, in step with the cards: slot n of one belongs to slot n of the
// other.
GraphRewardPointView* GraphRewardsViewController::PointAt(int slot) {
    while (static_cast<int>(points_.size()) <= slot) {
        GraphRewardPointView* view =
            pointViewsRoot != nullptr && pointTemplate ? pointTemplate(pointViewsRoot->transform()) : nullptr;
        if (view == nullptr) return nullptr;
        points_.push_back(view);
    }
    GraphRewardPointView* point = points_[static_cast<std::size_t>(slot)];
    point->gameObject().SetActive(true);
    return point;
}

platform::ScrollRect* GraphRewardsViewController::Scroll() const {
    return rewardsRoot != nullptr ? rewardsRoot->GetComponent<platform::ScrollRect>() : nullptr;
}

float GraphRewardsViewController::RowSpacing() const {
    return rowLayout != nullptr ? rowLayout->spacing() : 0.0f;
}

float GraphRewardsViewController::RowLeftInset() const {
    return rowLayout != nullptr ? rowLayout->padding().left : 0.0f;
}

// Energy on: a window of five around the position over the endless track, its drag held inside
// [scroll minimum, 1 - maxScrollBounds]. Energy off: the whole list, its cards standing for the positions
// of the list now being collected, scrolled without the window.
void GraphRewardsViewController::LayOut(int position, bool windowed) {
    // The pools survive from one layout to the next but these maps do not: a stale entry would let
    // Mark or the animation act on a card that now stands for another position.
    cardsByPosition_.clear();
    pointsByPosition_.clear();
    const int length = static_cast<int>(lastGroup_.size());
    int first = 0;
    // With last below first the loop does not run, so an empty list hides every pooled card and
    // point.
    int last = -1;
    int rewardBase = 0;  // the position of the list's first card
    if (length > 0 && windowed) {
        // Position 0 shows 0 to 3, positions 1 and 2 show 0 to 4, and position 7 shows 5 to 9,
        // with two cards on either side.
        first = position <= 2 ? 0 : position - 2;
        last = position == 0 ? 3 : position <= 2 ? 4 : position + 2;
        if (elasticScrollRect != nullptr) {
            elasticScrollRect->EnableElastic();
            elasticScrollRect->SetMaxNormalizedPosition(1.0f - maxScrollBounds);
            // Up to position 2 the row begins at the track's first card, so it may be dragged
            // fully to the left; later the left edge is held back like the right one.
            elasticScrollRect->SetMinNormalizedPosition(position <= 2 ? 0.0f : maxScrollBounds);
        }
    } else if (length > 0) {
        // Equals the offset of the lists already collected. With 5 rewards, index 2 and offset 5,
        // the position is 7, so the cards stand for 5 to 9.
        rewardBase = position - lastRelativeIndex_;
        first = rewardBase;
        last = rewardBase + length - 1;
        if (elasticScrollRect != nullptr) elasticScrollRect->DisableElastic();
    }
    lastLaidOut_ = last;
    // The row layout has to be enabled for the forced rebuild below to place the cards.
    if (rowLayout != nullptr) rowLayout->SetEnabled(true);
    const GraphRewardsSettings& settings = GraphRewardsSettings::Instance();
    int slot = 0;
    for (int k = first; k <= last; ++k, ++slot) {
        GraphRewardView* card = CardAt(slot);
        GraphRewardPointView* point = PointAt(slot);
        // The window runs past the end of the list, so the reward wraps round: position 7 in a
        // list of 5 shows reward 2.
        const GraphRewardsGroup::RewardData& reward = lastGroup_[static_cast<std::size_t>(k % length)];
        if (card != nullptr) {
            // A reused card may still carry the received or current look of its last position.
            card->SetTemplateLook();
            if (reward.StatType == core::StatType::None)
                card->Fill(settings.RewardMoneySprite, reward.AddMoney);
            else
                card->Fill(settings.GetStatSprite(reward.StatType), reward.StatAddCount);
            cardsByPosition_[k] = card;
        }
        if (point != nullptr) {
            point->SetTemplateLook();
            // The endless track numbers its points by position, so position 7 reads 8. The whole
            // list starts again at 1: with base 5, the same position reads 3.
            point->SetNumber((windowed ? k : k - rewardBase) + 1);
            if (auto* rect = point->GetComponent<platform::RectTransform>())
                rect->SetAnchoredPosition({(cardWidth + RowSpacing()) * static_cast<float>(slot), 0});
            pointsByPosition_[k] = point;
        }
    }
    // Slots beyond this row are kept for reuse but hidden, or they would show rewards of an
    // earlier layout.
    for (int i = slot; i < static_cast<int>(cards_.size()); ++i)
        SetShown(cards_[static_cast<std::size_t>(i)], false);
    for (int i = slot; i < static_cast<int>(points_.size()); ++i)
        SetShown(points_[static_cast<std::size_t>(i)], false);
    // Points step by a card's width plus the gap. Moving their root by half a card and the row's
    // left padding puts each point over the middle of its card.
    if (pointViewsRoot != nullptr) pointViewsRoot->SetAnchoredPosition({cardWidth / 2 + RowLeftInset(), 0});
    if (auto* line = slider != nullptr ? slider->GetComponent<platform::RectTransform>() : nullptr) {
        // The line spans the row, however many cards it holds.
        line->SetOffsetMin({0, line->offsetMin().y});
        line->SetOffsetMax({0, line->offsetMax().y});
    }
    // The cards stand where the row puts them before anything flies from them.
    if (rewardViewsRoot == nullptr) return;
    platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*rewardViewsRoot);
    // A row that fits its view has nothing to scroll; pushed right it would still read as at its start,
    // so neither the window's clamp nor the snap would bring it back.
    if (platform::ScrollRect* scroll = Scroll(); scroll != nullptr && rewardsRoot != nullptr)
        scroll->SetHorizontal(rewardViewsRoot->rect().width > rewardsRoot->rect().width);
}

// Relies on LayOut having set the template look, which later positions keep. The current card
// stays in its current look until ShowReceived.
void GraphRewardsViewController::Mark(int position) {
    for (auto& [k, card] : cardsByPosition_) {
        if (k < position) card->SetReceivedLook();
        if (k == position) card->SetCurrentLook();
    }
    for (auto& [k, point] : pointsByPosition_) {
        if (k < position) point->SetReceivedLook();
        if (k == position) point->SetCurrentLook();
    }
}

// The x of a point on the progress line, 0..1 of the row.
float GraphRewardsViewController::PointX(int position) const {
    // A position that is not laid out gives 0, so the line starts from the left edge when there is
    // no point before the first one.
    auto it = pointsByPosition_.find(position);
    if (it == pointsByPosition_.end() || rewardViewsRoot == nullptr) return 0;
    const auto* rect = it->second->GetComponent<platform::RectTransform>();
    const float width = rewardViewsRoot->rect().width;
    if (rect == nullptr || width <= 0) return 0;
    const float rootX = pointViewsRoot != nullptr ? pointViewsRoot->anchoredPosition().x : 0;
    // With the points' root at 50, a point at 210 and a row 1000 wide, the result is 0.26.
    return std::clamp((rootX + rect->anchoredPosition().x) / width, 0.0f, 1.0f);
}

// The progress line runs from the last paid point to this one, then the card shows it was received.
void GraphRewardsViewController::AnimateTo(int position) {
    // A delayed call or line tween left from an earlier run would otherwise act on the new layout.
    platform::TweenManager::KillAll(this);
    platform::WeakRef<GraphRewardsViewController> self(this);
    platform::TweenManager::DelayedCall(
        kClaimAnimationDelay,
        [self, position] {
            GraphRewardsViewController* view = self.Get();
            if (view == nullptr) return;
            // Rebuilt again because ScrollTo and PointX both measure the row and its cards.
            if (view->rewardViewsRoot != nullptr)
                platform::LayoutRebuilder::ForceRebuildLayoutImmediate(*view->rewardViewsRoot);
            // Energy is read afresh here, as the call comes some time after the layout.
            view->ScrollTo(position, EnergyOn());
            if (view->slider == nullptr) return;
            // Set before the tween is created, as the tween starts from the fill it finds on the
            // image.
            view->slider->SetFillAmount(view->PointX(position - 1));
            platform::WeakRef<platform::Image> line(view->slider);
            platform::TweenManager::To<float>(
                [line] { return line.Get() != nullptr ? line.Get()->fillAmount() : 0.0f; },
                [line](float v) {
                    if (platform::Image* image = line.Get()) image->SetFillAmount(v);
                },
                view->PointX(position), kSliderDuration)
                ->SetDelay(kSliderDelay)
                .OnComplete([self, position] {
                    if (GraphRewardsViewController* done = self.Get()) done->ShowReceived(position);
                })
                .SetTarget(view);
        },
        true)
        ->SetTarget(this);
}

// The centre of the card in the content, as a scroll position that brings it to the middle of the view.
float GraphRewardsViewController::CardScrollPosition(int position, bool wholeList) const {
    // 0, the start of the row, is the answer whenever there is nothing to measure or the row fits
    // its view; the latter also keeps the division below from being by zero.
    auto card = cardsByPosition_.find(position);
    if (card == cardsByPosition_.end() || rewardViewsRoot == nullptr || rewardsRoot == nullptr) return 0;
    const float contentWidth = rewardViewsRoot->rect().width;
    const float viewWidth = rewardsRoot->rect().width;
    if (contentWidth <= viewWidth) return 0;
    const auto* rect = card->second->GetComponent<platform::RectTransform>();
    if (rect == nullptr) return 0;
    const platform::Rect onScreen = rect->ScreenRect();
    // Screen sizes are divided by this to get back to the content's own units, so a zero scale is
    // replaced by 1.
    float scale = rewardViewsRoot->lossyScale().x;
    if (scale == 0) scale = 1;
    // In the whole list a card short of the end is brought to the gap after it.
    const float screenX = wholeList && position != lastLaidOut_
                              ? onScreen.x + onScreen.width + RowSpacing() * scale / 2
                              : onScreen.x + onScreen.width / 2;
    const float x = (screenX - rewardViewsRoot->ScreenRect().x) / scale;
    // With content 1000 wide and a view of 600, a centre at 500 gives (300 - 500) / -400 = 0.5. A
    // centre at 200 gives -0.25 and is clamped to 0, as the row cannot scroll past its start.
    return std::clamp((viewWidth / 2 - x) / -(contentWidth - viewWidth), 0.0f, 1.0f);
}

// The view starts at the card before the one paid and the snap carries it on to the target: the next
// card on a fresh energy track, else the card paid.
void GraphRewardsViewController::ScrollTo(int position, bool energyOn) {
    const int length = static_cast<int>(lastGroup_.size());
    // At position 0 with energy on and two or more rewards the target is card 1; at position 7 it
    // is 7, and the view starts from 6.
    const int target = energyOn && position == 0 && length >= 2 ? 1 : position;
    if (cardsByPosition_.find(target) == cardsByPosition_.end()) return;
    const bool wholeList = !energyOn;
    const int start = cardsByPosition_.count(position - 1) != 0 ? position - 1
                      : cardsByPosition_.count(position) != 0   ? position
                                                                : target;
    // Both scroll positions are measured from where the cards stand on screen, so the target is
    // worked out before the view is moved to its start.
    const float to = CardScrollPosition(target, wholeList);
    platform::ScrollRect* scroll = Scroll();
    if (scroll == nullptr) return;
    scroll->SetHorizontalNormalizedPosition(CardScrollPosition(start, wholeList));
    if (elasticScrollRect != nullptr) elasticScrollRect->SetTargetNormalizedPosition(to);
    // With energy on, the elastic scroll carries the view to the target. With it off, LayOut has
    // disabled that, and the tween below does the moving.
    if (energyOn) return;
    // This tween is keyed to the scroll rect, so KillAll on the view does not reach it and an
    // earlier one must be stopped here.
    platform::TweenManager::KillAll(scroll);
    platform::WeakRef<platform::ScrollRect> view(scroll);
    platform::TweenManager::To<float>(
        [view] { return view.Get() != nullptr ? view.Get()->horizontalNormalizedPosition() : 0.0f; },
        [view](float v) {
            if (platform::ScrollRect* s = view.Get()) s->SetHorizontalNormalizedPosition(v);
        },
        to, kScrollDuration)
        ->SetTarget(scroll);
}

// Money flies to the HUD's counter, a person stat into the person button.
void GraphRewardsViewController::ShowReceived(int position) {
    // A new layout may have dropped this position; then there is no card to mark or fly from.
    auto card = cardsByPosition_.find(position);
    if (card == cardsByPosition_.end()) return;
    card->second->SetReceivedLook();
    // Claim has already credited or held the reward, so what follows is purely visual. Hard
    // currency and tickets match neither branch, as they fly when the event ends.
    if (claimedRewardIndex_ < 0) return;
    const GraphRewardsGroup::RewardData& reward = lastGroup_[static_cast<std::size_t>(claimedRewardIndex_)];
    const platform::Vector3 from = card->second->transform().position();
    if (reward.StatType == core::StatType::None) {
        if (core::MoneyController* cash = core::MoneyController::Instance()) cash->VisualizeGraphMoney(from);
    } else if (IsPersonStat(reward.StatType)) {
        if (core::IPersonStatsVisual* button = core::IPersonStatsVisual::Instance())
            button->AddStatVisual(reward.StatType, reward.StatAddCount, from);
    }
}

void GraphRewardsViewController::Claim(int position, bool energyOn) {
    const int length = static_cast<int>(lastGroup_.size());
    // Position 7 in a list of 5 pays reward 2, the same one LayOut put on that card.
    claimedRewardIndex_ = position % length;
    claimedReward_ = true;
    const GraphRewardsGroup::RewardData& reward = lastGroup_[static_cast<std::size_t>(claimedRewardIndex_)];
    auto card = cardsByPosition_.find(position);
    // Taken now, while the card is in place; if the position has no card, the flight starts from
    // the zero point.
    const platform::Vector3 from =
        card != cardsByPosition_.end() ? card->second->transform().position() : platform::Vector3{};
    switch (reward.StatType) {
        case core::StatType::None:
            // Goes into the event's money, the sum that the result card's money label reads.
            if (core::MoneyController* money = core::MoneyController::Instance())
                money->AddGraphMoney(reward.AddMoney);
            break;
        // Paid, and flown from the card's place, when the event ends.
        case core::StatType::HardCurrency:
            // The callback carries its own copies of the count and the place and touches nothing
            // of this view, so it does not depend on the card still being there when the event
            // ends.
            if (GraphRewardsController* rewards = GraphRewardsController::Instance())
                rewards->HoldUntilEventEnd([count = reward.StatAddCount, from] {
                    if (core::HardCurrencyController* hard = core::HardCurrencyController::Instance())
                        hard->Add(count, from, false);
                });
            break;
        case core::StatType::Tickets:
            if (GraphRewardsController* rewards = GraphRewardsController::Instance())
                rewards->HoldUntilEventEnd([count = reward.StatAddCount, from] {
                    if (services::AdsSkipTicketsController* tickets =
                            services::AdsSkipTicketsController::Instance())
                        tickets->AddTickets(count, from, false);
                });
            break;
        default: {
            // Kept in memory: the event's end saves the person.
            people::AllPeopleDataContainer* people = people::AllPeopleDataContainer::Instance();
            // Any link of this chain may be missing, in which case the stat is not added.
            auto container = people != nullptr ? people->GetPersonDataContainer(personId_) : nullptr;
            auto data = container ? container->AllPersonData() : nullptr;
            if (data && data->personStatsData)
                data->personStatsData->AddStat(reward.StatType, reward.StatAddCount);
            break;
        }
    }
    // Comes last, after the reward has been read and handed on. The flag is true when energy is
    // off, the mode in which Initialize can show a countdown.
    if (GraphRewardsController* rewards = GraphRewardsController::Instance())
        rewards->SetRewardClaimed(!energyOn);
}

}  // namespace hw::events
