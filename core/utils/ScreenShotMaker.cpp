/*
 * Renders the assigned camera once into a temporary target and returns a record of the requested
 * size. The camera's previous target is held during the render and put back after it, and the
 * camera ends disabled even if it was enabled before.
 */
#include "core/utils/ScreenShotMaker.h"

#include "platform/engine/Camera.h"

namespace hw::core {

std::shared_ptr<CapturedTexture> ScreenShotMaker::GetTextureFromCamera(platform::Vector2Int size) {
    if (!camera) return nullptr;
    camera->SetEnabled(true);
    auto previous = camera->targetTexture();
    auto target = std::make_shared<platform::RenderTexture>();
    target->name = "ScreenShot";
    target->width = size.x;
    target->height = size.y;
    target->depth = 24;
    camera->SetTargetTexture(target);
    camera->Render();
    auto texture = std::make_shared<CapturedTexture>();
    texture->width = size.x;
    texture->height = size.y;
    camera->SetTargetTexture(std::move(previous));
    camera->SetEnabled(false);
    return texture;
}

}  // namespace hw::core
