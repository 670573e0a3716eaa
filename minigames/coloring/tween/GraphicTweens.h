#pragma once

#include <vector>

#include "minigames/coloring/tween/TweenBase.h"
#include "platform/engine/Math.h"

namespace hw::platform {
class CanvasGroup;
class GameObject;
class Graphic;
class LineRenderer;
class SpriteRenderer;
}  // namespace hw::platform

namespace hw::minigames::coloring {

// What shows of one object, each part possibly absent. Alpha is read from and written to the first
// part present (canvas group, UI graphic, sprite, line); colour to the first of graphic, sprite, line.
struct Graphics {
    platform::CanvasGroup* canvasGroup = nullptr;
    platform::Graphic* uiGraphics = nullptr;
    platform::SpriteRenderer* spriteRenderer = nullptr;
    platform::LineRenderer* lineRenderer = nullptr;

    static Graphics Of(platform::GameObject& obj);
    float GetAlpha() const;
    void SetAlpha(float alpha);
    platform::Color GetColor() const;
    void SetColor(platform::Color color, bool changeAlpha);
};

// The targets (the own object, or the custom objects in order), each followed with propagate by its
// descendants, depth first.
std::vector<Graphics> CollectGraphics(platform::GameObject& self,
                                      const std::vector<platform::GameObject*>& custom, bool propagate);

class AlphaTween final : public TweenBase {
  public:
    std::vector<platform::GameObject*> customObjects;
    bool propagate = false;
    float from = 0, to = 1;
    std::vector<Graphics> graphics;
    float Value() const { return value_; }

  protected:
    void OnReset() override;
    void OnInitialized() override;
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(float alpha);
    float value_ = 0;
};

class ColorTween final : public TweenBase {
  public:
    std::vector<platform::GameObject*> customObjects;
    bool propagate = false;
    bool changeAlpha = true;
    platform::Color from = platform::Color::White(), to = platform::Color::White();
    std::vector<Graphics> graphics;
    platform::Color Value() const { return value_; }

  protected:
    void OnReset() override;
    void OnInitialized() override;
    void AtProgress(float value, PlaybackDirection direction) override;

  private:
    void Apply(platform::Color color);
    platform::Color value_;
};

}  // namespace hw::minigames::coloring
