#include "platform/ui/Graphic.h"

#include "platform/engine/ComponentType.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

RectTransform* Graphic::rectTransform() const {
    return ComponentType::Cast<RectTransform>(&transform());
}

}  // namespace hw::platform
