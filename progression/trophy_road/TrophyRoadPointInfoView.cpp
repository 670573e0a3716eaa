#include "progression/trophy_road/TrophyRoadPointInfoView.h"

#include <string>

#include "core/progression/TrophyRoadRewardPayloads.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"

namespace hw::progression {

namespace {

using F = core::TrophyRoadUnlockFeatureType;

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The card's icon row: one sprite per feature, and the currencies' own.
std::string IconSprite(F feature) {
    return "trophy/reward_" + std::to_string(static_cast<int>(feature));
}

std::string FeatureName(F feature) {
    return platform::LocalizedString("TrophyRoadTable", "reward_" + std::to_string(static_cast<int>(feature)))
        .GetLocalizedString();
}

}  // namespace

void TrophyRoadPointInfoView::Initialize(const core::TrophyRoadRewardItem& point, bool isPremium) {
    isCollected_ = false;
    SetShown(claimButtonAnimation, true);
    const core::ITrophyRoadRewardPayload* payload = point.Payload(isPremium);
    F icon = point.GetFeatureType(isPremium);
    std::string amount;
    if (const auto* money = dynamic_cast<const core::MoneyRewardPayload*>(payload)) {
        icon = F::None;
        amount = std::to_string(money->amount);
    } else if (const auto* hard = dynamic_cast<const core::HardCurrencyRewardPayload*>(payload)) {
        icon = F::HardCurrency;
        amount = std::to_string(hard->amount);
    } else if (const auto* tickets = dynamic_cast<const core::TicketsRewardPayload*>(payload)) {
        icon = F::Tickets;
        amount = std::to_string(tickets->amount);
    } else if (dynamic_cast<const core::WorkTypeRewardPayload*>(payload)) {
        icon = F::NewWorkType;
    } else if (dynamic_cast<const core::FarmPlotRewardPayload*>(payload)) {
        icon = F::FarmPlots;
    } else if (dynamic_cast<const core::FarmCropRewardPayload*>(payload)) {
        icon = F::FarmCrop;
    }
    if (featureIcon) featureIcon->SetSprite(IconSprite(icon));
    const bool isAmount = !amount.empty();
    if (moneyCountLabel) {
        moneyCountLabel->gameObject().SetActive(isAmount);
        moneyCountLabel->SetText(amount);
    }
    if (featureNameLabel) {
        featureNameLabel->gameObject().SetActive(!isAmount);
        const std::string& label = point.Tier(isPremium).localizedLabel;
        featureNameLabel->SetText(
            isAmount || !payload ? std::string()
            : !label.empty()     ? platform::LocalizedString("TrophyRoadTable", label).GetLocalizedString()
                                 : FeatureName(icon));
    }
}

void TrophyRoadPointInfoView::SetState(TrophyRoadPointState state) {
    ApplyState(state);
}

void TrophyRoadPointInfoView::ApplyState(TrophyRoadPointState state) {
    // A claimed card keeps its look until it is initialised again.
    if (state == TrophyRoadPointState::Current && isCollected_) return;
    state_ = state;
    SetShown(collectedState, state == TrophyRoadPointState::Collected);
    SetShown(currentState, state == TrophyRoadPointState::Current);
    SetShown(iconNextState, state == TrophyRoadPointState::Next);
    SetShown(lockedState, state == TrophyRoadPointState::Next || state == TrophyRoadPointState::Base);
    SetShown(claimState, state == TrophyRoadPointState::Claim ||
                             (state == TrophyRoadPointState::Current && hasClaimReward_));
    if (Button) Button->gameObject().SetActive(state != TrophyRoadPointState::Collected);
    if (state == TrophyRoadPointState::Collected) isCollected_ = true;
}

void TrophyRoadPointInfoView::SetRewardClaimAvailable(bool available) {
    SetShown(claimButtonAnimation, available);
    hasClaimReward_ = available;
}

}  // namespace hw::progression
