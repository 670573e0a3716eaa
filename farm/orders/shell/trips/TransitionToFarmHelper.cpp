/*
 * Takes the player from the house to the farm in a detached coroutine that works on copies of the
 * helper's services, so it does not depend on the helper staying alive. The HUD is blocked first;
 * the house entry is reset and the traveller saved only after the wait for the cover, so a trip
 * cancelled during that wait has changed neither. A new start cancels the trip before it, and a
 * single flag decides whether the HUD is given back.
 */
#include "farm/orders/shell/trips/TransitionToFarmHelper.h"

#include <exception>

#include "core/loading/ILoadingSessionIntent.h"
#include "core/loading/ISceneTransitionCover.h"
#include "house/ChangeHouseService.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/FarmPersonChoice.h"
#include "people/household/HousePeopleContainer.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/engine/SceneManager.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Task.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/ScreenManager.h"
#include "ui/transition/SceneTransitionUiBlocker.h"

namespace hw::farm {

namespace {

struct Trip {
    std::shared_ptr<ui::SceneTransitionUiBlocker> blocker;
    std::shared_ptr<ui::ScreenManager> screens;
    std::shared_ptr<ui::PopupManager> popups;
    std::shared_ptr<core::ISceneTransitionCover> cover;
    std::shared_ptr<core::ILoadingSessionIntent> intent;
    std::shared_ptr<people::AllPeopleDataContainer> people;
    std::shared_ptr<people::HousePeopleContainer> household;
};

platform::Task<> RunTrip(Trip trip, platform::CancellationToken token) {
    bool loadStarted = false;
    try {
        if (trip.blocker) trip.blocker->HideAllForLoadingTransition(trip.screens.get(), trip.popups.get());
        if (trip.cover) {
            platform::Task<> covered = trip.cover->CoverScreenAsync(token);
            co_await covered;
        }
        // Covers the case where the wait ends normally although a cancel was requested: nothing is
        // reset, saved or loaded then.
        if (!token.IsCancellationRequested()) {
            if (house::ChangeHouseService* house = house::ChangeHouseService::Instance())
                house->ResetHouseEntry();
            life::SelectInteractivePersonController* selection =
                life::SelectInteractivePersonController::Instance();
            // Runs even when nobody is selected; without a selection controller SaveChoice
            // receives null. It has to come before LoadScene, while the house's selection can
            // still be read.
            people::FarmPersonChoice(trip.household.get(), trip.people.get())
                .SaveChoice(selection ? selection->ActivePerson() : nullptr);
            if (trip.intent) trip.intent->PrepareFarmLoadViaLoadingScene();
            platform::SceneManager::LoadScene(TransitionToFarmHelper::kLoadingSceneBuildIndex);
            // Set last, so a throw from any step above, LoadScene included, leaves it false.
            loadStarted = true;
        }
    } catch (const platform::OperationCanceledException&) {
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[TransitionToFarmHelper] The trip to the farm failed: ") +
                             e.what());
    }
    // Once the load has been requested the HUD stays blocked, so no tap can act on the house while
    // the scene changes.
    if (!loadStarted && trip.blocker) trip.blocker->RestoreAfterLoadingTransition(trip.screens.get());
}

}  // namespace

TransitionToFarmHelper::TransitionToFarmHelper(std::shared_ptr<ui::SceneTransitionUiBlocker> blocker,
                                               std::shared_ptr<ui::ScreenManager> screens,
                                               std::shared_ptr<ui::PopupManager> popups,
                                               std::shared_ptr<core::ISceneTransitionCover> cover,
                                               std::shared_ptr<core::ILoadingSessionIntent> intent,
                                               std::shared_ptr<people::AllPeopleDataContainer> people,
                                               std::shared_ptr<people::HousePeopleContainer> household)
    : blocker_(std::move(blocker)),
      screens_(std::move(screens)),
      popups_(std::move(popups)),
      cover_(std::move(cover)),
      intent_(std::move(intent)),
      people_(std::move(people)),
      household_(std::move(household)) {}

TransitionToFarmHelper::~TransitionToFarmHelper() {
    Dispose();
}

void TransitionToFarmHelper::SaveSelectedPersonAndLoadFarm() {
    Dispose();
    trip_ = std::make_unique<platform::CancellationTokenSource>();
    RunTrip({blocker_, screens_, popups_, cover_, intent_, people_, household_}, trip_->Token()).Forget();
}

// Cancel comes before reset, because afterwards nothing here could reach the running trip's token.
// A second call finds no source and does nothing, which lets the destructor and each new start
// call it freely.
void TransitionToFarmHelper::Dispose() {
    if (trip_) trip_->Cancel();
    trip_.reset();
}

}  // namespace hw::farm
