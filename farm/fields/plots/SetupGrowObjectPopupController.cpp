/*
 * Fills the seed popup with the crops a plot can take and plants the one that is tapped. Open
 * wires the clicks, fills the cards and then shows the popup; Choose checks the plot, the lock and
 * the money in that order before it charges and plants. The popup comes from the popup manager and
 * outlives this controller, so the handlers are taken off again in the destructor. Two flags for
 * the tutorial, whether closing is allowed and whether only the first seed can be tapped, hold
 * across calls.
 */
#include "farm/fields/plots/SetupGrowObjectPopupController.h"

#include <algorithm>

#include "core/economy/MoneyController.h"
#include "core/progression/IGrowObjectUnlocks.h"
#include "farm/fields/BindClick.h"
#include "farm/fields/FarmTooltip.h"
#include "farm/fields/FarmTrophyRoad.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "farm/fields/ILowCashOffer.h"
#include "farm/fields/plots/PlotEntity.h"
#include "farm/fields/plots/PlotView.h"
#include "farm/fields/plots/SetupGrowObjectPopup.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/PopupManager.h"

namespace hw::farm {

namespace {

// Fractions of a second are cut off and there is no hour unit: 45.9 gives "45s", 120 gives "2m",
// 90 gives "1m 30s" and 3600 gives "60m".
std::string GrowTimeText(double seconds) {
    const auto total = static_cast<std::int64_t>(seconds);
    if (total < 60) return platform::Format("{0}s", total);
    if (total % 60 == 0) return platform::Format("{0}m", total / 60);
    return platform::Format("{0}m {1}s", total / 60, total % 60);
}

}  // namespace

SetupGrowObjectPopupController::SetupGrowObjectPopupController(
    std::shared_ptr<ui::PopupManager> popups, std::shared_ptr<core::MoneyController> money,
    std::shared_ptr<core::IGrowObjectUnlocks> unlocks, std::shared_ptr<FarmTrophyRoad> trophyRoad,
    std::shared_ptr<ILowCashOffer> lowCash, std::shared_ptr<FarmTooltip> tooltip,
    std::shared_ptr<services::AnalyticsController> analytics)
    : popups_(std::move(popups)),
      money_(std::move(money)),
      unlocks_(std::move(unlocks)),
      trophyRoad_(std::move(trophyRoad)),
      lowCash_(std::move(lowCash)),
      tooltip_(std::move(tooltip)),
      analytics_(std::move(analytics)) {}

// wired_ is only compared, not dereferenced, so a popup that was replaced or destroyed is not
// touched through it.
SetupGrowObjectPopupController::~SetupGrowObjectPopupController() {
    // The popup is a persistent one: it must not call into this farm visit's controller after it.
    if (SetupGrowObjectPopup* popup = Popup(); popup && popup == wired_) {
        for (UIGrowObjectView* card : popup->cards)
            if (card && card->button) card->button->onClick().RemoveAllListeners();
        if (popup->closeButton) popup->closeButton->onClick().RemoveAllListeners();
    }
}

SetupGrowObjectPopup* SetupGrowObjectPopupController::Popup() const {
    return popups_ ? popups_->GetPopup<SetupGrowObjectPopup>() : nullptr;
}

void SetupGrowObjectPopupController::Wire(SetupGrowObjectPopup& popup) {
    // A popup that is opened again keeps its handlers; without this check each Open would bind
    // them anew.
    if (wired_ == &popup) return;
    wired_ = &popup;
    for (UIGrowObjectView* card : popup.cards)
        if (card) BindClick(card->button, [this, card] { Choose(*card); });
    BindClick(popup.closeButton, [this] {
        // The flag is read at the click, so it can change while the popup is open. It blocks this
        // button alone, as ClosePopup does not consult it.
        if (allowClose_) ClosePopup();
    });
}

void SetupGrowObjectPopupController::Fill(SetupGrowObjectPopup& popup, const PlotEntity& plot) {
    const bool flowers = core::GrowsFlowers(plot.Data().fieldType);
    // next is the card slot to fill and moves on only for crops of the plot's kind. With five
    // cards and three matching crops, slots 0 to 2 are filled and the loop below hides 3 and 4;
    // crops beyond the last card are not shown.
    std::size_t next = 0;
    for (const GrowObjectConfig& crop : GrowObjectConfigsRegistry::Instance().configs) {
        const bool isFlower = core::GetGrowObjectGroupString(crop.growObjectType) == "flowers";
        if (isFlower != flowers || next >= popup.cards.size()) continue;
        UIGrowObjectView* card = popup.cards[next++];
        if (!card) continue;
        card->growObjectType = crop.growObjectType;
        card->gameObject().SetActive(true);
        if (card->icon) card->icon->SetSprite(crop.IconSprite);
        if (card->nameLabel) card->nameLabel->SetText(crop.GrowObjectLocalizedName.GetLocalizedString());
        if (card->priceLabel) card->priceLabel->SetText(platform::Format("${0}", crop.seedPrice));
        if (card->timeLabel) card->timeLabel->SetText(GrowTimeText(crop.growSeconds));
        // Without an unlock service every crop counts as locked. The lock changes only the card's
        // look here, since Choose has to receive the tap to answer it.
        const bool locked = !unlocks_ || !unlocks_->IsGrowObjectUnlocked(crop.growObjectType);
        if (card->lockedLook) card->lockedLook->SetActive(locked);
    }
    for (; next < popup.cards.size(); ++next)
        if (popup.cards[next]) popup.cards[next]->gameObject().SetActive(false);
    // Must follow the loops above: it looks for the first active card, and cards are switched on
    // and off there.
    SetTutorialOnlyFirstSeedInteractable(onlyFirstSeed_);
}

void SetupGrowObjectPopupController::Open(PlotEntity& plot) {
    SetupGrowObjectPopup* popup = Popup();
    if (!popup) return;
    plot_ = plot.shared_from_this();
    Wire(*popup);
    Fill(*popup, plot);
    popups_->ShowPopup(popup);
}

void SetupGrowObjectPopupController::Choose(UIGrowObjectView& card) {
    auto plot = plot_.lock();
    const GrowObjectConfig* crop = GrowObjectConfigsRegistry::Instance().Get(card.growObjectType);
    // The popup holds the plot weakly and may be stale by the time of the tap, so a plot that is
    // gone or no longer empty is refused before any money moves.
    if (!plot || !crop || plot->State() != PlotStateType::Empty) return;
    if (!unlocks_ || !unlocks_->IsGrowObjectUnlocked(crop->growObjectType)) {
        // While the farm tutorial runs, the road stays shut.
        const bool opened = !FarmTutorialPersistence::IsInitialTutorialInProgress() && trophyRoad_ &&
                            trophyRoad_->OpenAtCrop(crop->growObjectType);
        // The tooltip is the fallback when the road did not open, including during the tutorial;
        // the seed popup then stays up for another choice.
        if (opened) {
            ClosePopup();
        } else if (tooltip_) {
            tooltip_->Show("farm_crop_locked", plot->View() ? &plot->View()->transform() : nullptr);
        }
        return;
    }
    if (!money_ || money_->Money().Value() < crop->seedPrice) {
        // The shop's offer, when it opens, takes the place of the farm's own word.
        if (lowCash_ && lowCash_->TryShowOffer()) return;
        if (tooltip_)
            tooltip_->Show("farm_not_enough_money", plot->View() ? &plot->View()->transform() : nullptr);
        return;
    }
    // The charge is a negative amount: a seed price of 20 adds -20, and the same -20 goes to
    // analytics. A free seed skips the charge but is still planted and recorded.
    if (crop->seedPrice > 0) money_->AddMoney(kPlacement, -crop->seedPrice, platform::Vector3{}, false);
    plot->PlotStateTransition().SetGrowing(crop->growObjectType);
    if (analytics_)
        analytics_->RecordFarmCropInteraction("plant", core::GetGrowObjectGroupString(crop->growObjectType),
                                              core::EnumName(crop->growObjectType), -crop->seedPrice);
    ClosePopup();
}

bool SetupGrowObjectPopupController::TryGetFirstGrowObjectView(UIGrowObjectView*& view) const {
    view = nullptr;
    SetupGrowObjectPopup* popup = Popup();
    if (!popup) return false;
    for (UIGrowObjectView* card : popup->cards)
        if (card && card->gameObject().activeSelf()) {
            view = card;
            return true;
        }
    return false;
}

void SetupGrowObjectPopupController::SetTutorialOnlyFirstSeedInteractable(bool only) {
    // Stored before the popup is looked up, so a call made without a popup still takes effect at
    // the next Fill.
    onlyFirstSeed_ = only;
    SetupGrowObjectPopup* popup = Popup();
    if (!popup) return;
    UIGrowObjectView* first = nullptr;
    TryGetFirstGrowObjectView(first);
    for (UIGrowObjectView* card : popup->cards)
        if (card && card->button) card->button->SetInteractable(!only || card == first);
}

void SetupGrowObjectPopupController::ClosePopup() {
    // Closing resets the permission, so a ban set through SetAllowClose lasts until the next
    // ClosePopup, such as the one after planting.
    allowClose_ = true;
    if (SetupGrowObjectPopup* popup = Popup(); popup && popup->gameObject().activeSelf()) popup->Hide();
}

}  // namespace hw::farm
