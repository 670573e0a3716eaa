/*
 * Runs one showing of the upgrade offer, from filling the popup to taking its wiring down. Setup
 * creates the skin cards, sets the labels and subscribes to equips, currency shortages and idle
 * time. The close button and the first equip both end the offer through Close, and OnClosed undoes
 * the subscriptions. Many of the callbacks capture this, so whatever is hooked up here needs its
 * counterpart in OnClosed.
 */
#include "house/ui/UpgradeRoomPopupController.h"

#include "core/feedback/UIButtonManager.h"
#include "core/hud/IShopOpener.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "core/progression/ITrophyRoadFeatures.h"
#include "core/settings/AreaTypeToLocalizedName.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasController.h"
#include "house/customize/RoomFurnitureContainer.h"
#include "house/ui/UpgradeRoomSkinsCreator.h"
#include "platform/engine/Input.h"
#include "platform/engine/WeakRef.h"
#include "platform/runtime/Observables.h"
#include "platform/runtime/Subscription.h"
#include "platform/ui/Button.h"

namespace hw::house {

// The services may be null. Without the creator there are no cards or hints, without the features
// the shop block stays hidden, without the button manager taps act at once, and without the opener
// the shop tap does nothing.
UpgradeRoomPopupController::UpgradeRoomPopupController(std::shared_ptr<UpgradeRoomSkinsCreator> creator,
                                                       std::shared_ptr<core::UIButtonManager> buttons,
                                                       std::shared_ptr<core::ITrophyRoadFeatures> features,
                                                       std::shared_ptr<core::IShopOpener> shop)
    : creator_(std::move(creator)),
      buttons_(std::move(buttons)),
      features_(std::move(features)),
      shop_(std::move(shop)) {}

// OnClosed removes these listeners, so a view that is shown again needs this to run again.
void UpgradeRoomPopupController::OnViewCreated() {
    if (!View) return;
    if (View->CloseButton) View->CloseButton->onClick().AddListener([this] { OnCloseButtonClick(); });
    if (View->ShopButton) View->ShopButton->onClick().AddListener([this] { OnShopButtonClick(); });
}

void UpgradeRoomPopupController::Setup(const std::string& objectGuid, const std::string& modelGuid,
                                       int uniqueIndex, RoomFurnitureContainer& container, int baseSkinIndex,
                                       bool baseSkinIsLocked) {
    if (!View) return;
    if (creator_ && View->ViewsRoot) {
        creator_->Initialize(*View->ViewsRoot, objectGuid, modelGuid, uniqueIndex, container, baseSkinIndex,
                             baseSkinIsLocked);
        creator_->PlaySpawnEffect();
    }
    // The first equip ends the offer; later ones in the same show are the room's business.
    platform::WeakRef<RoomFurnitureContainer> room(&container);
    // The flag is raised before SelectEquipped and Close run, so an equip arriving during either
    // is ignored even though the subscription still exists.
    auto done = std::make_shared<bool>(false);
    equipSubscription_ = std::make_shared<platform::Subscription>(
        container.OnEquip().Subscribe([this, room, objectGuid, uniqueIndex, done](const SkinSelection&) {
            if (*done) return;
            *done = true;
            if (RoomFurnitureContainer* alive = room.Get()) alive->SelectEquipped(objectGuid, uniqueIndex);
            // Close stays last because OnClosed drops this very subscription, and with it the
            // captured values.
            Close();
        }));
    platform::LocalizedString roomName;
    if (auto name = core::AreaTypeToLocalizedName::Instance().GetData(container.AreaType())) roomName = *name;
    int stage = 0, stages = 0;
    if (HousesContainer* houses = HousesContainer::Instance())
        if (House* house = houses->CurrentHouse())
            if (AreasController* areas = house->AreasController()) {
                stage = areas->GetAreaUnlockIndex(container.AreaType());
                stages = areas->GetAreaStagesCount(container.AreaType());
            }
    View->SetDescription(roomName, stage, stages);
    View->ChangeShopRootActivity(features_ &&
                                 features_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Shop));
    View->PlayDescriptionBlink();
    StartIdleHint();
    if (creator_) {
        // If Setup runs again without a close between, the old listener has to go first: its
        // handle is about to be overwritten and could not be removed later, and one shortage would
        // call HighlightShop twice.
        if (highlightShopListened_) creator_->OnNotEnoughCurrency().Remove(highlightShopListener_);
        highlightShopListener_ = creator_->OnNotEnoughCurrency().Add([this] {
            if (View) View->HighlightShop();
        });
        highlightShopListened_ = true;
    }
}

// Two layers work together: a per-frame watch for touches, held by idleHintDisposable_, and an
// interval timer in pulses that plays the effect on the cards. Each touch replaces the timer, so
// the effect comes after kIdleHintSeconds without one and then repeats at that pace.
void UpgradeRoomPopupController::StartIdleHint() {
    idleHintDisposable_.Clear();
    auto pulses = std::make_shared<platform::CompositeDisposable>();
    // Held weakly so that a running timer does not keep the creator alive.
    std::weak_ptr<UpgradeRoomSkinsCreator> creator = creator_;
    auto restart = [pulses, creator] {
        // Without this the earlier timer would keep ticking beside the new one and the effect
        // would play too often.
        pulses->Clear();
        platform::Observables::Interval(kIdleHintSeconds)
            .Subscribe([creator](std::int64_t) {
                if (auto cards = creator.lock()) cards->PlayBlickEffect();
            })
            .AddTo(*pulses);
    };
    restart();  // the opening counts as a touch
    platform::Observables::EveryUpdate()
        .Subscribe([restart](std::int64_t) {
            // A finger held down restarts the timer on every frame, so the wait counts from its
            // lifting; a mouse button counts only on the frame it goes down.
            if (platform::Input::GetMouseButtonDown(0) || platform::Input::touchCount() > 0) restart();
        })
        .AddTo(idleHintDisposable_);
    // Ties the timer to the outer set, so clearing idleHintDisposable_ alone stops both the watch
    // and the current timer.
    idleHintDisposable_.Add(platform::Disposable([pulses] { pulses->Clear(); }));
}

void UpgradeRoomPopupController::OnCloseButtonClick() {
    if (buttons_ && View && View->CloseButton) {
        // The offer may have closed by an equip while the button punched.
        std::weak_ptr<bool> open = open_;
        // The token is checked before this is used; once OnClosed has reset open_, the lock fails
        // and the late callback does nothing.
        buttons_->OnClick(*View->CloseButton, [this, open] {
            if (open.lock()) Close();
        });
        return;
    }
    Close();
}

void UpgradeRoomPopupController::OnShopButtonClick() {
    std::shared_ptr<core::IShopOpener> shop = shop_;
    // Captures the opener rather than this, so the shop still opens if the offer closes before the
    // button manager runs the callback.
    auto open = [shop] {
        if (shop) shop->OpenShopAtSection(core::ShopSectionType::Money);
    };
    if (buttons_ && View && View->ShopButton) {
        buttons_->OnClick(*View->ShopButton, open);
        return;
    }
    open();
}

void UpgradeRoomPopupController::OnClosed() {
    if (creator_) {
        creator_->DeleteAndUnload();
        // The flag tells whether the stored handle belongs to a live listener, as OnClosed may run
        // without Setup having added one.
        if (highlightShopListened_) creator_->OnNotEnoughCurrency().Remove(highlightShopListener_);
        highlightShopListened_ = false;
    }
    if (View && View->CloseButton) View->CloseButton->onClick().RemoveAllListeners();
    if (View && View->ShopButton) View->ShopButton->onClick().RemoveAllListeners();
    if (equipSubscription_) equipSubscription_->Dispose();
    equipSubscription_.reset();
    idleHintDisposable_.Clear();
    // Expires the weak token held by a close tap that is still waiting, which keeps it from
    // calling Close a second time.
    open_.reset();
}

}  // namespace hw::house
