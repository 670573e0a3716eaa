#include "platform/render/Overlaps.h"

#include <algorithm>
#include <optional>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace hw::platform {

namespace {

constexpr float kLeastAlpha = 0.1f;

std::optional<Rect> Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.xMin(), b.xMin()), x1 = std::min(a.xMax(), b.xMax());
    const float y0 = std::max(a.yMin(), b.yMin()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

struct Item {
    const DrawOp* op;
    Rect box;  // what it paints, within its clip
    bool text;
};

// The fill of a slider is part of a bar, which a label (its percent) is meant to sit on.
bool IsBarFill(const GameObject& node) {
    for (const Transform* t = node.transform().parent(); t; t = t->parent()) {
        const Slider* slider = t->gameObject().GetComponent<Slider>();
        if (slider && slider->fillRect() &&
            (&slider->fillRect()->gameObject() == &node || node.transform().IsChildOf(*slider->fillRect())))
            return true;
    }
    return false;
}

// A picture whose node spans the whole of a node that holds the label (the label's own node, or one of its
// parents), beside it under one parent, is the layer the label is laid on: a bar's fill under its
// percent, a backplate, a column's panel under its buttons.
bool IsLayerUnder(const GameObject& picture, const GameObject& label) {
    const auto* p = dynamic_cast<const RectTransform*>(&picture.transform());
    if (!p || !p->parent()) return false;
    for (const Transform* t = &label.transform(); t; t = t->parent()) {
        if (t->parent() != picture.transform().parent()) continue;
        const auto* l = dynamic_cast<const RectTransform*>(t);
        if (!l) return false;
        const Rect a = p->ScreenRect(), b = l->ScreenRect();
        return a.xMin() <= b.xMin() && a.xMax() >= b.xMax() && a.yMin() <= b.yMin() && a.yMax() >= b.yMax();
    }
    return false;
}

bool Related(const GameObject* a, const GameObject* b) {
    return a == b || a->transform().IsChildOf(b->transform()) || b->transform().IsChildOf(a->transform());
}

}  // namespace

std::vector<Overlap> FindOverlaps(const DrawList& list, const std::function<Vector2(const DrawOp&)>& inkSize,
                                  float margin) {
    const std::vector<DrawOp>& ops = list.ops();
    auto shows = [&](const DrawOp& op) {
        return list.TextOf(op).find_first_not_of(" \t\n") != std::string_view::npos;
    };
    // The letters of a text, centred in its box.
    auto inkBox = [&](const DrawOp& op) {
        const Rect& box = op.rect;
        const Vector2 ink = inkSize(op);
        const float w = std::min(ink.x, box.width), h = std::min(ink.y, box.height);
        return Rect{box.x + (box.width - w) / 2, box.y + (box.height - h) / 2, w, h};
    };
    std::vector<Item> items;
    std::vector<Item> worldTexts, markers;
    for (const DrawOp& op : ops) {
        if (!op.source || op.color.a < kLeastAlpha) continue;
        if (op.sourceKind == DrawSource::WorldObject && op.kind == DrawKind::Text && shows(op))
            worldTexts.push_back({&op, inkBox(op), true});
        if (op.sourceKind == DrawSource::WorldObject && op.marker && op.kind != DrawKind::Text)
            markers.push_back({&op, DrawList::BoundsOf(op), false});
        if (op.sourceKind != DrawSource::UiNode) continue;
        Rect box = op.rect;
        const bool text = op.kind == DrawKind::Text;
        if (text) {
            if (!shows(op)) continue;
            box = inkBox(op);
        } else if (op.kind != DrawKind::Rect && op.kind != DrawKind::Picture) {
            continue;
        } else if (box.width > kIconSide || box.height > kIconSide || IsBarFill(*op.source)) {
            continue;
        }
        box = list.WithinClip(op, box);
        if (box.width <= 0 || box.height <= 0) continue;
        items.push_back({&op, box, text});
    }
    // A text that a later opaque panel of an unrelated node hides whole is not seen (a locked look laid
    // over a button's state).
    auto hidden = [&](const Item& item) {
        for (const DrawOp* later = item.op + 1; later < ops.data() + ops.size(); ++later) {
            if ((later->kind != DrawKind::Rect && later->kind != DrawKind::Picture) ||
                later->color.a < 0.9f || !later->source || Related(later->source, item.op->source))
                continue;
            const Rect& r = later->rect;
            if (r.xMin() <= item.box.xMin() && r.xMax() >= item.box.xMax() && r.yMin() <= item.box.yMin() &&
                r.yMax() >= item.box.yMax())
                return true;
        }
        return false;
    };
    std::erase_if(items, hidden);
    std::vector<Overlap> found;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i].text) continue;
        for (std::size_t j = 0; j < items.size(); ++j) {
            if (j == i || (items[j].text && j < i)) continue;  // each pair of texts once
            // A label may sit on its own node's picture or on one of a node above it (its button); a
            // picture of a node under the label's node is an icon beside the label, which it must not hide.
            const GameObject* text = items[i].op->source;
            const GameObject* other = items[j].op->source;
            if (items[j].text
                    ? Related(text, other)
                    : text->transform().IsChildOf(other->transform()) || IsLayerUnder(*other, *text))
                continue;
            std::optional<Rect> shared = Intersect(items[i].box, items[j].box);
            if (!shared || shared->width < margin || shared->height < margin) continue;
            found.push_back({items[i].op, items[j].op, *shared});
        }
    }
    // The world's own labels (the people's name tags) must not cover each other, nor a marker of the world
    // (the focus arrow).
    auto meet = [&](const Item& text, const Item& other) {
        if (text.op->source == other.op->source) return;
        std::optional<Rect> shared = Intersect(text.box, other.box);
        if (!shared || shared->width < margin || shared->height < margin) return;
        found.push_back({text.op, other.op, *shared});
    };
    for (std::size_t i = 0; i < worldTexts.size(); ++i) {
        for (std::size_t j = i + 1; j < worldTexts.size(); ++j) meet(worldTexts[i], worldTexts[j]);
        for (const Item& marker : markers) meet(worldTexts[i], marker);
    }
    return found;
}

}  // namespace hw::platform
