#include "life/HouseStreetContext.h"

#include "life/StreetController.h"
#include "platform/runtime/Log.h"

namespace hw::life {

void HouseStreetContext::Start() {
    StreetController* controller = StreetController::Instance();
    if (!controller) {
        platform::Log::Error("[HouseStreetContext] StreetController Instance is missing in the scene!");
        return;
    }
    controller->RegisterContext(this);
}

void HouseStreetContext::OnDestroy() {
    if (StreetController* controller = StreetController::Instance();
        controller && controller->Context() == this)
        controller->UnregisterContext();
}

}  // namespace hw::life
