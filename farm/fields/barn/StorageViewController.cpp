/*
 * Shows the barn's fill level on two labels, one on the widget over the barn and one in the farm
 * HUD, and opens the storage popup when the tutorial phase allows it. Initialize binds the scene's
 * widget, subscribes to inventory changes and draws the first count. After that each change runs
 * Refresh, which reads both numbers anew from the inventory service, and a tap on the widget's
 * button ends in OpenStorage. The destructor takes back the subscription, the HUD registration and
 * the click listener.
 */
#include "farm/fields/barn/StorageViewController.h"

#include "farm/fields/FarmPopups.h"
#include "farm/fields/LocationView.h"
#include "farm/fields/barn/BarnView.h"
#include "farm/fields/barn/InventoryService.h"
#include "farm/fields/barn/StoragePopupController.h"
#include "farm/fields/barn/UIStorageView.h"
#include "farm/orders/shell/hud/FarmView.h"
#include "farm/orders/shell/hud/GameScreenHudOrchestrator.h"
#include "farm/orders/tutorial/FarmTutorialPersistence.h"
#include "platform/runtime/TextFormat.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/screens/IGameScreenViewGateway.h"
#include "ui/views/WorldToUIFollower.h"

namespace hw::farm {

StorageViewController::StorageViewController(std::shared_ptr<LocationView> location,
                                             std::shared_ptr<InventoryService> barn,
                                             std::shared_ptr<FarmPopups> popups,
                                             std::shared_ptr<GameScreenHudOrchestrator> hud,
                                             std::shared_ptr<ui::IGameScreenViewGateway> gameScreen,
                                             std::shared_ptr<ui::WorldToUIFollower> follower)
    : location_(std::move(location)),
      barn_(std::move(barn)),
      popups_(std::move(popups)),
      hud_(std::move(hud)),
      gameScreen_(std::move(gameScreen)),
      follower_(std::move(follower)) {}

// The subscription goes first because its callback captures this and would otherwise still call
// Refresh during teardown. When the scene has already destroyed the widget, the weak reference
// gives null and there is nothing left to unbind.
StorageViewController::~StorageViewController() {
    subscriptions_.Dispose();
    if (UIStorageView* widget = widget_.Get()) {
        if (hud_) hud_->UnregisterFarmHudExtension(widget);
        if (widget->OpenPopupButton) widget->OpenPopupButton->onClick().RemoveAllListeners();
    }
}

void StorageViewController::Initialize() {
    if (UIStorageView* widget = location_ ? location_->StorageView : nullptr) {
        widget_ = platform::WeakRef<UIStorageView>(widget);
        if (location_->barn) widget->SetFollowPoint(location_->barn->widgetPoint);
        if (follower_) follower_->AddFollowObject(*widget, false);
        if (widget->OpenPopupButton)
            widget->OpenPopupButton->onClick().AddListener([this] { OpenStorage(); });
        widget->Show(true);
        if (hud_) hud_->RegisterFarmHudExtension(widget);
    }
    if (barn_)
        barn_->OnInventoryChanged().Subscribe([this](platform::Unit) { Refresh(); }).AddTo(subscriptions_);
    // Fills the labels at once, without waiting for the first inventory change.
    Refresh();
}

void StorageViewController::Refresh() {
    if (!barn_) return;
    // With 12 items stored and a capacity of 50, both labels read "12/50".
    const std::string text = platform::Format("{0}/{1}", barn_->TotalCount(), barn_->Capacity());
    if (UIStorageView* widget = widget_.Get(); widget && widget->countLabel)
        widget->countLabel->SetText(text);
    // The HUD counter is looked up on each refresh and not kept, so no pointer to it can go stale;
    // if any link is missing, only this label is skipped.
    FarmView* farm = gameScreen_ ? gameScreen_->FarmView() : nullptr;
    if (StorageHudView* counter = farm ? farm->GetView<StorageHudView>() : nullptr;
        counter && counter->countLabel)
        counter->countLabel->SetText(text);
}

bool StorageViewController::CanOpenStorage() {
    const FarmTutorialPhase phase = FarmTutorialPersistence::GetPhase();
    return phase == FarmTutorialPhase::Completed || phase == FarmTutorialPhase::NotStarted ||
           phase == FarmTutorialPhase::Phase6SellHarvestBarnAndSell;
}

bool StorageViewController::OpenStorage() {
    // The phase is read at each call, so the answer follows the tutorial with no subscription.
    // True means the popup was requested.
    if (!CanOpenStorage() || !popups_) return false;
    popups_->Show<StoragePopupController>(ui::PopupId::Storage, nullptr);
    return true;
}

}  // namespace hw::farm
