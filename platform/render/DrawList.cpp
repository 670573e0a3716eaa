/*
 * Records a frame as a flat list of draw items and answers questions about what would be seen at a
 * point or of an object. Order in the list is paint order, so a later item lies over an earlier
 * one. Clear starts a frame, the Add methods append through Push, and PushClip and PopClip record
 * clip changes as items of their own. Each item keeps the index of the clip item it was added
 * under, which lets queries test it without replaying the list. Items hold plain pointers to their
 * source objects and pictures, which must still exist when a query reads them.
 */
#include "platform/render/DrawList.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/render/Colors.h"
#include "platform/ui/UiPath.h"

namespace hw::platform {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// All four edges count as inside.
bool Inside(const Rect& r, Vector2 p) {
    return p.x >= r.xMin() && p.x <= r.xMax() && p.y >= r.yMin() && p.y <= r.yMax();
}

// The sign tells on which side of the line from a to b the point p lies, and zero means on the
// line. For a = (0,0), b = (1,0), p = (0,1) it is 1.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// Walks the items with the clip each one is drawn under.
template <class F>
void ForEachClipped(const std::vector<DrawOp>& ops, std::size_t end, F&& visit) {
    // One rectangle is enough even for nested clips, because each clip item already carries the
    // intersection with its parents. Null means no clipping. The visitor returns false to stop the
    // walk early.
    const Rect* clip = nullptr;
    for (std::size_t i = 0; i < ops.size() && i < end; ++i) {
        const DrawOp& op = ops[i];
        if (op.kind == DrawKind::Clip) {
            clip = op.clipOn ? &op.rect : nullptr;
            continue;
        }
        if (!visit(i, op, clip)) return;
    }
}

// The picture's pixel under the point (the picture stretched over its rect, bottom row first), tinted.
Color PictureColorAt(const DrawOp& op, Vector2 point) {
    const Texture2D& picture = *op.picture;
    // An empty rectangle has no pixel to look up, and this also avoids dividing by zero below.
    if (op.rect.width <= 0 || op.rect.height <= 0) return Color::Clear();
    int x = static_cast<int>((point.x - op.rect.x) / op.rect.width * static_cast<float>(picture.width()));
    int y = static_cast<int>((point.y - op.rect.y) / op.rect.height * static_cast<float>(picture.height()));
    return Colors::Multiply(picture.GetPixel(x, y), op.color);
}

}  // namespace

void DrawList::Clear(Vector2 screenSize, Color background) {
    screenSize_ = screenSize;
    background_ = background;
    ops_.clear();
    text_.clear();
    clips_.clear();
    // No clip is open at the start of a frame; left alone, the index would refer to an item of the
    // old list.
    clip_ = -1;
}

// For quads and lines the box spans the points alone. A line's width is not added, so a horizontal
// line has height 0.
Rect DrawList::BoundsOf(const DrawOp& op) {
    if (op.kind != DrawKind::Quad && op.kind != DrawKind::Line) return op.rect;
    float x0 = op.points[0].x, x1 = x0, y0 = op.points[0].y, y1 = y0;
    for (int i = 1; i < op.pointCount; ++i) {
        x0 = std::min(x0, op.points[i].x);
        x1 = std::max(x1, op.points[i].x);
        y0 = std::min(y0, op.points[i].y);
        y1 = std::max(y1, op.points[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// An item without a clip keeps its box whole. The clip's rectangle is already cut to its parents,
// so one intersection is enough.
Rect DrawList::WithinClip(const DrawOp& op, Rect box) const {
    if (op.clip < 0 || static_cast<std::size_t>(op.clip) >= ops_.size()) return box;
    return Intersect(box, ops_[static_cast<std::size_t>(op.clip)].rect);
}

// Flags the items from first to the end of the list; a first past the end flags nothing.
void DrawList::MarkFrom(std::size_t first) {
    for (std::size_t i = first; i < ops_.size(); ++i) ops_[i].marker = true;
}

// The returned reference is good only until the next item is added, since the list may then move
// its storage. Callers fill in the fields of their kind right away.
DrawOp& DrawList::Push(DrawKind kind, Color color, DrawSource sourceKind, const GameObject* source) {
    DrawOp& op = ops_.emplace_back();
    op.kind = kind;
    op.color = color;
    op.sourceKind = sourceKind;
    op.source = source;
    op.clip = clip_;
    return op;
}

void DrawList::AddRect(Rect rect, Color color, DrawSource kind, const GameObject* source) {
    Push(DrawKind::Rect, color, kind, source).rect = rect;
}

void DrawList::AddQuad(std::span<const Vector2> points, Color color, DrawSource kind,
                       const GameObject* source) {
    // Fewer than three points enclose no area, so nothing is recorded. Points beyond kMaxPoints
    // are left out.
    if (points.size() < 3) return;
    DrawOp& op = Push(DrawKind::Quad, color, kind, source);
    op.pointCount = static_cast<int>(std::min<std::size_t>(points.size(), DrawOp::kMaxPoints));
    std::copy_n(points.begin(), op.pointCount, op.points.begin());
}

void DrawList::AddLine(Vector2 from, Vector2 to, float width, Color color, DrawSource kind,
                       const GameObject* source) {
    DrawOp& op = Push(DrawKind::Line, color, kind, source);
    op.points[0] = from;
    op.points[1] = to;
    op.pointCount = 2;
    op.size = width;
}

void DrawList::AddPicture(Rect rect, const Texture2D& picture, Color tint, DrawSource kind,
                          const GameObject* source) {
    DrawOp& op = Push(DrawKind::Picture, tint, kind, source);
    op.rect = rect;
    // Keeps the address, not a copy: ColorAt reads pixels from this picture later.
    op.picture = &picture;
}

void DrawList::AddText(Rect rect, std::string_view text, float fontSize, Color color, DrawSource kind,
                       const GameObject* source) {
    std::size_t begin = text_.size();
    text_.append(text);
    AddTextFromBuffer(begin, rect, fontSize, color, kind, source);
}

// The text must already be at the end of the buffer, as the item takes everything from begin
// onwards. Offsets are stored instead of pointers because the buffer can move when it grows. If
// begin is 10 and the buffer holds 15 characters, the length is 5.
void DrawList::AddTextFromBuffer(std::size_t begin, Rect rect, float fontSize, Color color, DrawSource kind,
                                 const GameObject* source) {
    DrawOp& op = Push(DrawKind::Text, color, kind, source);
    op.rect = rect;
    op.size = fontSize;
    op.textBegin = static_cast<std::uint32_t>(begin);
    op.textLength = static_cast<std::uint32_t>(text_.size() - begin);
}

// Stores the new clip already intersected with the one around it, so an inner clip can shrink the
// visible area but not widen it. The index is taken after Push, when the clip item is last in the
// list.
void DrawList::PushClip(Rect rect) {
    Rect clip = clips_.empty() ? rect : Intersect(clips_.back(), rect);
    clips_.push_back(clip);
    DrawOp& op = Push(DrawKind::Clip, Color::Clear(), DrawSource::None, nullptr);
    op.rect = clip;
    op.clipOn = true;
    clip_ = static_cast<std::int32_t>(ops_.size() - 1);
}

// Records a fresh clip item with the outer rectangle, or one that turns clipping off, so a reader
// walking forward sees the change. Later items refer to this new item rather than to the outer
// clip's first one. A pop without a matching push does nothing.
void DrawList::PopClip() {
    if (clips_.empty()) return;
    clips_.pop_back();
    DrawOp& op = Push(DrawKind::Clip, Color::Clear(), DrawSource::None, nullptr);
    op.clipOn = !clips_.empty();
    if (op.clipOn) op.rect = clips_.back();
    clip_ = op.clipOn ? static_cast<std::int32_t>(ops_.size() - 1) : -1;
}

// Tests shape alone; clip and alpha are left to the callers. Lines and clip items cover no point.
bool DrawList::Covers(const DrawOp& op, Vector2 point) {
    switch (op.kind) {
        case DrawKind::Rect:
        case DrawKind::Text:
        case DrawKind::Picture:
            return Inside(op.rect, point);
        case DrawKind::Quad: {
            // Inside a convex polygon of either winding: on one side of every edge.
            bool left = false, right = false;
            for (int i = 0; i < op.pointCount; ++i) {
                float c = Cross(op.points[i], op.points[(i + 1) % op.pointCount], point);
                left = left || c > 0;
                right = right || c < 0;
            }
            // A point on an edge gives a zero cross product, which sets neither flag, so the
            // border counts as inside.
            return !(left && right);
        }
        case DrawKind::Line:
        case DrawKind::Clip:
            return false;
    }
    return false;
}

// Considers only items before end, so passing an item's own index gives the colour beneath it.
// Text and lines are left out of the blend.
Color DrawList::ColorAt(Vector2 point, std::size_t end) const {
    end = std::min(end, ops_.size());
    auto paints = [&](const DrawOp& op) {
        return (op.kind == DrawKind::Rect || op.kind == DrawKind::Quad || op.kind == DrawKind::Picture) &&
               (op.clip < 0 || Inside(ops_[static_cast<std::size_t>(op.clip)].rect, point)) &&
               Covers(op, point);
    };
    // A picture's colour is its pixel under the point.
    auto colorOf = [&](const DrawOp& op) {
        return op.kind == DrawKind::Picture ? PictureColorAt(op, point) : op.color;
    };
    // An opaque item hides everything under it, exactly (blending it gives its own colour): the blend
    // starts at the topmost one that paints the point, so a label asks only about what lies near it.
    std::size_t from = 0;
    // Counts down with an unsigned index: the test happens before the decrement, so the loop ends
    // properly at 0 and an empty range is never read. If nothing opaque is found, blending starts
    // at item 0.
    for (std::size_t i = end; i-- > 0;) {
        if (paints(ops_[i]) && colorOf(ops_[i]).a >= 1) {
            from = i;
            break;
        }
    }
    // The background is made opaque so that the bottom of the stack is a full colour.
    Color shown = background_.WithAlpha(1.0f);
    for (std::size_t i = from; i < end; ++i)
        if (paints(ops_[i])) shown = Colors::Over(colorOf(ops_[i]), shown);
    return shown;
}

// Works in two passes: the first joins the clipped boxes of the object's visible items and takes
// the middle, the second looks for what lies over that middle. Items of its children enlarge the
// box only when childrenInBox is set, but in the second pass they count as the object's own either
// way.
DrawList::Visibility DrawList::Find(const GameObject& obj, bool childrenInBox, float coverAlpha) const {
    auto own = [&](const DrawOp& op) {
        return op.source && op.source->transform().IsChildOf(obj.transform());
    };
    auto inBox = [&](const DrawOp& op) { return op.source == &obj || (childrenInBox && own(op)); };
    Visibility v;
    std::size_t first = ops_.size();
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    ForEachClipped(ops_, ops_.size(), [&](std::size_t i, const DrawOp& op, const Rect* clip) {
        if (!inBox(op) || op.color.a <= 0) return true;
        Rect box = BoundsOf(op);
        if (clip) box = Intersect(box, *clip);
        // Skipped only when both sides are zero, because a straight horizontal or vertical line
        // has one side of zero and is still drawn.
        if (box.width <= 0 && box.height <= 0) return true;
        if (!v.drawn) {
            // Remembers the object's lowest item, since anything painted before it lies underneath
            // and cannot cover it.
            first = i;
            x0 = box.xMin(), y0 = box.yMin(), x1 = box.xMax(), y1 = box.yMax();
        } else {
            x0 = std::min(x0, box.xMin()), y0 = std::min(y0, box.yMin());
            x1 = std::max(x1, box.xMax()), y1 = std::max(y1, box.yMax());
        }
        v.drawn = true;
        return true;
    });
    if (!v.drawn) return v;
    // As for a tap: what counts is the middle of what is drawn, not a sliver at an edge.
    v.center = Rect{x0, y0, x1 - x0, y1 - y0}.center();
    v.onScreen = Inside({0, 0, screenSize_.x, screenSize_.y}, v.center);
    if (!v.onScreen) return v;
    // Walks upward and lets the last matching item decide. If the object draws item 3, a popup
    // item 7 and the object's child item 9, all over the middle, 7 sets the cover and 9 clears it;
    // without item 9 the popup remains. Text never counts as a cover, nor does an item fainter
    // than coverAlpha.
    ForEachClipped(ops_, ops_.size(), [&](std::size_t i, const DrawOp& op, const Rect* clip) {
        if (i < first || (clip && !Inside(*clip, v.center)) || !Covers(op, v.center)) return true;
        if (own(op) && op.color.a > 0)
            v.cover = nullptr;
        else if (op.kind != DrawKind::Text && op.color.a >= coverAlpha)
            v.cover = &op;
        return true;
    });
    return v;
}

// Looks at the corners of each item the object itself draws and returns at the first one that is
// off screen or painted over. The returned point is the inset one, and the item is null when the
// screen edge is the cause. Find asks only about the middle; this also notices a covered edge.
DrawList::Cut DrawList::FindCut(const GameObject& obj, float coverAlpha) const {
    // How far inside its item a corner is looked at, in pixels: the item's own edge is shared with its
    // neighbours.
    constexpr float kInset = 2;
    const Rect screen{0, 0, screenSize_.x, screenSize_.y};
    auto clipLets = [&](const DrawOp& op, Vector2 p) {
        return op.clip < 0 || Inside(ops_[static_cast<std::size_t>(op.clip)].rect, p);
    };
    Cut c;
    for (std::size_t i = 0; i < ops_.size(); ++i) {
        const DrawOp& op = ops_[i];
        if (op.source != &obj || op.color.a <= 0) continue;
        std::array<Vector2, DrawOp::kMaxPoints> corners{};
        int count = 0;
        if (op.kind == DrawKind::Quad) {
            for (; count < op.pointCount; ++count)
                corners[static_cast<std::size_t>(count)] = op.points[count];
        } else if (op.kind == DrawKind::Rect || op.kind == DrawKind::Picture) {
            const Rect& r = op.rect;
            corners = {Vector2{r.xMin(), r.yMin()},
                       {r.xMax(), r.yMin()},
                       {r.xMax(), r.yMax()},
                       {r.xMin(), r.yMax()}};
            count = 4;
        }
        // Text and lines leave count at 0 and are not examined.
        if (count == 0) continue;
        c.drawn = true;
        Vector2 middle{0, 0};
        for (int k = 0; k < count; ++k)
            middle += corners[static_cast<std::size_t>(k)] * (1.0f / static_cast<float>(count));
        for (int k = 0; k < count; ++k) {
            const Vector2 corner = corners[static_cast<std::size_t>(k)];
            const Vector2 in = middle - corner;
            const float length = in.Magnitude();
            // Moves the corner kInset pixels towards the middle: corner (0,0) with middle (3,4)
            // has length 5 and gives (1.2, 1.6). Tiny items use the middle itself, which also
            // avoids dividing by a zero length.
            const Vector2 p = length <= kInset ? middle : corner + in * (kInset / length);
            // A corner hidden by the item's own clip is passed over, so scrolled-out content is
            // not reported as cut.
            if (!clipLets(op, p)) continue;
            if (!Inside(screen, p)) return {true, true, p, nullptr};
            // Only items later in the list can lie on top. Of these, UI rectangles, pictures and
            // quads of at least coverAlpha count, and the earliest match is returned, not the
            // topmost.
            for (std::size_t j = i + 1; j < ops_.size(); ++j) {
                const DrawOp& later = ops_[j];
                if (later.sourceKind != DrawSource::UiNode || later.color.a < coverAlpha ||
                    (later.kind != DrawKind::Rect && later.kind != DrawKind::Picture &&
                     later.kind != DrawKind::Quad))
                    continue;
                if (clipLets(later, p) && Covers(later, p)) return {true, true, p, &later};
            }
        }
    }
    return c;
}

// UI items are named by their path, others by the object's plain name. Clip items have no source
// and give "(nothing)".
std::string DrawList::DescribeSource(const DrawOp& op) {
    if (!op.source) return "(nothing)";
    if (op.sourceKind == DrawSource::UiNode) return UiPath::Of(*op.source);
    return op.source->name();
}

}  // namespace hw::platform
