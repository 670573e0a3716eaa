/*
 * Shows the barn as rows and runs the sale of one crop at a time. Taps reach the public sale
 * methods, and a change of the barn comes back through its notification to Refresh, which redraws
 * the rows and then the open sale. The state of a sale is selling_, where None means no sale is
 * open, and quantity_, which is clamped again whenever the stock changes.
 */
#include "farm/fields/barn/StoragePopupController.h"

#include <algorithm>

#include "core/economy/MoneyController.h"
#include "farm/fields/BindClick.h"
#include "farm/fields/GrowObjectConfigsRegistry.h"
#include "farm/fields/barn/InventoryService.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::farm {

namespace {

// A crop without a config is priced at 0; Sell still removes it but pays no money.
std::int32_t SellPrice(core::GrowObjectType type) {
    const GrowObjectConfig* crop = GrowObjectConfigsRegistry::Instance().Get(type);
    return crop ? crop->sellPrice : 0;
}

}  // namespace

StoragePopupController::StoragePopupController(std::shared_ptr<InventoryService> barn,
                                               std::shared_ptr<core::MoneyController> money,
                                               std::shared_ptr<services::AnalyticsController> analytics)
    : barn_(std::move(barn)), money_(std::move(money)), analytics_(std::move(analytics)) {}

// The barn is shared and may outlive this popup, and its subscription holds a raw this, so it must
// end here.
StoragePopupController::~StoragePopupController() {
    subscriptions_.Dispose();
}

void StoragePopupController::OnViewCreated() {
    if (!View) return;
    for (StorageItemView* item : View->items) {
        // The crop is read from the row at the tap, not when bound, because Refresh may give the
        // row another crop.
        if (item) BindClick(item->SelectButton, [this, item] { OpenSale(item->growObjectType); });
    }
    BindClick(View->closeButton, [this] { Close(); });
    if (SellMiniPopupView* sale = View->SellMiniPopup) {
        BindClick(sale->MinusButton, [this] { ChangeQuantity(-1); });
        BindClick(sale->PlusButton, [this] { ChangeQuantity(1); });
        BindClick(sale->SellButton, [this] { Sell(); });
        BindClick(sale->CloseButton, [this] { CloseSale(); });
        sale->gameObject().SetActive(false);
    }
    if (barn_)
        barn_->OnInventoryChanged().Subscribe([this](platform::Unit) { Refresh(); }).AddTo(subscriptions_);
    Refresh();
}

void StoragePopupController::Refresh() {
    if (!View || !barn_) return;
    const std::vector<InventoryItemData> held = barn_->Items();
    // Row i shows the i-th crop held, so when a crop runs out the later ones move up a row and the
    // rows left over are hidden.
    for (std::size_t i = 0; i < View->items.size(); ++i) {
        StorageItemView* row = View->items[i];
        if (!row) continue;
        const bool shown = i < held.size();
        row->gameObject().SetActive(shown);
        if (!shown) continue;
        const core::GrowObjectType type = held[i].growObjectType;
        row->growObjectType = type;
        const GrowObjectConfig* crop = GrowObjectConfigsRegistry::Instance().Get(type);
        if (row->icon && crop) row->icon->SetSprite(crop->IconSprite);
        if (row->nameLabel)
            row->nameLabel->SetText(crop ? crop->GrowObjectLocalizedName.GetLocalizedString()
                                         : std::string(core::EnumName(type)));
        if (row->countLabel) row->countLabel->SetText(platform::Format("x{0}", held[i].count));
        if (row->priceLabel) row->priceLabel->SetText(platform::Format("${0}", SellPrice(type)));
    }
    if (View->emptyLabel) View->emptyLabel->SetActive(held.empty());
    if (View->capacityLabel)
        View->capacityLabel->SetText(platform::Format("{0}/{1}", barn_->TotalCount(), barn_->Capacity()));
    // Comes last so that an open sale follows the same change: its quantity shrinks to the stock,
    // or it closes when the crop is gone.
    RefreshSale();
}

// A hidden row keeps the crop it last showed, so only active rows may match. On failure view is
// null.
bool StoragePopupController::TryGetItemView(core::GrowObjectType type, StorageItemView*& view) const {
    view = nullptr;
    if (!View) return false;
    for (StorageItemView* row : View->items)
        if (row && row->gameObject().activeSelf() && row->growObjectType == type) {
            view = row;
            return true;
        }
    return false;
}

void StoragePopupController::OpenSale(core::GrowObjectType type) {
    // Refusing a crop with no stock keeps the starting quantity of 1 valid.
    if (!View || !View->SellMiniPopup || !barn_ || barn_->GetItemCount(type) <= 0) return;
    selling_ = type;
    quantity_ = 1;
    View->SellMiniPopup->gameObject().SetActive(true);
    RefreshSale();
}

void StoragePopupController::ChangeQuantity(std::int32_t delta) {
    if (selling_ == core::GrowObjectType::None || !barn_) return;
    // The upper bound is at least 1 because std::clamp needs its low bound not above its high one.
    // With 3 held, plus at 3 stays at 3 and minus at 1 stays at 1.
    quantity_ = std::clamp(quantity_ + delta, 1, std::max(barn_->GetItemCount(selling_), 1));
    RefreshSale();
}

void StoragePopupController::RefreshSale() {
    SellMiniPopupView* sale = View ? View->SellMiniPopup : nullptr;
    if (!sale || selling_ == core::GrowObjectType::None || !barn_) return;
    const std::int32_t held = barn_->GetItemCount(selling_);
    // This also ends a sale whose last crops left the barn by some other way than Sell.
    if (held <= 0) return CloseSale();
    quantity_ = std::clamp(quantity_, 1, held);
    const GrowObjectConfig* crop = GrowObjectConfigsRegistry::Instance().Get(selling_);
    if (sale->nameLabel && crop) sale->nameLabel->SetText(crop->GrowObjectLocalizedName.GetLocalizedString());
    if (sale->quantityLabel) sale->quantityLabel->SetText(std::to_string(quantity_));
    if (sale->totalLabel)
        sale->totalLabel->SetText(platform::Format("${0}", quantity_ * SellPrice(selling_)));
}

void StoragePopupController::Sell() {
    if (selling_ == core::GrowObjectType::None || !barn_ || !money_) return;
    // Crop, count and income are fixed before Remove, because its notification runs Refresh, which
    // can lower quantity_ or reset selling_ to None. Selling 3 of 5 leaves 2 held, so quantity_
    // drops to 2 and the sale stays open.
    const core::GrowObjectType type = selling_;
    const std::int32_t count = std::min(quantity_, barn_->GetItemCount(type));
    if (count <= 0) return CloseSale();
    const std::int32_t income = count * SellPrice(type);
    barn_->Remove(type, count);
    if (income > 0) money_->AddMoney(kPlacement, income, platform::Vector3{}, false);
    if (analytics_)
        analytics_->RecordFarmCropInteraction("sell", core::GetGrowObjectGroupString(type),
                                              core::EnumName(type), income);
    // Usually the refresh has closed the sale already, and closing it again changes nothing. This
    // covers a sale that no refresh reached, such as one without a view.
    if (barn_->GetItemCount(type) <= 0) CloseSale();
}

void StoragePopupController::CloseSale() {
    selling_ = core::GrowObjectType::None;
    if (View && View->SellMiniPopup) View->SellMiniPopup->gameObject().SetActive(false);
}

void StoragePopupController::SetSellMiniPopupTutorialSellOnlyLock(bool locked) {
    SellMiniPopupView* sale = View ? View->SellMiniPopup : nullptr;
    // Locking twice must do nothing: a second pass would save the disabled states as the ones to
    // bring back. A plus button that was off before the lock is therefore still off after it.
    if (!sale || locked == sellOnly_) return;
    sellOnly_ = locked;
    auto set = [](platform::Button* button, bool on) {
        if (button) button->SetInteractable(on);
    };
    // A missing button reads as on, which has no effect later because set skips null buttons.
    auto get = [](platform::Button* button) { return button ? button->interactable() : true; };
    if (locked) {
        minusWas_ = get(sale->MinusButton);
        plusWas_ = get(sale->PlusButton);
        closeWas_ = get(sale->CloseButton);
        set(sale->MinusButton, false);
        set(sale->PlusButton, false);
        set(sale->CloseButton, false);
        set(sale->SellButton, true);
    } else {
        set(sale->MinusButton, minusWas_);
        set(sale->PlusButton, plusWas_);
        set(sale->CloseButton, closeWas_);
    }
}

}  // namespace hw::farm
