/*
 * Creates a first person when the household is empty, unless another flow is about to make one.
 * Run returns true only if it created somebody, and it reads the household's current list, so it
 * belongs after the household has been filled.
 */
#include "life/flow/EmptyHouseRecovery.h"

#include "life/FtueFlowRunner.h"
#include "life/hudflow/MainPersonFactory.h"
#include "life/hudflow/ResetGameplayFlags.h"
#include "life/interaction/SelectInteractivePersonController.h"
#include "people/household/HousePeopleContainer.h"
#include "people/household/ResetGameplayController.h"
#include "people/records/AllPeopleDataContainer.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/TextFormat.h"

namespace hw::life {

EmptyHouseRecovery::EmptyHouseRecovery(std::shared_ptr<people::AllPeopleDataContainer> people,
                                       std::shared_ptr<FtueFlowRunner> ftueFlowRunner,
                                       std::shared_ptr<people::ResetGameplayController> resetGameplay)
    : people_(std::move(people)),
      ftueFlowRunner_(std::move(ftueFlowRunner)),
      resetGameplay_(std::move(resetGameplay)) {}

// While the first-time sequence is unfinished, its saved index alone decides and the restart flag
// isn't consulted. Index 0 means the person is still to be made; index 1 means that step is past,
// so Run may step in.
bool EmptyHouseRecovery::FirstPersonIsComing() const {
    // The first-time sequence runs instead of the entry steps; its first step makes the first person.
    if (ftueFlowRunner_ && !ftueFlowRunner_->IsCompleted()) return FtueFlowRunner::SavedIndex() <= 0;
    return resetGameplay_ && ResetGameplayFlags::IsRestartGameplay(*resetGameplay_);
}

bool EmptyHouseRecovery::Run() {
    people::HousePeopleContainer* household = people::HousePeopleContainer::Instance();
    // FirstPersonIsComing is asked last, so it matters only for an empty house.
    if (!people_ || !household || !household->GetAllHousePeopleIds().empty() || FirstPersonIsComing())
        return false;
    const int personId = CreateFirstPersonInHouse(*people_);
    // The house entry selected among nobody; the new person is the one the player plays with.
    if (auto* selection = SelectInteractivePersonController::Instance()) selection->SetRandomPersonActive();
    platform::Log::Warning(platform::Format(
        "[EmptyHouseRecovery] Nobody is in the house and no saved person could be read; the family "
        "starts again with person {0}",
        personId));
    return true;
}

}  // namespace hw::life
