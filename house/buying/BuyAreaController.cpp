/*
 * Drives the sale of one area stage at a time. SetAreaDataToBuy picks the stage on offer and
 * places the two ground views. A tap enters HandleClick, which freezes area, price and position in
 * the purchase fields and opens the popup. From there OnHideClick cancels, or OnBuy leads through
 * Pay and the area unlock to FinishPurchase, which offers the next stage. purchaseInProgress_
 * spans this path and keeps a second tap from starting another purchase.
 */
#include "house/buying/BuyAreaController.h"

#include "core/audio/SoundContainer.h"
#include "core/audio/SoundsManager.h"
#include "core/economy/ILowCashOffer.h"
#include "core/economy/MoneyController.h"
#include "core/effects/EffectsManager.h"
#include "core/feedback/HapticManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/hud/IHudVisibility.h"
#include "core/localization/LocalizedStringExtensions.h"
#include "core/progression/GoalsDataContainer.h"
#include "core/settings/AreaTypeToLocalizedName.h"
#include "core/tutorial/FtueProgress.h"
#include "house/House.h"
#include "house/HousesContainer.h"
#include "house/areas/AreasContainer.h"
#include "house/areas/AreasController.h"
#include "house/buying/BuyAreaGroundButtonView.h"
#include "house/buying/BuyAreaPopup.h"
#include "house/buying/BuyAreaUIService.h"
#include "house/buying/LockedAreaGroundButtonView.h"
#include "house/buying/LockedNextAreaUIService.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Preferences.h"
#include "platform/runtime/TextFormat.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FollowCameraHandler.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/screens/ViewsHudActivityService.h"

namespace hw::house {

using platform::Format;
using platform::Log;
using platform::Preferences;
using platform::WeakRef;

namespace {

// The string table of the story goals' names.
constexpr const char* kGoalsTable = "GoalsTable";

ui::GameScreen* Hud() {
    ui::ScreenManager* screens = ui::ScreenManager::Instance();
    return screens ? screens->GetScreen<ui::GameScreen>() : nullptr;
}

void PlaySound(const core::SoundData& sound, platform::GameObject* at) {
    if (core::SoundsManager* sounds = core::SoundsManager::Instance()) (void)sounds->PlaySound(sound, at);
}

void Haptic(core::HapticTypes type) {
    if (core::HapticManager* haptics = core::HapticManager::Instance()) haptics->PlayHaptic(type);
}

// Camera moves, each ending with the player's free camera when asked.
void MoveCamera(platform::Vector3 position, bool useOffset, float duration, bool thenFree) {
    // Without a camera controller or a follow handler nothing moves, and the free camera is not
    // activated from here either.
    ui::CameraController* camera = ui::CameraController::Instance();
    if (!camera || !camera->FollowCameraHandler()) return;
    ui::FreeCameraHandler* freeCamera = camera->FreeCameraHandler();
    camera->FollowCameraHandler()->FollowTarget(position, useOffset, duration, [thenFree, freeCamera] {
        if (thenFree && freeCamera) freeCamera->ActivateFreeCamera();
    });
}

}  // namespace

bool BuyAreaController::IsRoomsBuildingUnlocked() {
    return Preferences::Current().GetInt(kRoomsBuildingUnlockedKey, 0) == 1;
}

// Prefers the current house's controller; the parent lookup serves when there is no current house
// or it has no areas controller.
AreasController* BuyAreaController::Areas() const {
    if (HousesContainer* houses = HousesContainer::Instance())
        if (House* house = houses->CurrentHouse())
            if (AreasController* areas = house->AreasController()) return areas;
    return GetComponentInParent<AreasController>(true);
}

void BuyAreaController::Awake() {
    if (BuyAreaUIService* service = BuyAreaUIService::Instance()) buyButton_ = service->GetButton();
    if (LockedNextAreaUIService* service = LockedNextAreaUIService::Instance())
        lockedView_ = service->GetButton();
    HideButtons();
}

// The views are borrowed from their services, so they are hidden and handed back here. Listeners
// go first, while popup_ and the ids still match.
void BuyAreaController::OnDestroy() {
    StopListening();
    if (house::BuyAreaGroundButtonView* button = buyButton_.Get()) {
        button->Hide(true);
        if (BuyAreaUIService* service = BuyAreaUIService::Instance()) service->ReturnButton(button);
    }
    buyButton_ = nullptr;
    RemoveLockedView();
}

void BuyAreaController::Initialize() {
    // Must run before the check below, which reads the flag written here.
    RefreshPrefs();
    if (IsRoomsBuildingUnlocked()) SetAreaDataToBuy(false);
}

void BuyAreaController::RefreshPrefs() {
    // The first house (index 0) follows the tutorial's progress; later houses are always open. The
    // stored flag is overwritten at each Initialize, so in the first house a stored 1 turns back
    // to 0 while the tutorial step is not reached.
    bool open = core::HouseIndexContainer::Instance().HouseIndex() <= 0
                    ? core::FtueProgress::IsBuyRoomUnlocked()
                    : true;
    Preferences::Current().SetInt(kRoomsBuildingUnlockedKey, open ? 1 : 0);
}

void BuyAreaController::UnlockRoomsBuilding() {
    Preferences::Current().SetInt(kRoomsBuildingUnlockedKey, 1);
    SetAreaDataToBuy(false);
    // Comes after SetAreaDataToBuy, which may have given the locked view back. The flag keeps a
    // repeated call from adding the same view to the HUD service twice.
    if (lockedView_ && !lockedViewRegistered_)
        if (ui::ViewsHudActivityService* hud = ui::ViewsHudActivityService::Instance()) {
            hud->AddView(lockedView_.Get());
            lockedViewRegistered_ = true;
        }
}

void BuyAreaController::SetupFocusFromGoals(float focusDuration) {
    if (buyButton_) buyButton_->SetupFocus(focusDuration);
}

void BuyAreaController::HideButtons() {
    if (buyButton_) buyButton_->Hide(true);
    if (lockedView_) lockedView_->Hide(true);
}

void BuyAreaController::RemoveLockedView() {
    // The pointer is kept locally and the member cleared first, so a second call finds nothing and
    // returns. After this the controller has no locked view for the rest of its life, since only
    // Awake fetches one.
    LockedAreaGroundButtonView* locked = lockedView_.Get();
    lockedView_ = nullptr;
    if (!locked) return;
    if (ui::ViewsHudActivityService* hud = ui::ViewsHudActivityService::Instance()) hud->RemoveView(locked);
    lockedViewRegistered_ = false;
    locked->Hide(true);
    if (LockedNextAreaUIService* service = LockedNextAreaUIService::Instance()) service->ReturnButton(locked);
}

// Recomputes the whole offer from the areas controller; called at start, on unlocking and after
// each purchase, paid or refused. afterPurchase only affects the focus on the button.
void BuyAreaController::SetAreaDataToBuy(bool afterPurchase) {
    AreasController* areas = Areas();
    currentArea_ = areas ? areas->GetAreaProgressDataToUnlock() : std::nullopt;
    // currentArea_ can only be set when areas is not null, so the calls on areas from here on need
    // no check. The price asked for is one level above the unlocked one: with unlockedLevel 2,
    // that of 3.
    currentCost_ =
        currentArea_ ? areas->GetAreaCost(currentArea_->areaType, currentArea_->unlockedLevel + 1) : 0;
    if (!currentArea_) {
        HideButtons();
        return;
    }
    platform::Transform* buyPoint = nullptr;
    if (!areas->TryGetAreaBuyPoint(currentArea_->areaType, buyPoint)) {
        Log::Error(Format("[{0}] Missing buy point for area {1}. Hiding buy UI to avoid crash.",
                          "BuyAreaController", EnumName(currentArea_->areaType)));
        HideButtons();
        return;
    }
    if (buyButton_) buyButton_->transform().SetPosition(buyPoint->position());

    std::optional<AreaProgressData> next = areas->GetNextLockedAreaProgressData();
    platform::Transform* nextPoint = nullptr;
    // No further locked area, or one without a buy point, gives the marker back for good; the buy
    // button is still shown below.
    if (!next) {
        RemoveLockedView();
    } else if (!areas->TryGetAreaBuyPoint(next->areaType, nextPoint)) {
        Log::Error(
            Format("[{0}] Missing buy point for next locked area {1}. Hiding locked UI to avoid crash.",
                   "BuyAreaController", EnumName(next->areaType)));
        RemoveLockedView();
    } else if (lockedView_) {
        lockedView_->transform().SetPosition(nextPoint->position());
        lockedView_->Show(false);
    }

    const AreaGroup* group =
        areas->AreasContainer() ? areas->AreasContainer()->GetAreaGroup(currentArea_->areaType) : nullptr;
    const bool hasFocusOnBuy = group && group->hasFocusOnBuy;
    if (buyButton_) {
        buyButton_->Show(false);
        // The group's hasFocusOnBuy is handed to the button here; a group without it gets its
        // focus from the next line, and only right after a purchase.
        buyButton_->Initialize(currentCost_, hasFocusOnBuy);
        if (!hasFocusOnBuy && afterPurchase) buyButton_->SetupFocus(10);
    }
}

void BuyAreaController::HandleClick() {
    // A tap under an open popup is ignored before any sound or haptic plays.
    if (ui::PopupManager* popups = ui::PopupManager::Instance())
        if (popups->HasActivePopup().Value()) return;
    if (purchaseInProgress_ || !currentArea_) return;
    AreasController* areas = Areas();
    if (!areas) return;

    Haptic(core::HapticTypes::Selection);
    PlaySound(core::SoundContainer::Instance().PopupOpen, nullptr);

    // Copied before anything opens, so the rest of the tap works with one consistent area, level
    // and price even if currentArea_ is recomputed.
    const core::AreaType areaType = currentArea_->areaType;
    const int level = currentArea_->unlockedLevel;
    // With a price of 500 and a balance of 300, an offer that does not open still lets the popup
    // come up; Pay checks the balance again.
    const std::int32_t price = currentCost_;
    // Short of money: the low-cash offer, when it opens, takes the place of the purchase.
    if (core::MoneyController* money = core::MoneyController::Instance();
        money && money->Money().Value() < price && core::ILowCashOffer::TryShowCurrent())
        return;

    // Set after the low-cash return above, which would otherwise leave the flag on and block later
    // taps. Both early returns below clear it again.
    purchaseInProgress_ = true;
    platform::Transform* buyPoint = nullptr;
    if (!areas->TryGetAreaBuyPoint(areaType, buyPoint)) {
        Log::Error(Format("[{0}] Missing buy point for area {1} on click. Aborting to avoid crash.",
                          "BuyAreaController", EnumName(areaType)));
        purchaseInProgress_ = false;
        return;
    }
    if (buyButton_) buyButton_->transform().SetPosition(buyPoint->position());
    const int stages = areas->GetAreaStagesCount(areaType);

    if (core::IHudVisibility* hud = core::IHudVisibility::Current()) hud->HideAllButMoney();
    ui::PopupManager* popups = ui::PopupManager::Instance();
    popup_ = popups ? popups->ShowPopup<house::BuyAreaPopup>() : nullptr;
    if (!popup_) {
        Log::Error("[BuyAreaController] No BuyAreaPopup in the scene.");
        // The HUD was reduced to the money display just above, so this exit has to bring its views
        // back.
        if (ui::GameScreen* hud = Hud()) hud->ShowViews(false);
        purchaseInProgress_ = false;
        return;
    }

    // A stage a story goal asks for goes by the goal's name; any other by the room's.
    platform::LocalizedString roomName;
    // Uses the same level as the popup: the goal at that position among the goals for this area.
    const core::GoalsDataHouseEntry* goal = FindCurrentAreaGoal(areaType, level);
    if (goal) {
        roomName = platform::LocalizedString(kGoalsTable, goal->goal.LocalizedGoalName);
    } else if (auto name = core::AreaTypeToLocalizedName::Instance().GetData(areaType)) {
        roomName = *name;
    }
    // The popup receives the transform itself, while the position is copied for the camera and the
    // purchase effect. Without a button the buy point stands in.
    platform::Transform& followPoint = buyButton_ ? buyButton_->transform() : *buyPoint;
    const platform::Vector3 buttonPosition = followPoint.position();
    popup_->Initialize(std::move(roomName), goal != nullptr, level, stages, price, &followPoint);

    // From here OnBuy, Pay and the unlock read these fields, not currentArea_ and currentCost_, so
    // the player pays the price the popup showed.
    purchaseArea_ = areaType;
    purchasePrice_ = price;
    purchasePoint_ = buttonPosition;
    // Where the scene camera stands (the controller's root stays at the origin while its camera moves).
    if (ui::CameraController* camera = ui::CameraController::Instance())
        cameraPosition_ = camera->SceneCamera() ? camera->SceneCamera()->transform().position()
                                                : camera->transform().position();
    // Remembered just above, before this move, because a cancelled or refused purchase sends the
    // camera back to that position.
    MoveCamera(buttonPosition, true, 0.5f, false);

    // The popup can outlive this controller, so its callbacks hold a weak reference and do nothing
    // once the controller is gone.
    WeakRef<BuyAreaController> self(this);
    hideListener_ = popup_->OnHideClick().Add([self] {
        if (BuyAreaController* controller = self.Get()) controller->OnHideClick();
    });
    buyListener_ = popup_->OnBuy().Add([self] {
        if (BuyAreaController* controller = self.Get()) controller->OnBuy();
    });
}

// The ids are reset even when the popup is already gone, so none is carried over to the next one.
void BuyAreaController::StopListening() {
    if (popup_) {
        popup_->OnHideClick().Remove(hideListener_);
        popup_->OnBuy().Remove(buyListener_);
    }
    hideListener_ = 0;
    buyListener_ = 0;
}

// Undoes what the tap set up: the flag, the listeners, the popup, the HUD and the camera. The
// views return only once the popup has finished hiding.
void BuyAreaController::OnHideClick() {
    purchaseInProgress_ = false;
    StopListening();
    if (popup_)
        popup_->Hide(false, [] {
            if (ui::GameScreen* hud = Hud()) hud->ShowViews(false);
        });
    MoveCamera(cameraPosition_, false, 0.4f, true);
}

void BuyAreaController::OnBuy() {
    // Removed before the hide starts, so a further tap on buy or close cannot reach this
    // controller and pay twice or cancel midway.
    StopListening();
    if (buyButton_) buyButton_->Hide(true);
    PlaySound(core::SoundContainer::Instance().BuyAreaAnimation, &gameObject());
    WeakRef<BuyAreaController> self(this);
    if (!popup_) return;
    // The payment waits for the hide to finish. popup_ stays set, and Pay or FinishPurchase closes
    // it fully with Hide(true).
    popup_->HideWithoutClosePopup([self] {
        if (BuyAreaController* controller = self.Get()) controller->Pay();
    });
}

void BuyAreaController::Pay() {
    AreasController* areas = Areas();
    core::MoneyController* money = core::MoneyController::Instance();
    // The popup compared the balance when it was tapped; the controller spends only what is there now.
    if (!areas || !money || money->Money().Value() < purchasePrice_) {
        Log::Warning(Format("[BuyAreaController] Not enough money for {0}: {1} < {2}",
                            EnumName(purchaseArea_), money ? money->Money().Value() : 0, purchasePrice_));
        if (ui::GameScreen* hud = Hud()) hud->ShowViews(false);
        if (popup_) popup_->Hide(true);
        MoveCamera(cameraPosition_, false, 0.4f, true);
        purchaseInProgress_ = false;
        // OnBuy hid the button; this recomputes the offer and shows it again, without the focus a
        // completed purchase may get.
        SetAreaDataToBuy(false);
        return;
    }
    // Spending is adding a negative amount: a price of 500 adds -500.
    money->AddMoney(kBuyAreaPlacement, -purchasePrice_, platform::Vector3{}, false);
    if (core::EffectsManager* effects = core::EffectsManager::Instance())
        effects->PlayEffect(showEffect, purchasePoint_, nullptr, true, 1.0f);
    WeakRef<BuyAreaController> self(this);
    // The purchase stays in progress until the unlock calls back; if the controller is gone by
    // then, nothing runs.
    areas->UnlockArea(purchaseArea_, [self] {
        if (BuyAreaController* controller = self.Get()) controller->FinishPurchase();
    });
    // The price paid and the stage it bought reach the disk together, at once.
    Preferences::Current().Save();
}

void BuyAreaController::FinishPurchase() {
    // Has to precede SetAreaDataToBuy, which moves the button to the next stage: the camera goes
    // to the stage just bought.
    if (buyButton_) MoveCamera(buyButton_->transform().position(), true, 0.4f, true);
    if (ui::GameScreen* hud = Hud()) hud->ShowViews(false);
    if (popup_) popup_->Hide(true);
    popup_ = nullptr;
    // Cleared before the next offer appears, so its button can be tapped at once.
    purchaseInProgress_ = false;
    SetAreaDataToBuy(true);
}

const core::GoalsDataHouseEntry* BuyAreaController::FindCurrentAreaGoal(core::AreaType areaType,
                                                                        int areaCurrentProgress) {
    // An unset publisher and a null chain both mean that no goal applies, and the popup then uses
    // the room's name.
    const std::vector<core::GoalsDataHouseEntry>* chain = CurrentGoalsChain ? CurrentGoalsChain() : nullptr;
    if (!chain || areaCurrentProgress < 0) return nullptr;
    int position = 0;
    for (const core::GoalsDataHouseEntry& entry : *chain) {
        if (!entry.goal.Is(core::GoalKind::AreaGoal) || entry.goal.AreaType != areaType) continue;
        // Only goals for this area advance the position. With progress 2 the first two matching
        // entries are passed over and the third is returned, whatever other goals lie between
        // them. The pointer refers into the published chain, so it is good only while that vector
        // is unchanged.
        if (position++ == areaCurrentProgress) return &entry;
    }
    return nullptr;
}

}  // namespace hw::house
