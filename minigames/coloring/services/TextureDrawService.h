#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Mesh.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// Stamps brush squares into a region's mask (free drawing). One for the process, kept across scene
// loads, made on first use.
class TextureDrawService final : public platform::Component {
  public:
    static TextureDrawService& Instance();

    float BrushSize() const { return brushSize_; }
    void SetBrushSize(float size) { brushSize_ = size; }

    // One square per screen point, in world units: side brush size x scale, centred on the world point
    // the main camera sees there.
    std::vector<platform::Rect> BrushRectAtPositions(const std::vector<platform::Vector2>& screenPositions,
                                                     float scale) const;
    // The rectangles, each turned by a random angle about its centre, stamped in renderColor into the
    // texture, which covers projectionRect of the world. Adds to what is there.
    void DrawBrush(platform::Texture2D& texture, platform::Color renderColor,
                   const std::vector<platform::Rect>& brushRects, platform::Rect projectionRect);
    // Appends a quad (optionally turned by `rotation` degrees about its centre) to the draw mesh.
    static void AddRectToDrawMesh(platform::Mesh& mesh, platform::Rect rect, float rotation);

    platform::Color brushColor;  // the brush material's "_Color"
    platform::Matrix4x4 viewMatrix = platform::Matrix4x4::Translate({0, 0, -1});
    platform::Matrix4x4 brushMeshMatrix;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline TextureDrawService* instance_ = nullptr;
    float brushSize_ = 0.3f;
    platform::Mesh drawMesh_;
};

}  // namespace hw::minigames::coloring
