#include "platform/ui/Graphic.h"

#include "platform/ui/RectTransform.h"

namespace hw::platform {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

}  // namespace hw::platform
