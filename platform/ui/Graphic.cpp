/*
 * Reports to the canvas registry when a graphic starts or stops catching pointers, and creates its
 * material on first request, so a graphic never asked for one holds none.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/ComponentType.h"
#include "platform/engine/Material.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/RectTransform.h"

namespace hw::platform {

void Graphic::SetRaycastTarget(bool on) {
    if (on == raycastTarget_) return;
    raycastTarget_ = on;
    // What a finger can hit has changed (RaycastSnapshot).
    CanvasRegistry::ShapeChanged();
}

RectTransform* Graphic::rectTransform() const {
    return ComponentType::Cast<RectTransform>(&transform());
}

Material& Graphic::material() {
    if (!material_) material_ = std::make_shared<Material>("UI/Default");
    return *material_;
}

}  // namespace hw::platform
