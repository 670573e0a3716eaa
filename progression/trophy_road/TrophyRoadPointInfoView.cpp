/*
 * Fills one reward card from a road point's tier and switches its looks. Initialize picks the icon
 * from the feature type, lets the payload's own type override it, and shows either an amount or a
 * name. Names and descriptions are bound to localized strings, and those bindings are replaced on
 * reuse and released on destruction. ApplyState then turns the state objects on and off, using the
 * collected mark and the claim flag that the other methods keep.
 */
#include "progression/trophy_road/TrophyRoadPointInfoView.h"

#include <string>

#include "core/localization/TextLabelExtensions.h"
#include "core/progression/TrophyRoadRewardPayloads.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "progression/trophy_road/TrophyRoadPopupSettings.h"

namespace hw::progression {

namespace {

using F = core::TrophyRoadUnlockFeatureType;

void SetShown(platform::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The key is built from the enum's number, so a feature with value 7 looks up "reward_7";
// renumbering the enum would change the texts.
std::string FeatureName(F feature) {
    return platform::LocalizedString("TrophyRoadTable", "reward_" + std::to_string(static_cast<int>(feature)))
        .GetLocalizedString();
}

}  // namespace

void TrophyRoadPointInfoView::Initialize(const core::TrophyRoadRewardItem& point, bool isPremium) {
    // Cleared so that a reused card accepts the Current state and the focus pulse again.
    isCollected_ = false;
    if (!startDescriptionLocalized.IsEmpty() && descriptionLabel) BindDescription(startDescriptionLocalized);
    SetShown(claimButtonAnimation, true);
    const TrophyRoadPopupSettings& settings = TrophyRoadPopupSettings::Instance();
    const core::ITrophyRoadRewardPayload* payload = point.Payload(isPremium);
    const F feature = point.GetFeatureType(isPremium);
    // This is only the default icon: the money, currency, ticket, crop and plot branches below may
    // replace it. A work-type payload takes its icon whatever the feature type says.
    std::string icon = dynamic_cast<const core::WorkTypeRewardPayload*>(payload)
                           ? settings.GetIconByType(F::NewWorkType)
                           : settings.GetIconByType(feature);
    // Drops the name binding of the card's previous use, so it cannot write an old name over the
    // new content.
    BindFeatureName(nullptr);
    SetShown(itemBackground, feature == F::NewClothes || feature == F::NewFurniture);
    std::string amount;
    if (const auto* money = dynamic_cast<const core::MoneyRewardPayload*>(payload)) {
        icon = settings.GetIconByType(F::None);
        amount = std::to_string(money->amount);
    } else if (const auto* hard = dynamic_cast<const core::HardCurrencyRewardPayload*>(payload)) {
        icon = settings.GetIconByType(F::HardCurrency);
        amount = std::to_string(hard->amount);
    } else if (const auto* tickets = dynamic_cast<const core::TicketsRewardPayload*>(payload)) {
        icon = settings.GetIconByType(F::Tickets);
        amount = std::to_string(tickets->amount);
    }
    // The text doubles as the mark of a counted reward: an amount of 0 gives "0", which is not
    // empty and still shows as an amount.
    const bool isAmount = !amount.empty();
    if (moneyCountLabel) {
        moneyCountLabel->gameObject().SetActive(isAmount);
        moneyCountLabel->SetText(amount);
    }
    // The count and the name take turns: one label is shown exactly when the other is hidden.
    if (featureNameLabel) featureNameLabel->gameObject().SetActive(!isAmount);
    if (const auto* crop = dynamic_cast<const core::FarmCropRewardPayload*>(payload)) {
        // A crop the road names (its label) shows as a crop; one it does not name stays unknown.
        const std::string& label = point.Tier(isPremium).localizedLabel;
        if (!label.empty()) {
            const platform::LocalizedString name("TrophyRoadTable", label);
            BindFeatureName(&name);
            icon = settings.GetIconByType(F::FarmCrop);
        } else if (featureNameLabel) {
            featureNameLabel->SetText(platform::Format("[TR] Error: config of type {0} not found!",
                                                       static_cast<int>(crop->growObjectType)));
        }
    } else if (const auto* plot = dynamic_cast<const core::FarmPlotRewardPayload*>(payload)) {
        // Both flower kinds share one name and picture; every other plot type is shown as
        // vegetables.
        const bool flowers = plot->plotFieldType == core::PlotFieldType::Flowers ||
                             plot->plotFieldType == core::PlotFieldType::IAPFlowers;
        BindFeatureName(flowers ? &settings.FarmPlotFlowersLabel : &settings.FarmPlotVegetablesLabel);
        icon = flowers ? settings.FarmPlotFlowersSprite : settings.FarmPlotVegetableSprite;
    } else if (!isAmount && featureNameLabel) {
        const std::string& label = point.Tier(isPremium).localizedLabel;
        // The name is chosen in order: blank without a payload, then the tier's own label, then
        // the general name of the feature.
        if (!payload) {
            featureNameLabel->SetText({});
        } else if (!label.empty()) {
            const platform::LocalizedString name("TrophyRoadTable", label);
            BindFeatureName(&name);
        } else {
            featureNameLabel->SetText(FeatureName(feature));
        }
        // Replaces the start description bound at the top of this method.
        if (feature == F::UnlockHouse3 && descriptionLabel && !descriptionLocalized.IsEmpty())
            BindDescription(descriptionLocalized);
    }
    // A card without a reward shows no picture (the money picture stands for no feature).
    if (payload == nullptr) icon.clear();
    // The three looks carry the same picture, so a change of state needs no new icon. An empty
    // icon hides the image objects.
    for (platform::Image* image : {featureIcon, claimFeatureIcon, collectedFeatureIcon}) {
        if (image == nullptr) continue;
        image->SetSprite(icon);
        image->gameObject().SetActive(!icon.empty());
    }
}

// Needs a description label, which both callers check. The old binding goes first, or two texts
// would drive one label.
void TrophyRoadPointInfoView::BindDescription(const platform::LocalizedString& text) {
    if (descriptionBinding_) descriptionBinding_->Dispose();
    descriptionBinding_ = core::TextLabelExtensions::BindTo(text, descriptionLabel);
}

// A null text only removes the binding and leaves the label's current words alone.
void TrophyRoadPointInfoView::BindFeatureName(const platform::LocalizedString* text) {
    if (featureNameBinding_) featureNameBinding_->Dispose();
    featureNameBinding_.reset();
    if (!text || !featureNameLabel) return;
    featureNameLabel->SetText(text->GetLocalizedString());
    featureNameBinding_ = core::TextLabelExtensions::BindTo(*text, featureNameLabel, true);
}

void TrophyRoadPointInfoView::OnDestroy() {
    if (descriptionBinding_) descriptionBinding_->Dispose();
    if (featureNameBinding_) featureNameBinding_->Dispose();
}

void TrophyRoadPointInfoView::SetFocused(bool focused) {
    if (!claimAnimation || isCollected_) return;
    if (focused)
        claimAnimation->Play(claimClip);
    else
        claimAnimation->Stop();
}

// A subclass may override this to add its own parts and then call ApplyState for the shared looks.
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
    // Next shows the locked object together with its own icon, while Base shows the locked object
    // alone.
    SetShown(lockedState, state == TrophyRoadPointState::Next || state == TrophyRoadPointState::Base);
    // A Current card also shows the claim look when a reward is waiting, so Current and Claim can
    // overlap.
    SetShown(claimState, state == TrophyRoadPointState::Claim ||
                             (state == TrophyRoadPointState::Current && hasClaimReward_));
    if (Button) Button->gameObject().SetActive(state != TrophyRoadPointState::Collected);
    // Only Initialize clears this mark; until then Current is refused and focus changes are
    // ignored.
    if (state == TrophyRoadPointState::Collected) isCollected_ = true;
}

// The flag is read by ApplyState, so set it before the Current state is applied; by itself this
// call switches only the claim button's animation object.
void TrophyRoadPointInfoView::SetRewardClaimAvailable(bool available) {
    SetShown(claimButtonAnimation, available);
    hasClaimReward_ = available;
}

}  // namespace hw::progression
