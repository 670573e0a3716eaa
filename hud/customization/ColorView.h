#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class Button;
class Image;
class RectTransform;
}  // namespace hw::platform

namespace hw::hud {

// A colour swatch button of the customisation pages (skin colours, a piece's colour options). The marked
// one shows its check mark and stands larger.
class ColorView : public platform::Component {
  public:
    static constexpr float kMarkSeconds = 0.15f;

    // Authored.
    platform::Vector2 baseSize{100, 100};
    platform::Vector2 activeSize{120, 130};
    platform::RectTransform* view = nullptr;  // the inner rect
    platform::Image* checkMark = nullptr;
    platform::RectTransform* Root = nullptr;  // the outer rect
    platform::Image* Image = nullptr;         // the swatch, coloured by the caller
    platform::Button* Button = nullptr;       // wired by the caller

    // Marks or unmarks the swatch: at once, or over kMarkSeconds.
    void SetActiveView(bool active, bool immediately);
    bool IsActiveView() const { return active_; }

  protected:
    void OnDestroy() override;

  private:
    bool active_ = false;
};

}  // namespace hw::hud
