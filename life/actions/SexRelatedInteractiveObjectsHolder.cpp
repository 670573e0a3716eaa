/*
 * Looks up the two spots by child name under the holder's own transform. The list has two entries
 * even when a child or its InteractiveObject is absent, with nullptr in that position, so its size
 * does not prove that both spots exist.
 */
#include "life/actions/SexRelatedInteractiveObjectsHolder.h"

#include "house/rooms/InteractiveObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace hw::life {

std::vector<house::InteractiveObject*> SexRelatedInteractiveObjectsHolder::FakeInteractiveObjects() const {
    auto side = [this](const char* name) -> house::InteractiveObject* {
        platform::Transform* found = transform().Find(name);
        return found ? found->gameObject().GetComponent<house::InteractiveObject>() : nullptr;
    };
    return {side(kLeft), side(kRight)};
}

InteractiveObjectsHolder& SexRelatedInteractiveObjectsHolder::AddSameKind(
    platform::GameObject& object) const {
    return object.AddComponent<SexRelatedInteractiveObjectsHolder>();
}

}  // namespace hw::life
