/*
 * Brings the locations button into the HUD once its trophy road feature is unlocked, and keeps its
 * badge and popup working. The constructor finds the view and listens for presses; Initialize
 * hides the button and waits for the unlock, after which OnUnlocked collects the rents of the left
 * houses and follows their timers. A press opens the popup and hides the HUD until the popup
 * closes.
 */
#include "work/locations/LocationsButtonViewController.h"

#include <algorithm>

#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "progression/TrophyRoadController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"
#include "work/locations/LocationsButtonView.h"
#include "work/locations/LocationsPopup.h"
#include "work/locations/LocationsPopupController.h"
#include "work/rent/RentIncomeContainer.h"

namespace hw::work {

using core::TrophyRoadUnlockFeatureType;

LocationsButtonViewController::LocationsButtonViewController(
    std::shared_ptr<progression::TrophyRoadController> trophyRoad, std::shared_ptr<ui::ScreenManager> screens,
    std::shared_ptr<ui::PopupManager> popupManager, std::shared_ptr<LocationsPopupController> locationsPopup,
    std::shared_ptr<IRentIncomeContainer> rentIncomeContainer)
    : trophyRoad_(std::move(trophyRoad)),
      screens_(std::move(screens)),
      popupManager_(std::move(popupManager)),
      locationsPopup_(std::move(locationsPopup)),
      rentIncomeContainer_(std::move(rentIncomeContainer)) {
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    view_ = platform::WeakRef<LocationsButtonView>(screen ? screen->GetView<LocationsButtonView>() : nullptr);
    if (LocationsButtonView* view = view_.Get())
        buttonDisposables_.Add(ui::ListenClick(view->Button, [this] { OnPressed(); }));
}

LocationsButtonViewController::~LocationsButtonViewController() {
    // Dispose does not cancel the unlock wait or the popup's close handler; expiring their weak
    // pointers makes both skip this object.
    alive_.reset();
    Dispose();
}

void LocationsButtonViewController::Initialize() {
    LocationsButtonView* view = view_.Get();
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    if (view == nullptr || screen == nullptr || !trophyRoad_) return;
    screen->AddIgnoreView<LocationsButtonView>();
    view->Hide(true);
    // Read before the wait starts, because by the time the callback runs the feature is unlocked
    // in either case. It tells an unlock from earlier apart from one that happens during play.
    const bool wasUnlocked = trophyRoad_->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::Locations);
    std::weak_ptr<bool> alive = alive_;
    trophyRoad_->WaitFeatureUnlock(TrophyRoadUnlockFeatureType::Locations, [this, alive, wasUnlocked] {
        if (!alive.expired()) OnUnlocked(wasUnlocked);
    });
}

void LocationsButtonViewController::OnUnlocked(bool wasUnlocked) {
    LocationsButtonView* view = view_.Get();
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    if (view == nullptr || screen == nullptr) return;
    screen->RemoveIgnoreView<LocationsButtonView>();
    // While the HUD's views are hidden the button is not shown on its own; it is off the ignore
    // list by now.
    if (screen->AreViewsActive()) view->Show();
    const int reached = core::HouseIndexContainer::PrefsHouseIndex();
    // Covers the houses before the reached one: with 3 reached, indices 0, 1 and 2; with 0
    // reached, none, so no badge is ever counted.
    for (int i = 0; i < reached; ++i) {
        RentIncomeController* rent =
            rentIncomeContainer_ ? rentIncomeContainer_->GetRentIncomeController(i) : nullptr;
        // Skipping null here lets RefreshBadge use the stored pointers without a check.
        if (rent == nullptr) continue;
        // Opened during play: the houses already left are ready at once.
        if (!wasUnlocked) rent->TryInitRentTime(true);
        // Added before subscribing, so a refresh caused by the subscription already counts this
        // house.
        rentIncomeControllers_.push_back(rent);
        rent->SecondsLeftUntilCollect().Subscribe([this](int) { RefreshBadge(); }).AddTo(rentDisposables_);
    }
}

void LocationsButtonViewController::RefreshBadge() {
    LocationsButtonView* view = view_.Get();
    if (view == nullptr) return;
    // Counts all houses afresh on each timer change, so no running total can drift. With one house
    // full, one still waiting and one not initialized, the badge gets 1.
    view->SetNotificationActivity(static_cast<int>(std::count_if(
        rentIncomeControllers_.begin(), rentIncomeControllers_.end(),
        [](const RentIncomeController* rent) { return rent->IsInitialized() && rent->IsFull(); })));
}

// Without a popup or its manager the press does nothing, so the HUD is not hidden with no way
// back. A missing view only skips the button's click feedback.
void LocationsButtonViewController::OnPressed() {
    LocationsButtonView* view = view_.Get();
    LocationsPopup* popup = locationsPopup_ ? locationsPopup_->Popup() : nullptr;
    if (popup == nullptr || !popupManager_) return;
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance(); buttons && view && view->Button)
        buttons->OnClick(*view->Button);
    popupManager_->ShowPopup(popup);
    if (ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr)
        screen->HideViews(true);
    locationsPopup_->Initialize();
    // However the popup closes, the HUD comes back once.
    auto closeId = std::make_shared<ui::BaseView::EventId>();
    platform::WeakRef<LocationsPopup> popupRef(popup);
    std::weak_ptr<bool> alive = alive_;
    *closeId = popup->SubscribeOnClose([this, closeId, popupRef, alive] {
        // The id is shared through closeId because it is known only after SubscribeOnClose
        // returns. This step uses captured values alone, so it can come before the check that the
        // controller still exists.
        if (LocationsPopup* closed = popupRef.Get()) closed->UnsubscribeOnClose(*closeId);
        if (alive.expired()) return;  // the house scene went while the popup was open
        if (ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr)
            screen->ShowViews(true);
    });
}

// The subscriptions go before the list, so no timer change reaches RefreshBadge while the list is
// being emptied. The rents themselves are not deleted here.
void LocationsButtonViewController::Dispose() {
    buttonDisposables_.Clear();
    rentDisposables_.Clear();
    rentIncomeControllers_.clear();
}

}  // namespace hw::work
