/*
 * Hands out class numbers counting up from 1, so 0 stays free to mean "no number".
 */
#include "platform/engine/ComponentType.h"

#include "platform/engine/Component.h"

namespace hw::platform {

ComponentType::Id ComponentType::IdOf(const Component& component) {
    return component.typeId_;
}

ComponentType::Id ComponentType::Next() {
    static Id last = 0;
    return ++last;
}

}  // namespace hw::platform
