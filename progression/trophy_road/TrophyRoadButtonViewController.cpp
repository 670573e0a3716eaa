/*
 * Turns a press on the HUD button into an open trophy-road popup and puts the screen back
 * afterwards. The press starts a coroutine that shows the popup, waits for its handle, stops the
 * free camera and lets the popup's controller scroll. Listeners on the popup hide the HUD at
 * opening and restore it at closing. They hold weak references and shared ids but never the
 * controller, since the popup can outlive it.
 */
#include "progression/trophy_road/TrophyRoadButtonViewController.h"

#include "core/feedback/UIButtonManager.h"
#include "platform/ui/Button.h"
#include "progression/TrophyRoadPopup.h"
#include "progression/TrophyRoadPopupController.h"
#include "progression/trophy_road/TrophyRoadButtonView.h"
#include "ui/camera/CameraController.h"
#include "ui/camera/FreeCameraHandler.h"
#include "ui/popups/IPopupService.h"
#include "ui/popups/ScenePopups.h"
#include "ui/screens/GameScreen.h"
#include "ui/screens/ScreenManager.h"
#include "ui/views/ListenClick.h"

namespace hw::progression {

namespace {

ui::FreeCameraHandler* FreeCamera() {
    ui::CameraController* camera = ui::CameraController::Instance();
    return camera ? camera->FreeCameraHandler() : nullptr;
}

}  // namespace

TrophyRoadButtonViewController::TrophyRoadButtonViewController(std::shared_ptr<ui::ScreenManager> screens,
                                                               std::shared_ptr<ui::ScenePopups> popups)
    : screens_(std::move(screens)), popups_(std::move(popups)) {}

// Dropping alive_ first expires the weak copy held by a suspended OpenPopup, which then ends
// without touching this object.
TrophyRoadButtonViewController::~TrophyRoadButtonViewController() {
    alive_.reset();
    Dispose();
}

void TrophyRoadButtonViewController::Initialize() {
    ui::GameScreen* screen = screens_ ? screens_->GetScreen<ui::GameScreen>() : nullptr;
    TrophyRoadButtonView* view = screen ? screen->GetView<TrophyRoadButtonView>() : nullptr;
    view_ = platform::WeakRef<TrophyRoadButtonView>(view);
    // Without a game screen or a button there is nothing to listen to, and the controller stays
    // idle.
    if (view == nullptr) return;
    // The listener captures this, so Dispose must clear it before the controller goes; the
    // destructor sees to that.
    listeners_.Add(ui::ListenClick(view->Button, [this] { OpenPopup().Forget(); }));
}

void TrophyRoadButtonViewController::Dispose() {
    listeners_.Clear();
}

void TrophyRoadButtonViewController::ShowHud() {
    // The HUD of a scene that is still there: the button is persistent, the scene may have gone.
    if (ui::ScreenManager* screens = ui::ScreenManager::Instance())
        if (ui::GameScreen* screen = screens->GetScreen<ui::GameScreen>()) screen->ShowViews(true);
}

platform::Task<> TrophyRoadButtonViewController::OpenPopup() {
    if (!popups_) co_return;
    if (core::UIButtonManager* buttons = core::UIButtonManager::Instance()) buttons->OnClick();
    // Shared by the setup callback, the popup's listeners and the coroutine; it stays empty if the
    // popup is of another type.
    auto kept = std::make_shared<platform::WeakRef<TrophyRoadPopup>>();
    platform::Task<ui::IPopupService::HandlePtr> show =
        popups_->ShowAsync(ui::PopupId::TrophyRoad, [kept](ui::BasePopup& popup) {
            auto* road = dynamic_cast<TrophyRoadPopup*>(&popup);
            if (road == nullptr) return;
            *kept = platform::WeakRef<TrophyRoadPopup>(road);
            // A listener needs its own id to remove itself, but the id exists only once the
            // subscription returns, hence the shared slot filled afterwards.
            auto openId = std::make_shared<ui::BaseView::EventId>();
            *openId = road->SubscribeOnOpen([kept, openId] {
                // Each OpenPopup subscribes anew, so the listener removes itself at the first
                // opening and does not pile up on a reused popup.
                if (TrophyRoadPopup* open = kept->Get()) open->UnsubscribeOnOpen(*openId);
                if (ui::ScreenManager* screens = ui::ScreenManager::Instance())
                    if (ui::GameScreen* screen = screens->GetScreen<ui::GameScreen>())
                        screen->HideViews(true);
            });
        });
    // Copied into the coroutine before the wait: after it, reading alive_ through this could touch
    // a destroyed controller.
    std::weak_ptr<bool> alive = alive_;
    ui::IPopupService::HandlePtr handle = co_await show;
    if (alive.expired() || !handle) co_return;
    TrophyRoadPopup* popup = kept->Get();
    // Goes on only if the handle still shows the very popup that was set up above.
    if (popup == nullptr || handle->View() != popup) co_return;
    if (ui::FreeCameraHandler* camera = FreeCamera()) camera->StopFreeCamera();
    if (auto controller = handle->GetController<TrophyRoadPopupController>())
        controller->InitializeAndScroll();
    // The HUD comes back at the close button's press, and once more when the popup has closed.
    auto closeButtonId = std::make_shared<platform::UiEvent<>::ListenerId>();
    if (popup->CloseButton)
        *closeButtonId = popup->CloseButton->onClick().AddListener([kept, closeButtonId] {
            if (TrophyRoadPopup* open = kept->Get(); open && open->CloseButton)
                open->CloseButton->onClick().RemoveListener(*closeButtonId);
            ShowHud();
        });
    auto closeId = std::make_shared<ui::BaseView::EventId>();
    *closeId = popup->SubscribeOnClose([kept, closeId, closeButtonId] {
        if (TrophyRoadPopup* closed = kept->Get()) {
            closed->UnsubscribeOnClose(*closeId);
            // Covers a popup closed by other means than its button, which would otherwise keep the
            // press listener.
            if (closed->CloseButton) closed->CloseButton->onClick().RemoveListener(*closeButtonId);
        }
        ShowHud();
        // The camera waits for the popup to have closed, while the HUD may already be back from
        // the button's press.
        if (ui::FreeCameraHandler* camera = FreeCamera()) camera->ActivateFreeCamera();
    });
}

}  // namespace hw::progression
