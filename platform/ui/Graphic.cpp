#include "platform/ui/Graphic.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Material.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

RectTransform* Graphic::rectTransform() const {
    return ComponentType::Cast<RectTransform>(&transform());
}

Material& Graphic::material() {
    if (!material_) material_ = std::make_shared<Material>("UI/Default");
    return *material_;
}

}  // namespace hw::platform
