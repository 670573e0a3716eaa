/*
 * Switches hit testing on the image, if one is assigned.
 */
#include "ui/input/UIClickDetector.h"

#include "platform/ui/Graphic.h"

namespace hw::ui {

void UIClickDetector::SetRaycastActivity(bool isActive) {
    if (image) image->SetRaycastTarget(isActive);
}

}  // namespace hw::ui
