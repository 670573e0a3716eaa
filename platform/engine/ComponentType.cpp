#include "platform/engine/ComponentType.h"

namespace hw::platform {

ComponentType::Id ComponentType::Next() {
    static Id last = 0;
    return ++last;
}

}  // namespace hw::platform
