#include "people/person/BasePreparePersonToAction.h"

#include "people/person/Person.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::people {

namespace {

void PlaceOn(Person* person, platform::Transform* point) {
    if (!person || !point) return;
    person->transform().SetPosition(point->position());
    person->transform().SetRotation(point->rotation());
}

}  // namespace

void TeleportPreparePersonToAction::PrepareToAction(Person* person, platform::Transform* assignPoint,
                                                    std::function<void()> callback) {
    PlaceOn(person, assignPoint);
    if (callback) callback();
}

void TeleportPreparePersonToAction::PrepareAfterAction(Person* person, platform::Transform* assignPoint,
                                                       std::function<void()> callback) {
    PlaceOn(person, assignPoint);
    if (callback) callback();
}

}  // namespace hw::people
