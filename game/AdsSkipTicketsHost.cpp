/*
 * Links the ads skip tickets to the trophy road, the game screen and the popups. The trophy road,
 * popup manager and graph activity are looked up at each call, so one that is absent is tolerated:
 * the feature then counts as locked, and absent graphs or popups count as idle. Introductions
 * still waiting are held in subscriptions_ and end with the host.
 */
#include "game/AdsSkipTicketsHost.h"

#include <utility>

#include "core/events/IGraphActivity.h"
#include "hud/AdsSkipTicketsTutorialPopup.h"
#include "hud/AdsSkipTicketsView.h"
#include "platform/runtime/Observables.h"
#include "progression/TrophyRoadController.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/GameScreen.h"

namespace hw::game {

using core::TrophyRoadUnlockFeatureType;
using platform::Observable;
using platform::Observables;

AdsSkipTicketsHost::AdsSkipTicketsHost(platform::WeakRef<ui::GameScreen> gameScreen)
    : gameScreen_(std::move(gameScreen)) {}

AdsSkipTicketsHost::~AdsSkipTicketsHost() {
    subscriptions_.Dispose();
}

bool AdsSkipTicketsHost::IsTicketsFeatureUnlocked() const {
    const progression::TrophyRoadController* trophyRoad = progression::TrophyRoadController::Instance();
    return trophyRoad && trophyRoad->IsFeatureUnlocked(TrophyRoadUnlockFeatureType::AdsSkipTickets);
}

void AdsSkipTicketsHost::WaitTicketsFeatureUnlock(std::function<void()> onUnlocked) {
    if (progression::TrophyRoadController* trophyRoad = progression::TrophyRoadController::Instance())
        trophyRoad->WaitFeatureUnlock(TrophyRoadUnlockFeatureType::AdsSkipTickets, std::move(onUnlocked));
}

void AdsSkipTicketsHost::SetTicketsViewVisible(bool visible) {
    ui::GameScreen* screen = gameScreen_.Get();
    if (!screen) return;
    if (visible) {
        screen->RemoveIgnoreView<hud::AdsSkipTicketsView>();
        // The view is shown at once just when the screen's views are active; otherwise lifting the
        // ignore is all that happens here.
        if (auto* view = screen->GetView<hud::AdsSkipTicketsView>(); view && screen->AreViewsActive())
            view->Show();
    } else {
        screen->AddIgnoreView<hud::AdsSkipTicketsView>();
        if (auto* view = screen->GetView<hud::AdsSkipTicketsView>()) view->Hide(true);
    }
}

void AdsSkipTicketsHost::ShowTicketsIntroduction(std::function<void()> onShown) {
    core::IGraphActivity* graphs = core::IGraphActivity::Current();
    Observable<bool> graphActive =
        graphs ? graphs->IsGraphActive().AsObservable() : Observables::Return(false);
    ui::PopupManager* popups = ui::PopupManager::Instance();
    Observable<bool> popupActive =
        popups ? popups->HasActivePopup().AsObservable() : Observables::Return(false);
    // The subscription outlives the first showing, so this shared flag keeps the introduction to
    // one per call. With a graph running the pair (true, false) gives false and nothing happens;
    // when it ends, (false, false) gives true and the popup opens. Closing that popup can give
    // true again, which the flag stops. It is set before ShowPopup, since opening a popup may
    // change the watched state during the call.
    auto done = std::make_shared<bool>(false);
    Observables::CombineLatest(graphActive, popupActive,
                               [](bool graph, bool popup) { return !graph && !popup; })
        .Subscribe([done, onShown = std::move(onShown)](bool free) {
            if (!free || *done) return;
            *done = true;
            if (ui::PopupManager* manager = ui::PopupManager::Instance())
                manager->ShowPopup<hud::AdsSkipTicketsTutorialPopup>();
            if (onShown) onShown();
        })
        .AddTo(subscriptions_);
}

}  // namespace hw::game
