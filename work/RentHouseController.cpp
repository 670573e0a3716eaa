/*
 * Runs the visit to a let house. Setup decides whether this is a visit; if so, tenants are built,
 * taps on the scene are handled, the house's HUD gives way to the rent view, and the collect
 * buttons are tied to the countdown of the rent. Listeners and subscriptions made on the way are
 * gathered in disposables_. OnDestroy clears them, gives the HUD back and loads the saved people
 * again. The screen and the rent view are held weakly, so the callbacks look them up anew each
 * time.
 */
#include "work/RentHouseController.h"

#include <algorithm>

#include "core/economy/MoneyController.h"
#include "core/events/IGraphActivity.h"
#include "core/feedback/UIButtonManager.h"
#include "core/house/HouseIndexContainer.h"
#include "core/progression/TrophyRoadUnlockFeatureType.h"
#include "house/ChangeHouseService.h"
#include "house/buying/GroundButtonTapHandler.h"
#include "house/rooms/InteractiveHelperController.h"
#include "house/ui/BuyFurnitureButtonView.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/person/Person.h"
#include "people/person/PersonAnimationController.h"
#include "people/person/PersonLiveActionController.h"
#include "people/person/PersonModel.h"
#include "people/person/PersonModelController.h"
#include "people/person/PersonMovementController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiRaycaster.h"
#include "progression/TrophyRoadController.h"
#include "ui/camera/CameraController.h"
#include "ui/input/TouchController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"
#include "ui/views/UIToolTipView.h"
#include "work/rent/RentHouseTutorial.h"
#include "work/rent/RentHouseView.h"
#include "work/rent/RentIncomeContainer.h"
#include "work/rent/RentSettings.h"
#include "work/rent/RentTenantFamily.h"

namespace hw::work {

namespace {

const HouseRentSettings& CurrentHouseRent() {
    return RentSettings::Instance().GetHouseRentSettings(core::HouseIndexContainer::Instance().HouseIndex());
}

void SetActive(platform::Button* button, bool active) {
    if (button) button->gameObject().SetActive(active);
}

}  // namespace

void RentHouseController::Construct(std::shared_ptr<IRentIncomeContainer> rentIncomeContainer,
                                    std::shared_ptr<ui::ScreenManager> screens,
                                    std::shared_ptr<ui::PopupManager> popups,
                                    std::shared_ptr<core::MoneyController> money,
                                    std::shared_ptr<progression::TrophyRoadController> trophyRoad) {
    // Any of these may be null: the methods check each one before they call it.
    rentIncomeContainer_ = std::move(rentIncomeContainer);
    screens_ = std::move(screens);
    popups_ = std::move(popups);
    money_ = std::move(money);
    trophyRoad_ = std::move(trophyRoad);
}

void RentHouseController::Setup() {
    // A visit is a current house that differs from the stored one: current 2 with stored 0 is a
    // visit, 0 with 0 is the player's own house.
    isRentActive_ =
        core::HouseIndexContainer::Instance().HouseIndex() != core::HouseIndexContainer::PrefsHouseIndex();
    if (isRentActive_) {
        ActivateRentMode();
    } else if (rentIncomeContainer_) {
        rentIncomeContainer_->EnsureInitialized();
    }
}

void RentHouseController::ActivateRentMode() {
    auto* selection = life::SelectInteractivePersonController::Instance();
    // Read before the tenants are built, because Build is given this person too.
    people::Person* selected = selection ? selection->ActivePerson() : nullptr;
    if (auto* highlight = house::InteractiveHelperController::Instance()) highlight->StopShowing();
    // The tenants are nobody's to steer: the selected person's outline goes too.
    if (selected)
        if (auto* model = selected->GetPersonController<people::PersonModelController>();
            model && model->Model())
            model->Model()->ChangeOutlineActivity(false);
    // -1 means that no seed is set yet; any other value is kept. The house index is added below,
    // so one seed gives each house a different sum: seed 500 in house 3 builds from 503.
    if (seedNumber_ == -1) seedNumber_ = platform::Random::Range(0, 1000);
    RentTenantFamily::Build(seedNumber_ + core::HouseIndexContainer::Instance().HouseIndex(), selected);
    ListenTaps();

    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    RentHouseView* view = screen ? screen->RentHouseView() : nullptr;
    // The tenants and the taps are already in place here and work without the screen. The HUD, the
    // collecting and the tutorial need both screen and view.
    if (!screen || !view) return;
    screen_ = platform::WeakRef<ui::GameScreen>(screen);
    // Must be set before TakeOverHud, which ends in RefreshHudVisibility: that one finds the view
    // through this reference and does nothing without it.
    view_ = platform::WeakRef<RentHouseView>(view);
    TakeOverHud(*screen, *view);
    StartCollect(*view);
    if (rentHouseTutorial) rentHouseTutorial->TryActivate(*view, screen->ToolTipView(), popups_.get());
}

void RentHouseController::TakeOverHud(ui::GameScreen& screen, RentHouseView& view) {
    if (screens_) screens_->ShowScreen<ui::GameScreen>();
    // Taken before the loop below adds its own types. RestoreHud uses this list to tell what was
    // ignored before the visit from what the visit itself put away.
    gameScreenIgnoreViews_ = screen.IgnoredTypes();
    hudTakenOver_ = true;
    for (ui::BaseView* hudView : screen.GetAllViews()) {
        if (!hudView) continue;
        const ui::ViewType type = ui::TypeOfView(*hudView);
        if (std::find(keptHudViews.begin(), keptHudViews.end(), type) != keptHudViews.end()) continue;
        // Hidden at once, with its type on the screen's ignore list for as long as the visit
        // lasts.
        hudView->Hide(true);
        screen.AddIgnoreView(type);
    }
    // Starts hidden; the RefreshHudVisibility at the end of this method decides whether it
    // appears.
    view.Hide(true);
    view.Initialize(CurrentHouseRent());

    // The furniture of a let house can still be bought, once the trophy road opened it.
    ui::BaseView* furniture = nullptr;
    for (ui::BaseView* hudView : screen.GetAllViews())
        if (dynamic_cast<house::BuyFurnitureButtonView*>(hudView)) furniture = hudView;
    // The pointer was stored only after dynamic_cast had matched, so the static_cast fits its
    // type, and null stays null. If several views match, the last one is used.
    auto* furnitureButton = static_cast<house::BuyFurnitureButtonView*>(furniture);
    if (furnitureButton && trophyRoad_ &&
        trophyRoad_->IsFeatureUnlocked(core::TrophyRoadUnlockFeatureType::Customization)) {
        platform::WeakRef<house::BuyFurnitureButtonView> furnitureRef(furnitureButton);
        disposables_.Add(ui::ListenClick(view.BuyFurnitureButton, [furnitureRef] {
            // The house's button is hidden during a visit: its press is run, not tapped.
            if (house::BuyFurnitureButtonView* button = furnitureRef.Get(); button && button->Button)
                button->Button->onClick().Invoke();
        }));
        platform::WeakRef<RentHouseView> viewRef(&view);
        // Passes the count of the hidden furniture button on to the rent view, whose own button
        // stands in for it during the visit.
        const auto id = furnitureButton->OnUpdateNotification().Add([viewRef](int count) {
            if (RentHouseView* shown = viewRef.Get()) shown->SetNotificationStatus(count);
        });
        // The furniture button belongs to the house's HUD and can outlive the visit, so the
        // handler is taken off by its id. If the button went first, there is nothing left to
        // remove.
        disposables_.Add(platform::Disposable([furnitureRef, id] {
            if (house::BuyFurnitureButtonView* button = furnitureRef.Get())
                button->OnUpdateNotification().Remove(id);
        }));
    }

    // Leaving turns the button off, so a view that is used for another visit has to be turned on
    // again.
    if (view.ExitButton) view.ExitButton->SetInteractable(true);
    disposables_.Add(ui::ListenClick(view.ExitButton, [this] {
        RentHouseView* shown = view_.Get();
        if (!shown || !shown->ExitButton) return;
        shown->ExitButton->transform().SetLocalScale({1, 1, 1});
        // The leave step is handed to the button manager, so it holds a weak reference and not
        // this: the controller may be gone when it runs.
        platform::WeakRef<RentHouseController> self(this);
        auto leave = [self] {
            RentHouseController* controller = self.Get();
            RentHouseView* visit = controller ? controller->view_.Get() : nullptr;
            if (visit && visit->ExitButton) visit->ExitButton->SetInteractable(false);
            // The saved people come back; the tenants were never saved.
            if (auto* store = people::AllPeopleDataContainer::Instance()) store->Setup();
            // The store above and this service are reached through their own instances, not
            // through the controller, so the way back to the stored house works even if the
            // controller no longer exists.
            if (auto* change = house::ChangeHouseService::Instance())
                change->ChangeHouse(core::HouseIndexContainer::PrefsHouseIndex());
        };
        // Without a button manager the step runs directly, so the exit works either way.
        if (core::UIButtonManager* buttons = core::UIButtonManager::Instance()) {
            buttons->OnClick(*shown->ExitButton, leave);
        } else {
            leave();
        }
    }));

    // Shown while neither an event plays nor a popup is open.
    if (core::IGraphActivity* graphs = core::IGraphActivity::Current())
        graphs->IsGraphActive().Subscribe([this](bool) { RefreshHudVisibility(); }).AddTo(disposables_);
    if (popups_)
        popups_->HasActivePopup().Subscribe([this](bool) { RefreshHudVisibility(); }).AddTo(disposables_);
    // Run once by hand, so the view gets its first state even if neither subscription was made. A
    // repeat with the same result does nothing.
    RefreshHudVisibility();
}

void RentHouseController::RefreshHudVisibility() {
    RentHouseView* view = view_.Get();
    if (!view) return;
    const bool wanted = !core::IGraphActivity::IsActive() && !(popups_ && popups_->HasActivePopup().Value());
    // hudShown_ holds the last decision as 0 or 1, so the view is called only on a change. If a
    // popup opens while an event plays, wanted stays false and nothing happens; the view returns
    // only when both are over.
    if (hudShown_ == static_cast<int>(wanted)) return;
    hudShown_ = static_cast<int>(wanted);
    if (wanted) {
        view->Show();
    } else {
        view->Hide();
    }
}

void RentHouseController::StartCollect(RentHouseView& view) {
    // Kept as a member because Collect uses the same controller later. It stays null when the
    // container is missing or has none for this house, and then neither button gets a listener.
    rentIncome_ = rentIncomeContainer_ ? rentIncomeContainer_->GetRentIncomeController(
                                             core::HouseIndexContainer::Instance().HouseIndex())
                                       : nullptr;
    if (!rentIncome_) {
        platform::Log::Error("unknown controller");
        return;
    }
    disposables_.Add(ui::ListenClick(view.CollectButton, [this] { Collect(); }));
    disposables_.Add(ui::ListenClick(view.TooltipCollectButton, [this] { ShowWaitTooltip(); }));
    const int max = static_cast<int>(CurrentHouseRent().TotalSeconds());
    // Progress counts up while the seconds count down: with 3600 in all and 900 left, the view
    // shows 2700 of 3600. Of the two buttons just one is active, the collect button at exactly 0
    // seconds and the tooltip button at any other value.
    auto refresh = [this, max](int secondsLeft, bool immediately) {
        RentHouseView* shown = view_.Get();
        if (!shown) return;
        shown->RefreshProgress(max - secondsLeft, max, immediately);
        SetActive(shown->CollectButton, secondsLeft == 0);
        SetActive(shown->TooltipCollectButton, secondsLeft != 0);
    };
    // The first state is set immediately; the changes that arrive through the subscription pass
    // false.
    refresh(rentIncome_->SecondsLeftUntilCollect().Value(), true);
    rentIncome_->SecondsLeftUntilCollect()
        .Subscribe([refresh](int secondsLeft) { refresh(secondsLeft, false); })
        .AddTo(disposables_);
}

void RentHouseController::Collect() {
    RentHouseView* view = view_.Get();
    // The rent itself is asked, not the button's state: a press that comes before the period is
    // full pays nothing.
    if (!view || !rentIncome_ || !rentIncome_->IsFull()) return;
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance(); buttons && view->CollectButton)
        buttons->OnClick(view->CollectButton->transform().parent());
    // Switched here, before the money is paid, and not left to the next change of the countdown,
    // so the collect button is already inactive while the rest runs.
    SetActive(view->CollectButton, false);
    SetActive(view->TooltipCollectButton, true);
    // Read at the moment of the collect: double rent bought meanwhile pays this period double.
    const std::int32_t amount = CurrentHouseRent().TotalIncome();
    // The button was only deactivated, so its position can still be read; without a button the
    // default vector is passed.
    const platform::Vector3 from =
        view->CollectButton ? view->CollectButton->transform().position() : platform::Vector3{};
    if (money_) money_->AddMoney("rent_house", amount, from, false);
    rentIncome_->CollectMoney();
    // Listeners hear of it last, once the money is added and the rent is marked as collected.
    onCollectedRent_.Invoke(amount);
}

void RentHouseController::ShowWaitTooltip() {
    RentHouseView* view = view_.Get();
    ui::GameScreen* screen = screen_.Get();
    if (!view) return;
    // The press feedback goes to the parent of the collect button, as in Collect, although the
    // button pressed here is the tooltip one.
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance(); buttons && view->CollectButton)
        buttons->OnClick(view->CollectButton->transform().parent());
    // TooltipRoot is a UI element, hence false for the scene position. With Up the arrow sits on
    // top of the box, so the box hangs below that point.
    if (ui::UIToolTipView* tooltip = screen ? screen->ToolTipView() : nullptr)
        tooltip->ShowToolTip(toolTipWaitLocalizedString, view->TooltipRoot, false,
                             ui::UIToolTipView::DirectionType::Up, nullptr, 1.0f, false);
}

void RentHouseController::ListenTaps() {
    ui::CameraController* camera = ui::CameraController::Instance();
    ui::TouchController* touch = camera ? camera->TouchController() : nullptr;
    if (!touch) return;
    const auto id = touch->OnClick().Add([this] {
        const platform::Vector3 pointer = platform::Input::mousePosition();
        HandleTap({pointer.x, pointer.y});
    });
    // The touch controller is a plain pointer reached through the camera controller. It is used on
    // disposal only if the camera controller still lives and still returns the same one; the
    // comparison itself does not touch the object.
    platform::WeakRef<ui::CameraController> cameraRef(camera);
    disposables_.Add(platform::Disposable([cameraRef, touch, id] {
        if (ui::CameraController* alive = cameraRef.Get(); alive && alive->TouchController() == touch)
            touch->OnClick().Remove(id);
    }));
}

void RentHouseController::HandleTap(platform::Vector2 screenPoint) {
    // A tap on the interface, or while a popup is open, must not reach the house behind it.
    if ((popups_ && popups_->HasActivePopup().Value()) || platform::UiRaycaster::IsPointerOverUI(screenPoint))
        return;
    ui::CameraController* cameraController = ui::CameraController::Instance();
    platform::Camera* camera = cameraController ? cameraController->SceneCamera() : nullptr;
    if (!camera) return;
    const std::vector<platform::RaycastHit> hits =
        platform::Physics::RaycastAll(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}));
    // Only the first hit counts: a person later in the list is not found through whatever comes
    // before them.
    if (hits.empty() || !hits.front().collider) return;
    platform::GameObject& hit = hits.front().collider->gameObject();
    // The collider may sit on a part of the person, so the parents are searched too.
    if (people::Person* person = hit.GetComponentInParent<people::Person>()) {
        auto* live = person->GetPersonController<people::PersonLiveActionController>();
        auto* movement = person->GetPersonController<people::PersonMovementController>();
        // Stopped before the turn, so that the running action does not go on alongside it.
        if (live) live->StopCurrentLiveAction();
        if (!movement) return;
        platform::Vector3 look = camera->transform().position() - person->transform().position();
        // The person turns about the vertical axis only and stays upright: a camera at (3, 10, 4)
        // from the person gives the direction (3, 0, 4).
        look.y = 0;
        // A camera straight above leaves a vector of length zero, which has no direction to look
        // in; the person then keeps the present rotation.
        const platform::Quaternion facing = look.Magnitude() > 1e-5f
                                                ? platform::Quaternion::LookRotation(look)
                                                : person->transform().rotation();
        platform::WeakRef<people::Person> tapped(person);
        // The target is the person's own position, so only the facing changes. After the turn the
        // tap animation plays, and after that the person goes back to the usual house actions.
        // Each step looks the person up again, because the tenant may be gone by then.
        movement->Move(false, person->transform().position(), facing, [tapped] {
            people::Person* turned = tapped.Get();
            auto* animation =
                turned ? turned->GetPersonController<people::PersonAnimationController>() : nullptr;
            if (!animation) return;
            animation->PlayAnimation(
                static_cast<people::PersonAnimationType>(RentSettings::Instance().PersonClickAnimationType),
                0.25f, [tapped] {
                    if (people::Person* done = tapped.Get())
                        if (auto* again = done->GetPersonController<people::PersonLiveActionController>())
                            again->SimulateHouseActions();
                });
        });
        return;
    }
    // Reached only when no person was hit, so a person takes the tap before the ground's buy
    // button does.
    if (house::GroundButtonTapHandler::BuyAreaButtonOf(hit)) house::GroundButtonTapHandler::ClickBuyArea();
}

void RentHouseController::CollectRent(const HouseRentSettings& houseRentSettings) {
    // Only tells the listeners: unlike Collect, it adds no money and leaves the countdown alone.
    onCollectedRent_.Invoke(houseRentSettings.TotalIncome());
}

void RentHouseController::RestoreHud() {
    ui::GameScreen* screen = screen_.Get();
    if (RentHouseView* view = view_.Get()) view->Hide(true);
    if (!screen || !hudTakenOver_) return;
    // Cleared before the loop, so a second call does not show the views again.
    hudTakenOver_ = false;
    for (ui::BaseView* hudView : screen->GetAllViews()) {
        if (!hudView) continue;
        const ui::ViewType type = ui::TypeOfView(*hudView);
        // Types that were ignored before the visit stay ignored and are not shown. If the list
        // held A and the visit added B, A is skipped here while B is taken off the ignore list and
        // shown.
        if (std::find(gameScreenIgnoreViews_.begin(), gameScreenIgnoreViews_.end(), type) !=
            gameScreenIgnoreViews_.end())
            continue;
        screen->RemoveIgnoreView(type);
        hudView->Show(true);
    }
}

void RentHouseController::OnDestroy() {
    // Comes first, so that none of the visit's callbacks, many of which capture this, run while
    // the HUD is being restored.
    disposables_.Clear();
    // Outside a visit neither the HUD nor the people were changed, so there is nothing to put
    // back.
    if (!isRentActive_) return;
    RestoreHud();
    // However the visit ends (its exit, another house change, a lose, the game closing), what it did to
    // the people stays out of the store: the saved people are loaded again over the tenants.
    if (auto* store = people::AllPeopleDataContainer::Instance()) store->Setup();
}

}  // namespace hw::work
