/*
 * Fades and recolours one or many objects together. On initialization each tween collects its
 * targets once through CollectGraphics and keeps them, so children added afterwards are not
 * affected. From then on TweenBase drives AtProgress, which blends between the ends and hands the
 * result to Apply, and Apply writes it to each collected entry. Graphics hides which kind of
 * component an object shows itself with.
 */
#include "minigames/coloring/tween/GraphicTweens.h"

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace hw::minigames::coloring {

using platform::Color;

namespace {

// Alpha is blended like the other channels, and t is not clamped here; ColorTween passes a value
// that Blend has already clamped.
Color LerpColor(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

void AddWithChildren(platform::GameObject& obj, bool propagate, std::vector<Graphics>& out) {
    // An entry is added even if the object has none of the four parts; reading it gives alpha 0
    // and a clear colour, and writing to it does nothing.
    out.push_back(Graphics::Of(obj));
    if (!propagate) return;
    // Depth first: each child, then its own descendants, before the next child.
    std::function<void(platform::GameObject&)> visit = [&](platform::GameObject& parent) {
        platform::Transform& t = parent.transform();
        for (int i = 0; i < t.childCount(); ++i) {
            platform::GameObject& child = t.GetChild(i)->gameObject();
            out.push_back(Graphics::Of(child));
            visit(child);
        }
    };
    // visit adds only what lies below the object it is given, so the root entered above is not
    // added twice.
    visit(obj);
}

}  // namespace

Graphics Graphics::Of(platform::GameObject& obj) {
    // The order must follow the field order of Graphics, as this is aggregate initialization. The
    // pointers are plain ones and do not keep the components alive.
    return {obj.GetComponent<platform::CanvasGroup>(), obj.GetComponent<platform::Graphic>(),
            obj.GetComponent<platform::SpriteRenderer>(), obj.GetComponent<platform::LineRenderer>()};
}

float Graphics::GetAlpha() const {
    if (canvasGroup) return canvasGroup->alpha();
    if (uiGraphics) return uiGraphics->color().a;
    if (spriteRenderer) return spriteRenderer->color().a;
    if (lineRenderer) return lineRenderer->startColor().a;
    return 0;
}

void Graphics::SetAlpha(float alpha) {
    // Just one part is written: with a canvas group present, the object's own graphic, sprite or
    // line keeps its alpha.
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    } else if (uiGraphics) {
        uiGraphics->SetColor(uiGraphics->color().WithAlpha(alpha));
    } else if (spriteRenderer) {
        spriteRenderer->SetColor(spriteRenderer->color().WithAlpha(alpha));
    } else if (lineRenderer) {
        Color c = lineRenderer->startColor().WithAlpha(alpha);
        lineRenderer->SetStartColor(c);
        lineRenderer->SetEndColor(c);
    }
}

Color Graphics::GetColor() const {
    // The canvas group is passed over because it offers an alpha but no colour, so alpha and
    // colour may come from different parts of the same object.
    if (uiGraphics) return uiGraphics->color();
    if (spriteRenderer) return spriteRenderer->color();
    if (lineRenderer) return lineRenderer->startColor();
    return Color::Clear();
}

void Graphics::SetColor(Color color, bool changeAlpha) {
    // With changeAlpha off, the part's present alpha survives: writing (1, 0, 0, 1) over a sprite
    // at alpha 0.4 gives (1, 0, 0, 0.4).
    auto keep = [&](Color own) { return changeAlpha ? color : color.WithAlpha(own.a); };
    if (uiGraphics) {
        uiGraphics->SetColor(keep(uiGraphics->color()));
    } else if (spriteRenderer) {
        spriteRenderer->SetColor(keep(spriteRenderer->color()));
    } else if (lineRenderer) {
        // Each end is passed through keep separately, so a line that fades along its length still
        // does so when changeAlpha is off.
        lineRenderer->SetStartColor(keep(lineRenderer->startColor()));
        lineRenderer->SetEndColor(keep(lineRenderer->endColor()));
    }
}

std::vector<Graphics> CollectGraphics(platform::GameObject& self,
                                      const std::vector<platform::GameObject*>& custom, bool propagate) {
    std::vector<Graphics> out;
    // Custom objects replace the own object instead of adding to it. Null entries are skipped, so
    // a list of nulls yields no targets at all.
    if (custom.empty()) {
        AddWithChildren(self, propagate, out);
    } else {
        for (platform::GameObject* obj : custom)
            if (obj) AddWithChildren(*obj, propagate, out);
    }
    return out;
}

// --- alpha ----------------------------------------------------------------------------------------------

void AlphaTween::OnInitialized() {
    graphics = CollectGraphics(gameObject(), customObjects, propagate);
    // The first target stands for all of them. This only reads, so the objects keep their look
    // until the tween plays or is reset.
    value_ = graphics.empty() ? 0 : graphics.front().GetAlpha();
}

void AlphaTween::Apply(float alpha) {
    // Stored even when there are no targets, so Value() still follows the tween.
    value_ = alpha;
    for (Graphics& g : graphics) g.SetAlpha(alpha);
}

void AlphaTween::OnReset() {
    Apply(from);
}

void AlphaTween::AtProgress(float value, PlaybackDirection direction) {
    // With a linear curve from 0 to 1, a value of 0.25 gives 0.25 forward and 1 + (0 - 1) * 0.25 =
    // 0.75 backward.
    Apply(Mix(from, to, Blend(value), direction));
}

// --- colour ---------------------------------------------------------------------------------------------

void ColorTween::OnInitialized() {
    graphics = CollectGraphics(gameObject(), customObjects, propagate);
    value_ = graphics.empty() ? Color::Clear() : graphics.front().GetColor();
}

void ColorTween::Apply(Color color) {
    value_ = color;
    for (Graphics& g : graphics) g.SetColor(color, changeAlpha);
}

void ColorTween::OnReset() {
    Apply(from);
}

void ColorTween::AtProgress(float value, PlaybackDirection direction) {
    // Blend also ends the play once value reaches 1, so it has to be called on each step.
    float t = Blend(value);
    // Swapping the ends does for colours what Mix does for the other tweens.
    Apply(direction == PlaybackDirection::FORWARD ? LerpColor(from, to, t) : LerpColor(to, from, t));
}

}  // namespace hw::minigames::coloring
