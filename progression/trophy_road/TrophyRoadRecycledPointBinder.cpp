/*
 * Dresses a recycled point view for one catalogue index, using the current score and the claim
 * flags. SetupPointView picks the marker's look and then sends milestones to ApplyMilestone and
 * common points to SetInfoViewState, which share the helpers for claiming. Old button listeners
 * are removed before new ones are added, since the same card serves different points over time. A
 * tap looks the point up again in the controller's own catalogue, so the binder and the controller
 * must outlive the listeners.
 */
#include "progression/trophy_road/TrophyRoadRecycledPointBinder.h"

#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progression/TrophyRoadController.h"
#include "progression/trophy_road/MilestoneExtraInfoPopup.h"
#include "progression/trophy_road/TrophyRoadFinishPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointInfoView.h"
#include "progression/trophy_road/TrophyRoadPointView.h"
#include "progression/trophy_road/TrophyRoadPopupSettings.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/UIToolTipView.h"

namespace hw::progression {

namespace {

using State = TrophyRoadPointState;

// AddListener adds to what is already there, so without this a reused card would also claim for
// the point it showed before.
void ClearListeners(platform::Button* button) {
    if (button) button->onClick().RemoveAllListeners();
}

// The claim names the controller's own point: a catalogue copy taken earlier may be out of date.
const core::TrophyRoadRewardItem* CataloguePoint(const TrophyRoadController& trophyRoad, std::int32_t index) {
    const auto& catalogue = trophyRoad.RewardData();
    // An index that no longer fits gives null, and the claim listeners then do nothing.
    return index >= 0 && static_cast<std::size_t>(index) < catalogue.size()
               ? &catalogue[static_cast<std::size_t>(index)]
               : nullptr;
}

// The claim passes this position to CollectReward; a card without a Root uses its own transform.
platform::Vector3 RootPosition(const TrophyRoadPointInfoView& card) {
    return card.Root ? card.Root->WorldPosition() : card.transform().position();
}

// Does nothing without a button manager or a button, so the claim itself never depends on it.
void Punch(TrophyRoadPointInfoView& card) {
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance(); buttons && card.Button)
        buttons->OnClick(*card.Button);
}

}  // namespace

TrophyRoadRecycledPointBinder::TrophyRoadRecycledPointBinder(TrophyRoadController& trophyRoad,
                                                             ui::ScreenManager* screens,
                                                             MilestoneExtraInfoPopup* milestoneExtraInfoPopup,
                                                             std::function<void()> onClaim,
                                                             std::string premiumTooltip,
                                                             ui::UIToolTipView* toolTip)
    : trophyRoad_(trophyRoad),
      screens_(screens),
      milestoneExtraInfoPopup_(milestoneExtraInfoPopup),
      onClaim_(std::move(onClaim)),
      premiumTooltip_(std::move(premiumTooltip)),
      toolTip_(toolTip) {}

// For thresholds 10, 20, 30 and a score of 20, point 0 is collected, point 1 current and point 2
// base. The marker follows the score alone; whether the rewards were claimed shows only on the
// cards.
void TrophyRoadRecycledPointBinder::SetupPointView(TrophyRoadPointView& view, std::int32_t index,
                                                   const Catalogue& catalogue) {
    // A bad index leaves the view exactly as it was.
    if (index < 0 || static_cast<std::size_t>(index) >= catalogue.size()) return;
    const core::TrophyRoadRewardItem& point = catalogue[static_cast<std::size_t>(index)];
    const std::int32_t score = trophyRoad_.CurrentTrophyScore();
    // The last point has no successor, so this must be tested before the next threshold is read.
    const bool isLast = static_cast<std::size_t>(index) + 1 == catalogue.size();
    if (score < point.scoreCountToUnlock)
        view.SetBaseView();
    else if (isLast || score < catalogue[static_cast<std::size_t>(index) + 1].scoreCountToUnlock)
        view.SetCurrent();
    else
        view.SetCollected();
    // A milestone's single card sits in the free slot, so the premium slot is not touched.
    if (point.goalType == core::TrophyRoadGoalType::Milestone) {
        if (view.FreeInfoView()) ApplyMilestone(*view.FreeInfoView(), index, point, score);
        return;
    }
    SetInfoViewState(view, index, point, score, catalogue);
}

// Either card may be null. Both are reset first, and only then does a state that needs a tap add
// its listener.
void TrophyRoadRecycledPointBinder::SetInfoViewState(TrophyRoadPointView& view, std::int32_t index,
                                                     const core::TrophyRoadRewardItem& point,
                                                     std::int32_t score, const Catalogue& catalogue) {
    TrophyRoadPointInfoView* free = view.FreeInfoView();
    TrophyRoadPointInfoView* premium = view.PremiumInfoView();
    if (free) {
        free->Initialize(point, false);
        ClearListeners(free->Button);
        free->SetRewardClaimAvailable(true);
    }
    if (premium) {
        premium->Initialize(point, true);
        ClearListeners(premium->Button);
    }
    if (score >= point.scoreCountToUnlock) {
        if (free) {
            if (trophyRoad_.IsTrophyRoadCollected(index))
                free->SetState(State::Collected);
            else
                SetClaimState(*free, false, index);
        }
        if (!premium) return;
        // Ownership is tested first, so without the premium purchase the card is blocked whatever
        // its claim flag says.
        if (!trophyRoad_.HasPurchasedPremium()) {
            SetPremiumBlockedState(*premium);
            premium->SetRewardClaimAvailable(false);
        } else if (trophyRoad_.IsPremiumTrophyRoadCollected(index)) {
            premium->SetState(State::Collected);
            premium->SetRewardClaimAvailable(false);
        } else {
            SetClaimState(*premium, true, index);
            premium->SetRewardClaimAvailable(true);
        }
        return;
    }
    // Only the first unreached point is next: for 10, 20, 30 and a score of 12, point 1 is Next,
    // while point 2 is Base because 12 is below 20. Index 0 has no predecessor and is therefore
    // Next whenever it is unreached.
    const bool beyondNext =
        index > 0 && score < catalogue[static_cast<std::size_t>(index) - 1].scoreCountToUnlock;
    for (TrophyRoadPointInfoView* card : {free, premium})
        if (card) card->SetState(beyondNext ? State::Base : State::Next);
}

// The caller must have cleared the button's listeners. A card without a button still gets the
// Claim look.
void TrophyRoadRecycledPointBinder::SetClaimState(TrophyRoadPointInfoView& card, bool isPremium,
                                                  std::int32_t index) {
    card.SetState(State::Claim);
    if (card.Button == nullptr) return;
    TrophyRoadPointInfoView* cardPtr = &card;
    // The index is captured rather than the point, whose reference belongs to the catalogue passed
    // at binding time.
    card.Button->onClick().AddListener([this, cardPtr, index, isPremium] {
        const core::TrophyRoadRewardItem* point = CataloguePoint(trophyRoad_, index);
        if (point == nullptr) return;
        Punch(*cardPtr);
        // The look changes before the reward is collected and onClaim_ runs, so a redraw started
        // by the callback comes later and has the last word.
        cardPtr->SetState(State::Collected);
        trophyRoad_.CollectReward(*point, isPremium, RootPosition(*cardPtr), false);
        if (onClaim_) onClaim_();
    });
}

// The card looks like any locked one, but a tap explains why through the tooltip.
void TrophyRoadRecycledPointBinder::SetPremiumBlockedState(TrophyRoadPointInfoView& card) {
    card.SetState(State::Base);
    if (card.Button == nullptr) return;
    TrophyRoadPointInfoView* cardPtr = &card;
    card.Button->onClick().AddListener([this, cardPtr] {
        auto showTooltip = [this, cardPtr] {
            ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
            // The tooltip given at construction wins over the game screen's. The screen is looked
            // up at the tap, so it need not exist when the card is bound.
            ui::UIToolTipView* tooltip = toolTip_ ? toolTip_ : screen ? screen->ToolTipView() : nullptr;
            platform::Transform* root =
                cardPtr->Root ? static_cast<platform::Transform*>(cardPtr->Root) : &cardPtr->transform();
            platform::Transform* point = cardPtr->TooltipViewPoint ? cardPtr->TooltipViewPoint : root;
            if (tooltip)
                tooltip->ShowToolTip(premiumTooltip_, point, false, ui::UIToolTipView::DirectionType::Down,
                                     root, 1, false);
        };
        // With a button manager the tooltip is handed to its invalid-click handling; otherwise it
        // is shown directly.
        if (core::UIButtonManager* buttons = core::UIButtonManager::Instance(); buttons && cardPtr->Button)
            buttons->OnInvalidClick(*cardPtr->Button, showTooltip);
        else
            showTooltip();
    });
}

void TrophyRoadRecycledPointBinder::ApplyMilestone(TrophyRoadPointInfoView& card, std::int32_t index,
                                                   const core::TrophyRoadRewardItem& point,
                                                   std::int32_t score) {
    // A card of another type is left untouched.
    auto* milestone = dynamic_cast<TrophyRoadFinishPointInfoView*>(&card);
    if (milestone == nullptr) return;
    // Both buttons are cleared before the early return below, so a reused card that now shows a
    // collected milestone keeps no old claim or details action.
    ClearListeners(milestone->Button);
    ClearListeners(milestone->ExtraInfoButton);
    const TrophyRoadPopupSettings& looks = TrophyRoadPopupSettings::Instance();
    // Set ahead of the collected check because a collected milestone needs its title too.
    milestone->UpdateTitle(looks.GetLabelRewardByType(point.unlockFeatureType()));
    if (trophyRoad_.IsTrophyRoadCollected(index)) {
        milestone->SetState(State::Collected);
        return;
    }
    milestone->Initialize(point, false);
    milestone->SetRewardClaimAvailable(true);
    milestone->UpdateMilestoneDetails(point.milestoneDetailsData);
    if (score < point.scoreCountToUnlock) {
        milestone->SetState(State::Base);
    } else {
        milestone->SetState(State::Claim);
        if (milestone->Button)
            milestone->Button->onClick().AddListener([this, milestone, index] {
                const core::TrophyRoadRewardItem* claimed = CataloguePoint(trophyRoad_, index);
                if (claimed == nullptr) return;
                Punch(*milestone);
                milestone->SetState(State::Collected);
                // Copied before CollectReward runs, so opening the house does not read the
                // catalogue entry after the claim.
                const core::TrophyRoadUnlockFeatureType house = claimed->unlockFeatureType();
                trophyRoad_.CollectReward(*claimed, false, RootPosition(*milestone), false);
                // Opens the next house; the list's claim event is not raised.
                trophyRoad_.SetupNewHouse(house);
            });
        // The first house shows the player where the next one is claimed.
        if (core::HouseIndexContainer::Instance().HouseIndex() == 0) milestone->ShowHand();
    }
    // Reached by locked and claimable milestones alike, so the details can be read before the
    // score is enough.
    if (milestone->ExtraInfoButton && milestoneExtraInfoPopup_) {
        MilestoneExtraInfoPopup* details = milestoneExtraInfoPopup_;
        // The data and title are copied into the listener, because point refers to the caller's
        // catalogue. The listener does not use the binder, only the details panel, which must
        // still exist at the tap.
        const core::TrophyRoadMilestoneDetailsData data = point.milestoneDetailsData;
        const std::string title = looks.GetInfoPopupTitleByType(point.unlockFeatureType());
        milestone->ExtraInfoButton->onClick().AddListener(
            [details, data, title] { details->Show(data, title); });
    }
}

}  // namespace hw::progression
