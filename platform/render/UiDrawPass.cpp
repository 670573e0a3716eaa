/*
 * Turns the live UI tree into items of a DrawList. Build takes the root canvases in draw order,
 * and Visit walks each tree depth-first, handing down the alpha gathered so far and holding a clip
 * around a masked subtree. An object's own items go out before those of its children, so they end
 * up beneath them. Colours, glyphs and control styling come from Looks. DrawText also reads back
 * the colour already under a label, so the order of emission decides how text looks as well as how
 * items stack.
 */
#include "platform/render/UiDrawPass.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/render/Colors.h"
#include "platform/render/DrawList.h"
#include "platform/render/Looks.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PopupMarker.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace hw::platform {
namespace {

// Null counts as not live, so LiveComponent can pass on the result of a cast unchecked.
bool Live(const Component* c) {
    return c && c->isActiveAndEnabled() && !c->IsDestroyed();
}

// The first live match in component order: a disabled T is passed over in favour of a later
// enabled one. Null when there is none.
template <class T>
T* LiveComponent(const GameObject& obj) {
    for (int i = 0; i < obj.componentCount(); ++i) {
        auto* c = ComponentType::Cast<T>(obj.GetComponentAt(i));
        if (Live(c)) return c;
    }
    return nullptr;
}

bool HasLiveGraphic(const GameObject& obj) {
    return LiveComponent<Graphic>(obj) != nullptr;
}

// The control a picture belongs to: the control on its own object, or the parent's control that shows
// its state with this picture (a button whose background is a child). Sliders show values, not presses.
const Selectable* ControlOf(const Image& image) {
    const GameObject& obj = image.gameObject();
    const Selectable* control = LiveComponent<Selectable>(obj);
    if (!control) {
        Transform* parent = obj.transform().parent();
        const Selectable* up = parent ? LiveComponent<Selectable>(parent->gameObject()) : nullptr;
        // The parent's control counts only when this very image is its target graphic. Without
        // that test an icon inside a button would get the button's outline and fading a second
        // time.
        if (up && up->targetGraphic() == &image) control = up;
    }
    // Sliders are dropped last, after the choice is made, so an image on a slider's own object
    // does not fall back to a control on the parent.
    return control && ComponentType::Is<Slider>(*control) ? nullptr : control;
}

// Moves each side outward by the amount: {10, 20, 100, 50} grown by 4 is {6, 16, 108, 58}.
Rect Grow(Rect r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// Pixels per canvas unit of the rect (the canvas scale and any scale on the way down).
float PixelScale(const RectTransform& rect, const Rect& screen) {
    float height = rect.rect().height;
    // A rect 50 units high that covers 100 pixels gives 2, so a font size of 24 becomes 48 pixels.
    // A rect with almost no height cannot be divided by and uses its transform's scale instead.
    if (std::fabs(height) > 1e-4f) return screen.height / std::fabs(height);
    return std::fabs(rect.lossyScale().y);
}

}  // namespace

void UiDrawPass::Build(DrawList& out) {
    Canvas::RootCanvasesInDrawOrder(canvases_);
    for (Canvas* canvas : canvases_) Visit(canvas->gameObject(), 1.0f, out);
    // The vector is a member so that its capacity is reused by the next Build; it is emptied so
    // that no canvas pointers are held between passes.
    canvases_.clear();
}

void UiDrawPass::Visit(GameObject& obj, float alpha, DrawList& out) {
    // Returning here drops the whole subtree, not just this object.
    if (!obj.activeInHierarchy() || obj.IsDestroyed()) return;
    alpha = CanvasGroup::Apply(obj, {alpha, true, true}).alpha;
    // Both early returns come before PushClip, so a skipped subtree never leaves a clip open.
    if (alpha <= 0) return;
    auto* rect = ComponentType::Cast<RectTransform>(&obj.transform());
    bool masked = rect && LiveComponent<RectMask2D>(obj);
    // Pushed before the object's own graphics, so the mask cuts those as well as the children. The
    // same flag decides the PopClip at the end; the two must stay paired.
    if (masked) out.PushClip(rect->ScreenRect());
    if (rect) {
        for (int i = 0; i < obj.componentCount(); ++i) {
            Component* c = obj.GetComponentAt(i);
            if (!Live(c)) continue;
            if (auto* image = ComponentType::Cast<Image>(c)) {
                DrawImage(*image, *rect, alpha, out);
            } else if (auto* raw = ComponentType::Cast<RawImage>(c)) {
                // A raw image with pixels in memory is drawn from them and leaves the loop body
                // here, even when its tint is fully transparent, so it never gets the placeholder
                // colour and glyph below.
                if (const auto& picture = raw->picture()) {
                    Color tint = raw->color();
                    if (tint.a * alpha > 0)
                        out.AddPicture(rect->ScreenRect(), *picture, tint.WithAlpha(tint.a * alpha),
                                       DrawSource::UiNode, &obj);
                    continue;
                }
                Color color = Colors::Multiply(raw->color(), looks_->SpriteColor(raw->texture()));
                DrawColoredRect(obj, *rect, color.WithAlpha(color.a * alpha), out);
                DrawGlyph(obj, raw->texture(), *rect, color.WithAlpha(color.a * alpha), out);
            } else if (auto* text = ComponentType::Cast<Text>(c)) {
                DrawText(*text, *rect, alpha, out);
            }
        }
        // A slider with no fill rect has no object to show its value, so a bar is drawn from the
        // left edge: at a value of 0.25 a slider 200 pixels wide gets 50. It comes after the
        // component loop and so lies over the slider's own background.
        if (auto* slider = LiveComponent<Slider>(obj); slider && !slider->fillRect()) {
            Rect r = rect->ScreenRect();
            r.width *= std::clamp(slider->normalizedValue(), 0.0f, 1.0f);
            Color fill = looks_->controls().sliderFill;
            if (r.width > 0) out.AddRect(r, fill.WithAlpha(fill.a * alpha), DrawSource::UiNode, &obj);
        }
        // Panels belong to the children but are added before the children are visited, which puts
        // them behind the children's content.
        if (LiveComponent<PopupMarker>(obj)) DrawPanels(obj, alpha, out);
    }
    Transform& t = obj.transform();
    // Children are visited even when this object has no RectTransform; such an object draws
    // nothing but still passes its alpha down.
    for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i)->gameObject(), alpha, out);
    if (masked) out.PopClip();
}

void UiDrawPass::DrawImage(const Image& image, const RectTransform& rect, float alpha, DrawList& out) {
    Color color = Colors::Multiply(image.color(), looks_->SpriteColor(image.sprite()));
    color.a *= alpha;
    const Selectable* control = ControlOf(image);
    // Lowered before anything is drawn, so the fill, the outline and the glyph all fade together:
    // alpha 0.8 with a disabledAlpha of 0.5 draws at 0.4.
    if (control && !control->IsInteractable()) color.a *= looks_->controls().disabledAlpha;
    if (color.a <= 0) return;
    // A partly filled image becomes a bar from the left edge: 0.3 of 200 pixels is 60. The outline
    // and the glyph below still use the full rect. Only a full image goes through DrawColoredRect,
    // which can draw it turned.
    if (image.fillAmount() < 1.0f) {
        Rect r = rect.ScreenRect();
        r.width *= image.fillAmount();
        if (r.width > 0) out.AddRect(r, color, DrawSource::UiNode, &image.gameObject());
    } else {
        DrawColoredRect(image.gameObject(), rect, color, out);
    }
    if (control) {
        Color outline = looks_->controls().outline;
        DrawOutline(image.gameObject(), rect.ScreenRect(), outline.WithAlpha(outline.a * color.a), out);
    }
    DrawGlyph(image.gameObject(), image.sprite(), rect, color, out);
}

void UiDrawPass::DrawGlyph(const GameObject& obj, std::string_view key, const RectTransform& rect,
                           Color color, DrawList& out) {
    std::string_view glyph = looks_->Glyph(key);
    if (glyph.empty()) return;
    const Rect r = rect.ScreenRect();
    // The contrast is judged against the picture's colour, then the sign takes the picture's alpha
    // so that both fade alike.
    const Color sign = ReadableOn(color).WithAlpha(color.a);
    // A glyph starting with '@' names a drawn icon. Anything else is text, sized by the shorter
    // side so that it fits a wide or a tall picture: 100 by 40 gives a font size of 24.
    if (glyph.front() != '@') {
        out.AddText(r, glyph, std::min(r.width, r.height) * 0.6f, sign, DrawSource::UiNode, &obj);
        return;
    }
    // A drawn icon, in a square a little inside the picture.
    const std::vector<Looks::IconShape>* icon = looks_->Icon(glyph.substr(1));
    if (!icon) return;
    const float side = std::min(r.width, r.height) * 0.7f;
    // Centres the square: in a 100 by 40 picture at the origin the side is 28 and the square
    // starts at (36, 6).
    const Vector2 origin{r.x + (r.width - side) / 2, r.y + (r.height - side) / 2};
    std::array<Vector2, DrawOp::kMaxPoints> points{};
    for (const Looks::IconShape& shape : *icon) {
        // The points go through a fixed array, so a shape is cut to what one quad item can hold.
        const std::size_t n = std::min(shape.size(), points.size());
        // Shape coordinates run from 0 to 10 across the square, so (5, 5) lands in its centre
        // whatever the size.
        for (std::size_t i = 0; i < n; ++i) points[i] = origin + shape[i] * (side / 10);
        out.AddQuad(std::span<const Vector2>(points.data(), n), sign, DrawSource::UiNode, &obj);
    }
}

Color UiDrawPass::ReadableOn(Color under) const {
    const TextLook& look = looks_->text();
    // Compared as if opaque; a faded background is judged by its colour alone. On equal contrast
    // the dark colour wins.
    Color base = under.WithAlpha(1.0f);
    return Colors::ContrastRatio(look.dark, base) >= Colors::ContrastRatio(look.light, base) ? look.dark
                                                                                             : look.light;
}

void UiDrawPass::DrawColoredRect(const GameObject& obj, const RectTransform& rect, Color color,
                                 DrawList& out) {
    if (color.a <= 0) return;
    auto c = rect.GetWorldCorners();
    // Upright rects are the common case; a turned one (a clock hand) is drawn as its four corners.
    bool upright = std::fabs(c[0].x - c[1].x) < 0.01f && std::fabs(c[0].y - c[3].y) < 0.01f;
    // Upright means corners 0 and 1 share an x and corners 0 and 3 share a y, within a hundredth.
    // A quarter turn swaps those edges, so it is drawn from its corners too.
    if (upright) {
        out.AddRect(rect.ScreenRect(), color, DrawSource::UiNode, &obj);
        return;
    }
    Vector2 points[4] = {{c[0].x, c[0].y}, {c[1].x, c[1].y}, {c[2].x, c[2].y}, {c[3].x, c[3].y}};
    out.AddQuad(points, color, DrawSource::UiNode, &obj);
}

void UiDrawPass::DrawText(const Text& text, const RectTransform& rect, float alpha, DrawList& out) {
    Color color = text.color();
    color.a *= alpha;
    if (color.a <= 0) return;
    std::string& buffer = out.TextBuffer();
    // The label is written straight into the list's shared buffer, with no string of its own; this
    // marks where it starts. Nothing else may append to the buffer before AddTextFromBuffer takes
    // the text from here on.
    std::size_t begin = buffer.size();
    text.AppendVisibleText(buffer);
    // A label with no visible text adds no item.
    if (buffer.size() == begin) return;
    Rect screen = rect.ScreenRect();
    // A label that would vanish into what lies under it takes the dark or the light colour instead.
    Color under = out.ColorAt(screen.center());
    // Measured without the label's alpha, and only at the centre of its rect. The replacement
    // colour keeps the alpha, so a fading label goes on fading.
    if (Colors::ContrastRatio(color.WithAlpha(1.0f), under) < looks_->text().minContrast)
        color = ReadableOn(under).WithAlpha(color.a);
    out.AddTextFromBuffer(begin, screen, text.fontSize() * PixelScale(rect, screen), color,
                          DrawSource::UiNode, &text.gameObject());
}

// Runs while the popup itself is visited. A child gets a panel only when it is active, has a rect,
// shows no graphic of its own and is named in the look table.
void UiDrawPass::DrawPanels(const GameObject& popup, float alpha, DrawList& out) {
    const PopupPanelLook& look = looks_->popupPanel();
    Transform& t = popup.transform();
    for (int i = 0; i < t.childCount(); ++i) {
        GameObject& child = t.GetChild(i)->gameObject();
        auto* rect = ComponentType::Cast<RectTransform>(&child.transform());
        if (!rect || !child.activeInHierarchy() || HasLiveGraphic(child)) continue;
        if (std::find(look.children.begin(), look.children.end(), child.name()) == look.children.end())
            continue;
        // Visit has not reached this child yet, so alpha lacks the child's own group. Leaving it
        // out would keep a panel solid while its view fades.
        float groupAlpha = alpha * CanvasGroup::Apply(child, {1.0f, true, true}).alpha;
        if (groupAlpha <= 0) continue;
        Rect screen = rect->ScreenRect();
        // Padding is given in canvas units: 10 at a scale of 2 grows the panel by 20 pixels on
        // each side.
        Rect panel = Grow(screen, look.padding * PixelScale(*rect, screen));
        out.AddRect(panel, look.color.WithAlpha(look.color.a * groupAlpha), DrawSource::UiNode, &child);
        DrawOutline(child, panel, look.border.WithAlpha(look.border.a * groupAlpha), out);
    }
}

void UiDrawPass::DrawOutline(const GameObject& obj, Rect r, Color color, DrawList& out) {
    if (color.a <= 0) return;
    // Not multiplied by PixelScale, so outlines are equally thick at every canvas scale.
    constexpr float kWidth = 4.0f;
    Vector2 a{r.xMin(), r.yMin()}, b{r.xMax(), r.yMin()}, c{r.xMax(), r.yMax()}, d{r.xMin(), r.yMax()};
    out.AddLine(a, b, kWidth, color, DrawSource::UiNode, &obj);
    out.AddLine(b, c, kWidth, color, DrawSource::UiNode, &obj);
    out.AddLine(c, d, kWidth, color, DrawSource::UiNode, &obj);
    out.AddLine(d, a, kWidth, color, DrawSource::UiNode, &obj);
}

}  // namespace hw::platform
