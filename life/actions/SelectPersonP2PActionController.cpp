/*
 * Activating records a "person_click" event and hands the object person to the selection
 * controller, then returns a null handle without calling either callback.
 */
#include "life/actions/SelectPersonP2PActionController.h"

#include <utility>

#include "life/interaction/SelectInteractivePersonController.h"
#include "services/analytics/AnalyticsController.h"

namespace hw::life {

SelectPersonP2PActionController::SelectPersonP2PActionController(
    P2PActionSettings settings, std::shared_ptr<services::AnalyticsController> analytics)
    : BaseCustomP2PActionController(std::move(settings)), analytics_(std::move(analytics)) {}

BaseCustomP2PActionController::Handle SelectPersonP2PActionController::ActivateInternal(
    people::Person& objectPerson, people::Person& /*subjectPerson*/, Callback /*onStart*/, Callback /*onEnd*/,
    bool isSimulation) {
    // A simulated run has to leave before both steps below, or it would be recorded as a click and
    // switch the active person.
    if (isSimulation) return nullptr;
    if (analytics_) analytics_->RecordChangePerson("person_click");
    if (auto* selection = SelectInteractivePersonController::Instance())
        selection->SetPersonActive(&objectPerson);
    return nullptr;
}

}  // namespace hw::life
