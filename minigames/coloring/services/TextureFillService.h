#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Matrix4x4.h"
#include "platform/engine/Mesh.h"

namespace hw::platform {
class Texture2D;
}

namespace hw::minigames::coloring {

// Draws the growing disc of a region's fill animation. One for the process, kept across scene loads,
// made on first use.
class TextureFillService final : public platform::Component {
  public:
    static TextureFillService& Instance();

    // The time over which a region's fill disc grows to cover it.
    float FillAnimationDuration() const { return fillAnimationDuration_; }
    void SetFillAnimationDuration(float seconds) { fillAnimationDuration_ = seconds; }

    // Clears the target to clearColor and draws one disc of `radius` world units around worldPos in
    // renderColor; the target covers projectionRect of the world.
    void DrawCircle(platform::Texture2D& target, platform::Color clearColor, platform::Color renderColor,
                    platform::Rect projectionRect, platform::Vector3 worldPos, float radius);

    platform::Color fillColor;  // the fill material's "_Color"
    platform::Matrix4x4 viewMatrix = platform::Matrix4x4::Translate({0, 0, -1});

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline TextureFillService* instance_ = nullptr;
    float fillAnimationDuration_ = 0.4f;
    platform::Mesh drawMesh_;
};

}  // namespace hw::minigames::coloring
