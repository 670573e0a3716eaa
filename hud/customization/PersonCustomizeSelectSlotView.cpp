#include "hud/customization/PersonCustomizeSelectSlotView.h"

#include <string>

#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizeBuyClothView.h"
#include "hud/customization/PersonCustomizeInventoryClothView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/ClothSettings.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"

namespace hw::hud {

namespace {

constexpr const char* kClothesTable = "ClothesTable";

void SetBadge(platform::Text* badge, int count) {
    if (!badge) return;
    badge->SetText(std::to_string(count));
    badge->gameObject().SetActive(count > 0);
}

}  // namespace

void PersonCustomizeSelectSlotView::Initialize(PersonCustomizationPopup* popup,
                                               PersonCustomizeBuyClothView* buyClothView,
                                               PersonCustomizeInventoryClothView* inventoryClothView,
                                               PersonCustomizePreviewView* previewView,
                                               people::AvailableClothContainer* available,
                                               people::ClothNotificationController* seen) {
    popup_ = popup;
    buyClothView_ = buyClothView;
    inventoryClothView_ = inventoryClothView;
    previewView_ = previewView;
    available_ = available;
    seen_ = seen;
    platform::WeakRef<PersonCustomizeSelectSlotView> self(this);
    for (std::size_t i = 0; i < buttonSlotsData.size(); ++i) {
        if (platform::Button* button = buttonSlotsData[i].groupButtonView.Button) {
            button->onClick().RemoveAllListeners();
            button->onClick().AddListener([self, i] {
                if (auto* view = self.Get()) view->OpenGroup(i);
            });
        }
    }
}

void PersonCustomizeSelectSlotView::SetInventory(PersonCustomizationViewType viewType) {
    viewType_ = viewType;
    const people::ClothSettings& settings = people::ClothSettings::Instance();
    const people::GenderType gender = previewView_ ? previewView_->GenderType() : people::GenderType::Male;
    bool anyShown = false;
    for (ClothSlotData& entry : buttonSlotsData) {
        entry.SlotsData.clear();
        int badge = 0;
        if (const people::ClothGroupContainer* group = settings.GetGroupContainer(entry.groupType, gender)) {
            for (const people::SlotData& slot : group->SlotsData) {
                const bool owned = !available_ || available_->IsClothInInventory(slot);
                if (owned != (viewType == PersonCustomizationViewType::Customization)) continue;
                entry.SlotsData.push_back(slot);
                if (viewType != PersonCustomizationViewType::Customization && seen_ &&
                    seen_->HasClothNotification(slot))
                    ++badge;
            }
            if (entry.groupButtonView.Label)
                entry.groupButtonView.Label->SetText(
                    platform::LocalizedString(kClothesTable, group->LocalizedStringName())
                        .GetLocalizedString());
        }
        SetBadge(entry.groupButtonView.NotificationCounter, badge);
        const bool shown = !entry.SlotsData.empty();
        if (entry.groupButtonView.Button) entry.groupButtonView.Button->gameObject().SetActive(shown);
        anyShown = anyShown || shown;
    }
    if (noSlotsToBuyRoot) noSlotsToBuyRoot->SetActive(!anyShown);
}

int PersonCustomizeSelectSlotView::GetAllNotification(people::GenderType genderType) const {
    const people::ClothSettings& settings = people::ClothSettings::Instance();
    int count = 0;
    for (const ClothSlotData& entry : buttonSlotsData) {
        const people::ClothGroupContainer* group = settings.GetGroupContainer(entry.groupType, genderType);
        if (!group) continue;
        for (const people::SlotData& slot : group->SlotsData) {
            if ((!available_ || !available_->IsClothInInventory(slot)) && seen_ &&
                seen_->HasClothNotification(slot))
                ++count;
        }
    }
    return count;
}

void PersonCustomizeSelectSlotView::OpenGroup(std::size_t index) {
    if (index >= buttonSlotsData.size()) return;
    Hide();
    const ClothSlotData& entry = buttonSlotsData[index];
    if (popup_ && entry.groupButtonView.Label) popup_->SetTitle(entry.groupButtonView.Label->text());
    if (viewType_ == PersonCustomizationViewType::Customization) {
        if (inventoryClothView_) {
            inventoryClothView_->Show();
            inventoryClothView_->Activate(entry.SlotsData);
        }
    } else if (buyClothView_) {
        buyClothView_->Show();
        buyClothView_->Activate(entry.SlotsData);
    }
}

void PersonCustomizeSelectSlotView::Show(bool immediately, Callback callback) {
    isActive_ = true;
    ui::BaseView::Show(immediately, std::move(callback));
}

void PersonCustomizeSelectSlotView::Hide(bool immediately, Callback callback) {
    isActive_ = false;
    ui::BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::hud
