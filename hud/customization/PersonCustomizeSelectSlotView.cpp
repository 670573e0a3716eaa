/*
 * Splits each clothes group into owned and unowned items and leads from the group list to the page
 * that shows them. SetInventory fixes the tab and refills the filtered lists; OpenGroup later
 * passes on those same lists, so it depends on the last SetInventory. During the set-up of a new
 * person, Show hooks the save button, whose press goes through AskToFinishNewPerson to
 * FinishNewPerson. The views that callbacks act on later are held weakly and looked up again when
 * the callback runs.
 */
#include "hud/customization/PersonCustomizeSelectSlotView.h"

#include <string>

#include "core/feedback/UIButtonManager.h"
#include "core/time/TotalPlayTimeController.h"
#include "house/HousesContainer.h"
#include "hud/customization/PersonCustomizationPopup.h"
#include "hud/customization/PersonCustomizeBuyClothView.h"
#include "hud/customization/PersonCustomizeInventoryClothView.h"
#include "hud/customization/PersonCustomizePreviewView.h"
#include "people/clothes/AvailableClothContainer.h"
#include "people/clothes/ClothNotificationController.h"
#include "people/clothes/ClothSettings.h"
#include "people/clothes/PeopleCurrentClothContainer.h"
#include "people/clothes/WornClothes.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedString.h"
#include "platform/ui/Text.h"
#include "services/analytics/AnalyticsController.h"
#include "ui/popups/ConfirmPopup.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/ScenesTransitionPopup.h"

namespace hw::hud {

namespace {

constexpr const char* kClothesTable = "ClothesTable";

// The number is written even when it is hidden: a count of 3 shows "3", a count of 0 writes "0"
// and switches the badge object off.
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
    // The listener keeps the index, not a reference to the entry, and OpenGroup checks it against
    // the size the list has at the time of the tap.
    for (std::size_t i = 0; i < buttonSlotsData.size(); ++i) {
        if (platform::Button* button = buttonSlotsData[i].groupButtonView.Button) {
            // A repeated Initialize would otherwise stack a second listener and open the group
            // twice per tap.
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
    // The gender comes from the preview, so the preview must already show the right person; with
    // no preview the male groups are listed.
    const people::GenderType gender = previewView_ ? previewView_->GenderType() : people::GenderType::Male;
    bool anyShown = false;
    for (ClothSlotData& entry : buttonSlotsData) {
        // Emptied before the lookup, so a group that the settings lack for this gender keeps no
        // items of the previous gender and its button is hidden below.
        entry.SlotsData.clear();
        int badge = 0;
        if (const people::ClothGroupContainer* group = settings.GetGroupContainer(entry.groupType, gender)) {
            for (const people::SlotData& slot : group->SlotsData) {
                const bool owned = !available_ || available_->IsClothInInventory(slot);
                // Keeps owned items on the Customization tab and unowned ones otherwise. An owned
                // item in the shop gives true != false and is skipped; an unowned one gives false
                // != false and stays.
                if (owned != (viewType == PersonCustomizationViewType::Customization)) continue;
                entry.SlotsData.push_back(slot);
                // New items are counted in the shop only. Five unowned items with two
                // notifications give a badge of 2; on the Customization tab the count stays 0,
                // which hides the badge.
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
    // Shown when no group has an item left after filtering, on either tab.
    if (noSlotsToBuyRoot) noSlotsToBuyRoot->SetActive(!anyShown);
}

// Reads the settings directly instead of the filtered lists, so the result depends neither on the
// open tab nor on the previewed gender. Groups without an entry in buttonSlotsData are not
// counted.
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

// The page receives the list as the last SetInventory left it; ownership is not checked again
// here.
void PersonCustomizeSelectSlotView::OpenGroup(std::size_t index) {
    if (index >= buttonSlotsData.size()) return;
    Hide();
    const ClothSlotData& entry = buttonSlotsData[index];
    // The title is the label's current text, already localized by SetInventory.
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
    // Applied after the page is opened; Show passes false for all three flags when the list comes
    // back.
    if (previewView_) previewView_->SetZoom(false, entry.zoomToTop, entry.zoomToBottom);
}

void PersonCustomizeSelectSlotView::Show(bool immediately, Callback callback) {
    isActive_ = true;
    if (previewView_) previewView_->SetZoom(false, false, false);
    if (isSetupViewActive_ && context_.SaveButton) {
        platform::Button* save = context_.SaveButton;
        // Show runs again whenever the player returns from a group. Clearing first keeps one press
        // from asking twice and drops what another page left on the button.
        save->onClick().RemoveAllListeners();
        platform::WeakRef<PersonCustomizeSelectSlotView> self(this);
        // The button is captured itself, so feedback and analytics do not need the view; only the
        // question does.
        save->onClick().AddListener([self, save] {
            if (core::UIButtonManager* feedback = core::UIButtonManager::Instance()) feedback->OnClick(*save);
            if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
                analytics->RecordTutorial("appearance_play_click", "completed",
                                          core::TotalPlayTimeController::Current());
            if (PersonCustomizeSelectSlotView* view = self.Get()) view->AskToFinishNewPerson();
        });
    }
    ui::BaseView::Show(immediately, std::move(callback));
}

void PersonCustomizeSelectSlotView::AskToFinishNewPerson() {
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::ConfirmPopup* confirm = popups ? popups->GetPopup<ui::ConfirmPopup>() : nullptr;
    if (!confirm) {
        // Without the question the set-up would have no way out.
        platform::Log::Warning(
            "[PersonCustomizeSelectSlotView] no ConfirmPopup: the new person is saved as is");
        FinishNewPerson();
        return;
    }
    // The answer comes after this method has returned, when the view may be gone; the answer is
    // then ignored.
    platform::WeakRef<PersonCustomizeSelectSlotView> self(this);
    // A refusal leaves the save button as it is, to be pressed again.
    confirm->SetupConfirm(context_.PopupHeaderString.GetLocalizedString(),
                          context_.PopupInfoString.GetLocalizedString(),
                          context_.PopupAcceptString.GetLocalizedString(),
                          context_.PopupRefuseString.GetLocalizedString(), [self](bool accepted) {
                              PersonCustomizeSelectSlotView* view = self.Get();
                              if (view && accepted) view->FinishNewPerson();
                          });
}

// Saves first and closes last: the outfit is read from the preview's model, so it must be stored
// before the popup starts to close.
void PersonCustomizeSelectSlotView::FinishNewPerson() {
    if (services::AnalyticsController* analytics = services::AnalyticsController::Instance())
        analytics->RecordTutorial("appearance_confirm_click", "completed",
                                  core::TotalPlayTimeController::Current());
    // Closing may wait for the house to load; without its listeners the button cannot start a
    // second save meanwhile.
    if (context_.SaveButton) context_.SaveButton->onClick().RemoveAllListeners();
    PersonCustomizePreviewView* preview = context_.PersonPreviewView;
    if (people::PeopleCurrentClothContainer* worn = people::WornClothes::Store();
        worn && preview && preview->PersonModel())
        worn->SavePersonCloth(preview->PersonId(), *preview->PersonModel());
    // PersonCustomizeSetupView::Initialize switches its panel on again for the next creation.
    if (context_.SaveSetupPersonView) context_.SaveSetupPersonView->SetActive(false);
    platform::WeakRef<PersonCustomizationPopup> popup(popup_);
    ui::PopupManager* popups = ui::PopupManager::Instance();
    ui::ScenesTransitionPopup* cover = popups ? popups->GetPopup<ui::ScenesTransitionPopup>() : nullptr;
    // Holds the popup weakly and nothing of this view, so the wait can outlast the view.
    auto closeWhenHouseLoaded = [popup](std::function<void()> then) {
        // The follow-up is not lost when the popup is already gone: it then runs directly, so the
        // cover is still taken away.
        auto close = [popup, then] {
            if (PersonCustomizationPopup* alive = popup.Get())
                alive->Hide(true, then);
            else if (then)
                then();
        };
        if (house::HousesContainer* houses = house::HousesContainer::Instance())
            houses->WaitLoadHouse(close);
        else
            close();
    };
    if (!cover) {
        // With no cover there is nothing to do after the popup closes, hence the empty follow-up,
        // which the closing step tests before calling.
        closeWhenHouseLoaded(nullptr);
        return;
    }
    platform::WeakRef<ui::ScenesTransitionPopup> coverRef(cover);
    // The nesting sets the order: cover shown, house loaded, popup hidden, cover hidden. Hiding
    // the cover any earlier would reveal the popup closing or the house still loading.
    cover->Show(false, [closeWhenHouseLoaded, coverRef] {
        closeWhenHouseLoaded([coverRef] {
            if (ui::ScenesTransitionPopup* alive = coverRef.Get()) alive->Hide();
        });
    });
}

// Leaves the save button's listener in place, so a new person can also be saved while a group's
// page is open.
void PersonCustomizeSelectSlotView::Hide(bool immediately, Callback callback) {
    isActive_ = false;
    ui::BaseView::Hide(immediately, std::move(callback));
}

}  // namespace hw::hud
