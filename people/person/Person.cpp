/*
 * Starts a person's controllers in list order and stands the person on a given point.
 */
#include "people/person/Person.h"

#include "people/person/PersonAgingController.h"
#include "platform/engine/Transform.h"

namespace hw::people {

void Person::Initialize(int id, bool refreshModel) {
    id_ = id;
    // The flag has to be cleared before the loop below, because the aging controller reads it
    // while it initialises and would otherwise set the model.
    if (!refreshModel) {
        for (BasePersonController* controller : personControllers) {
            if (auto* aging = dynamic_cast<PersonAgingController*>(controller)) {
                aging->DisableRefreshModelOnSpawn();
                break;
            }
        }
    }
    for (BasePersonController* controller : personControllers) {
        if (controller) controller->Initialize(*this, id);
    }
}

void Person::PlaceOn(const platform::Transform* point) {
    if (!point) return;
    transform().SetPosition(point->position());
    transform().SetRotation(point->rotation());
}

}  // namespace hw::people
