/*
 * Shows a returning player the tier's rewards and pays them when the claim button is pressed.
 * Setup stores the tier and the days away and rebuilds the reward views; OnClaim later reads those
 * stored values to apply the rewards, record the analytics tag and close the popup. A service or
 * widget that is null is skipped and the remaining steps still run.
 */
#include "shop/triggers/WelcomeBackPopup.h"

#include <cstdlib>
#include <string>

#include "core/economy/StatItemsApplier.h"
#include "core/feedback/UIButtonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/WeakRef.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsController.h"
#include "shop/ShopSettings.h"
#include "shop/triggers/WelcomeBackItemView.h"

namespace hw::shop {

void WelcomeBackItemView::Setup(const core::StatItemData& statItem) {
    if (iconImage) iconImage->SetSprite(ShopSettings::Instance().GetIconItemByType(statItem.itemType));
    if (amountLabel) amountLabel->SetText(std::to_string(statItem.itemCount));
}

void WelcomeBackPopup::Construct(std::shared_ptr<core::StatItemsApplier> statItemsApplier,
                                 std::shared_ptr<services::AnalyticsController> analytics,
                                 std::shared_ptr<core::UIButtonManager> buttons) {
    statItemsApplier_ = std::move(statItemsApplier);
    analytics_ = std::move(analytics);
    buttons_ = std::move(buttons);
}

void WelcomeBackPopup::Awake() {
    BasePopup::Awake();
    // The listener holds a weak reference, so a press that arrives after the popup is gone does
    // nothing.
    platform::WeakRef<WelcomeBackPopup> self(this);
    if (claimButton)
        claimButton->onClick().AddListener([self] {
            if (WelcomeBackPopup* popup = self.Get()) popup->OnClaim();
        });
}

std::int32_t WelcomeBackPopup::DayTag(std::int32_t daysPassed) {
    constexpr std::int32_t kTags[] = {1, 3, 7, 14, 30};
    std::int32_t best = kTags[0];
    // The strict comparison settles ties by array order, so the tags must stay ascending: 5 days
    // is 2 away from both 3 and 7 and keeps 3, while 6 days moves on to 7.
    for (std::int32_t tag : kTags)
        if (std::abs(tag - daysPassed) < std::abs(best - daysPassed)) best = tag;
    return best;
}

void WelcomeBackPopup::Setup(const WelcomeBackTier& tier, std::int32_t daysPassed) {
    tier_ = tier;
    daysPassed_ = daysPassed;
    if (daysPassedLabel && !missedLabelLocalized.IsEmpty())
        daysPassedLabel->SetText(missedLabelLocalized.GetLocalizedString({daysPassed}));
    if (!itemsContainer) return;
    // Going from the last child down keeps the remaining indices valid even if a child leaves the
    // container at once.
    for (int i = itemsContainer->childCount() - 1; i >= 0; --i)
        platform::GameObject::Destroy(&itemsContainer->GetChild(i)->gameObject());
    if (!itemViewTemplate) return;
    for (const core::StatItemData& reward : tier_.rewards) {
        WelcomeBackItemView& item = itemViewTemplate(*itemsContainer);
        item.gameObject().SetActive(true);
        item.Setup(reward);
    }
}

void WelcomeBackPopup::OnClaim() {
    // Turned off before anything is paid, so a second press cannot apply the same rewards again.
    if (claimButton) claimButton->SetInteractable(false);
    const platform::Vector3 from = claimButton ? claimButton->transform().position() : platform::Vector3{};
    if (statItemsApplier_)
        for (const core::StatItemData& reward : tier_.rewards)
            statItemsApplier_->ApplyShopItemData(kPlacement, reward, from);
    if (analytics_) analytics_->RecordWelcomeBack("D" + std::to_string(DayTag(daysPassed_)));
    platform::WeakRef<WelcomeBackPopup> self(this);
    auto hide = [self] {
        if (WelcomeBackPopup* popup = self.Get()) popup->Hide();
    };
    // Without the manager or the button there is nothing to wait for, so the popup hides at once.
    if (buttons_ && claimButton) {
        buttons_->OnClick(*claimButton, hide);
    } else {
        hide();
    }
}

}  // namespace hw::shop
