/*
 * Draws a single disc into a cleared target by rastering one quad with the disc shader. It borrows
 * the quad builder of TextureDrawService but keeps its own mesh; the instance is registered in
 * Awake when Instance() first adds the component.
 */
#include "minigames/coloring/services/TextureFillService.h"

#include "minigames/coloring/services/TextureDrawService.h"
#include "minigames/coloring/tools/BookShaders.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/TextureRaster.h"

namespace hw::minigames::coloring {

TextureFillService& TextureFillService::Instance() {
    if (!instance_) {
        platform::GameObject& obj = platform::GameObject::Create("TextureFillService");
        obj.AddComponent<TextureFillService>();
    }
    return *instance_;
}

void TextureFillService::Awake() {
    if (instance_ && instance_ != this) {
        platform::GameObject::Destroy(&gameObject());
        return;
    }
    instance_ = this;
    platform::GameObject::DontDestroyOnLoad(&gameObject());
}

void TextureFillService::OnDestroy() {
    drawMesh_ = {};
    if (instance_ == this) instance_ = nullptr;
}

void TextureFillService::DrawCircle(platform::Texture2D& target, platform::Color clearColor,
                                    platform::Color renderColor, platform::Rect projectionRect,
                                    platform::Vector3 worldPos, float radius) {
    fillColor = renderColor;
    drawMesh_ = {};
    // The quad is built around the origin and the matrix below moves it: radius 2 spans -2 to 2 on
    // both axes before the move to worldPos, whose z is dropped.
    TextureDrawService::AddRectToDrawMesh(drawMesh_, {-radius, -radius, 2 * radius, 2 * radius}, 0);
    // Clearing first removes the disc of the previous call, so only the new one remains.
    target.Fill(clearColor);
    platform::TextureRaster::DrawMesh(target, drawMesh_,
                                      platform::Matrix4x4::Translate({worldPos.x, worldPos.y, 0}),
                                      projectionRect, BookShaders::Disc(fillColor));
}

}  // namespace hw::minigames::coloring
