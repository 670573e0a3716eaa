/*
 * Draws one calendar day. Initialize writes the fixed content, then SetupProgressState picks the
 * claimed or the coming look, and SetupAvailableReward may replace that with the due look. The
 * looks are lists of objects switched on and off as groups, with scale and opacity on top.
 */
#include "progression/daily_login/DailyLoginRewardView.h"

#include "core/settings/PetTypeToLocalizedName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace hw::progression {

void DailyLoginRewardView::SetShown(const std::vector<platform::GameObject*>& objects, bool shown) {
    for (platform::GameObject* object : objects)
        if (object) object->SetActive(shown);
}

void DailyLoginRewardView::SetScale(float scale) {
    transform().SetLocalScale({scale, scale, 1});
}

void DailyLoginRewardView::Initialize(const DailyLoginRewardData& data, const std::string& sprite,
                                      std::int32_t dayNumber) {
    // Without a localized text the plain number is shown; dayNumber counts from 1 here.
    if (dayNumberLabel)
        dayNumberLabel->SetText(localizedDayNumber.IsEmpty()
                                    ? std::to_string(dayNumber)
                                    : localizedDayNumber.GetLocalizedString({dayNumber}));
    if (iconImage) iconImage->SetSprite(sprite);
    // Number and icon are already set by now, so a view without a reward label still shows both.
    if (rewardLabel == nullptr) return;
    switch (data.dailyLoginRewardType) {
        case DailyLoginRewardType::AddMoney:
            rewardLabel->SetText(platform::Format("+{0}$", data.addMoney));
            rewardLabel->SetColor(moneyRewardColor);
            break;
        case DailyLoginRewardType::AddTrophyScore:
            rewardLabel->SetText(platform::Format("+{0}", data.addTrophyScore));
            rewardLabel->SetColor(statsRewardColor);
            break;
        case DailyLoginRewardType::AddStats:
            // An empty stat list shows +0 rather than reading a missing first entry.
            rewardLabel->SetText(platform::Format(
                "+{0}", data.statsReward.statsData.empty() ? 0 : data.statsReward.statsData.front().count));
            rewardLabel->SetColor(statsRewardColor);
            break;
        case DailyLoginRewardType::AddPet:
            // A pet without a localized name leaves the label's text as it was, and the label
            // keeps its colour either way.
            if (auto name = core::PetTypeToLocalizedName::Instance().GetData(data.petType))
                rewardLabel->SetText(name->GetLocalizedString());
            break;
        case DailyLoginRewardType::None:
            break;
    }
}

// The popup passes both numbers counted from 0. With currentDayNumber 2, day 1 is claimed at half
// opacity, day 2 has the coming look at scale 1.1 and day 3 the same look at 1.0. All looks and
// the opacity are reset first, so the call can be repeated as days pass.
void DailyLoginRewardView::SetupProgressState(std::int32_t dayNumber, std::int32_t currentDayNumber) {
    SetShown(claimedObjects, false);
    SetShown(currentObjects, false);
    SetShown(nextObjects, false);
    if (canvasGroup) canvasGroup->SetAlpha(1);
    if (dayNumber < currentDayNumber) {
        SetShown(claimedObjects, true);
        if (canvasGroup) canvasGroup->SetAlpha(0.5f);
        SetScale(1);
    } else {
        SetShown(nextObjects, true);
        SetScale(dayNumber == currentDayNumber ? 1.1f : 1.0f);
    }
}

// Must follow SetupProgressState, which would hide the due look again; the opacity stays as that
// call left it.
void DailyLoginRewardView::SetupAvailableReward() {
    SetShown(claimedObjects, false);
    SetShown(nextObjects, false);
    SetShown(currentObjects, true);
    SetScale(1.1f);
}

}  // namespace hw::progression
