/*
 * Works out how large a UI rectangle is and where it sits, and keeps the anchored position and the
 * Transform's local position in step. Most setters take in a pending direct write through Sync,
 * store the new value, raise the layout version, place the rect again and report new sizes down
 * the tree. Readers of world or screen coordinates first sync the chain, parents before children.
 * Sizes, syncs and corners are remembered under version keys, so a change to anchors, pivot or
 * size delta must raise the layout version, or old results stay in use.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/ComponentType.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"

namespace hw::platform {
namespace {

// z is left out because anchoring governs only x and y.
bool SameXY(Vector3 a, Vector2 b) {
    return a.x == b.x && a.y == b.y;
}

// A root canvas spans the screen; its scale factor turns canvas units into pixels.
const Canvas* RootCanvasOn(const RectTransform& rt) {
    if (rt.parentRect()) return nullptr;
    const Canvas* canvas = rt.gameObject().GetComponent<Canvas>();
    return canvas && canvas->isRootCanvas() ? canvas : nullptr;
}

// Sizes are divided by this, so a scale factor of zero or less counts as 1.
float SafeScale(const Canvas& canvas) {
    return canvas.scaleFactor() > 0 ? canvas.scaleFactor() : 1.0f;
}

bool IsWorldSpace(const Canvas& canvas) {
    return canvas.renderMode() == Canvas::RenderMode::WorldSpace;
}

// A scale close to zero has no usable inverse; 1 stands in and keeps infinities out of the local
// scale.
float SafeInverse(float v) {
    return std::fabs(v) > 1e-6f ? 1.0f / v : 1.0f;
}

// The local pose that puts a world-space canvas's pivot at its projected anchor, upright and in pixels,
// whatever the pose of the object it hangs under.
void PlaceAtAnchor(Transform& self, const Canvas& canvas, float scale) {
    Vector2 at;
    canvas.ProjectedAnchor(at);
    Vector3 want{at.x, at.y, 0};
    Vector3 localScale{scale, scale, 1.0f};
    Quaternion localRotation = Quaternion::Identity();
    if (const Transform* p = self.parent()) {
        want = p->InverseTransformPoint(want);
        localRotation = p->rotation().Inverse();
        Vector3 lossy = p->lossyScale();
        // Under a parent scaled by 2, a wanted scale of 3 becomes 3 * 0.5 = 1.5 here, which the
        // parent turns back into 3.
        localScale = {scale * SafeInverse(lossy.x), scale * SafeInverse(lossy.y), SafeInverse(lossy.z)};
    }
    if (!(self.localPosition() == want)) self.SetLocalPosition(want);
    if (!(self.localRotation() == localRotation)) self.SetLocalRotation(localRotation);
    if (!(self.localScale() == localScale)) self.SetLocalScale(localScale);
}

}  // namespace

RectTransform* RectTransform::parentRect() const {
    return ComponentType::Cast<RectTransform>(parent());
}

Vector2 RectTransform::Size() const {
    const std::uint64_t tree = GameObject::CurrentTreeVersion();
    const int width = Screen::width(), height = Screen::height();
    SizeMemo& m = sizeMemo_;
    // The layout version starts at 0, which is also the memo's default, so known is what tells an
    // empty memo from a filled one.
    if (!m.known || m.layout != layoutVersion_ || m.tree != tree || m.screenWidth != width ||
        m.screenHeight != height) {
        const Vector2 size = ComputeSize();
        // Worked out after the parents': their own looks cannot have moved the versions.
        m = {layoutVersion_, tree, width, height, true, size};
    }
    return m.size;
}

Vector2 RectTransform::ComputeSize() const {
    if (const RectTransform* p = parentRect()) {
        Vector2 ps = p->Size();
        // Anchors 0 to 1 in a parent 800 wide with a size delta of -20 give 780. When both anchors
        // coincide the parent's share is zero and the size delta is the size.
        return {(anchorMax_.x - anchorMin_.x) * ps.x + sizeDelta_.x,
                (anchorMax_.y - anchorMin_.y) * ps.y + sizeDelta_.y};
    }
    if (const Canvas* canvas = RootCanvasOn(*this); canvas && !IsWorldSpace(*canvas)) {
        float s = SafeScale(*canvas);
        // A screen 1920 pixels wide at scale 2 is 960 canvas units wide.
        return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
    }
    return sizeDelta_;
}

Rect RectTransform::rect() const {
    Vector2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return {};
    Rect pr = p->rect();
    // With anchors apart, the pivot picks the point between them: 0.2 and 0.6 with pivot 0.5 give
    // 0.4. In a parent rect from -400 to 400 that is -400 + 0.4 * 800 = -80.
    float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + ax * pr.width, pr.y + ay * pr.height};
}

void RectTransform::Sync() const {
    // Reading a position may have to move the transform first, and the Transform setters are not
    // const.
    auto* self = const_cast<RectTransform*>(this);
    Vector3 local = localPosition();
    if (const Canvas* canvas = RootCanvasOn(*this)) {
        float s = SafeScale(*canvas);
        if (IsWorldSpace(*canvas)) {
            PlaceAtAnchor(*self, *canvas, s);
            lastLocal_ = {self->localPosition().x, self->localPosition().y};
            anchored_ = lastLocal_;
            return;
        }
        // The root's rect must cover the screen from (0, 0), so its position follows from the
        // pivot: pivot 0.5 on 1920 pixels puts it at 960. An anchored position set on a root
        // canvas is therefore overwritten here.
        Vector3 want{pivot_.x * static_cast<float>(Screen::width()),
                     pivot_.y * static_cast<float>(Screen::height()), local.z};
        if (!(want == local)) self->SetLocalPosition(want);
        if (!(localScale() == Vector3{s, s, 1.0f})) self->SetLocalScale({s, s, 1.0f});
        lastLocal_ = {want.x, want.y};
        anchored_ = lastLocal_;
        return;
    }
    Vector2 ref = AnchorReference();
    // A direct write of the local position moves the anchored position along with it. Written since a
    // move to another parent (SetParent, then a local or world position), it is measured in the new one.
    const bool moved = lastParentKnown_ && lastParent_ != parent();
    const Vector2 from = moved ? ref : lastRef_;
    // A position that differs from the one recorded last was written directly. With lastRef_ 10, a
    // write of 50 makes the anchored position 40; if the anchor point has since moved to 15, the
    // rect lands at 55. Without a write, the anchored position stays and the rect just follows the
    // anchor point.
    if (!SameXY(local, lastLocal_)) anchored_ = {local.x - from.x, local.y - from.y};
    Vector3 want{ref.x + anchored_.x, ref.y + anchored_.y, local.z};
    if (!(want == local)) self->SetLocalPosition(want);
    lastLocal_ = {want.x, want.y};
    lastRef_ = ref;
    lastParent_ = parent();
    lastParentKnown_ = true;
}

bool RectTransform::SyncChain() const {
    // The keys are taken before the work: a position the sync itself moved makes the next call look again.
    const std::uint64_t stamp = Transform::ChangeStamp(), layout = layoutVersion_,
                        tree = GameObject::CurrentTreeVersion();
    const int width = Screen::width(), height = Screen::height();
    SyncMemo& m = syncMemo_;
    if (m.stamp != 0 && UnchangedSince(m.stamp) && m.layout == layout && m.tree == tree &&
        m.screenWidth == width && m.screenHeight == height)
        return true;
    bool holds;
    if (const RectTransform* p = parentRect()) {
        // A world-space canvas at the top makes this false for every rect below it, so none of
        // them stores a memo and each call syncs again.
        holds = p->SyncChain();
    } else {
        const Canvas* canvas = RootCanvasOn(*this);
        holds = !canvas || !IsWorldSpace(*canvas);
    }
    Sync();
    if (holds) m = {stamp, layout, tree, width, height};
    return holds;
}

void RectTransform::OnTransformParentChanged() {
    // Moved keeping its world position: the anchored position is measured in the new parent.
    Vector3 local = localPosition();
    Vector2 ref = AnchorReference();
    if (!SameXY(local, lastLocal_)) {
        anchored_ = {local.x - ref.x, local.y - ref.y};
        lastLocal_ = {local.x, local.y};
    }
    // lastParent_ is left alone, so after an earlier Sync the next one still sees the move and
    // measures a later write from the new anchor point.
    lastRef_ = ref;
    NotifyDimensionsChanged();
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    // A direct write still pending must be absorbed before v is stored, or the next Sync would
    // replace v with it.
    Sync();
    anchored_ = v;
    // Without a parent rect Sync decides the place: a root canvas goes back to its own position,
    // another rect goes to v.
    if (!parentRect()) {
        Sync();
        return;
    }
    // Under a parent rect, the Sync above has just measured the anchor point: place at it.
    const Vector3 local = localPosition();
    const Vector3 want{lastRef_.x + v.x, lastRef_.y + v.y, local.z};
    if (!(want == local)) SetLocalPosition(want);
    // Recorded so that the next Sync does not take this move for a direct write.
    lastLocal_ = {want.x, want.y};
}

void RectTransform::Changed() {
    // Raised before the sizes are compared below, since Size would otherwise answer from its memo
    // and the change would go unreported.
    LayoutChanged();
    Sync();
    NotifyDimensionsChanged();
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    anchorMin_ = v;
    Changed();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    anchorMax_ = v;
    Changed();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // Both anchors change under one Changed, so size listeners do not see a state with only one of
    // them set.
    Sync();
    anchorMin_ = min;
    anchorMax_ = max;
    Changed();
}
void RectTransform::SetPivot(Vector2 v) {
    Sync();
    // The anchored position keeps its value, so the rectangle shifts around it: at width 100,
    // going from pivot 0.5 to 0 moves the left edge from 50 left of the pivot point onto it.
    pivot_ = v;
    Changed();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    sizeDelta_ = v;
    Changed();
}

Vector2 RectTransform::offsetMin() const {
    Vector2 ap = anchoredPosition();
    return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}
Vector2 RectTransform::offsetMax() const {
    Vector2 ap = anchoredPosition();
    return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}
void RectTransform::SetOffsetMin(Vector2 v) {
    Vector2 change = v - offsetMin();
    // The opposite corner must stay put. With position 10, size delta 100 and pivot 0.5 the
    // offsets are -40 and 60; setting the minimum to -30 gives size delta 90 and position 15, and
    // the maximum is still 60.
    sizeDelta_ = sizeDelta_ - change;
    LayoutChanged();
    SetAnchoredPosition(anchoredPosition() + Vector2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)});
    NotifyDimensionsChanged();
}
void RectTransform::SetOffsetMax(Vector2 v) {
    Vector2 change = v - offsetMax();
    // Mirror of SetOffsetMin: the position moves by the pivot's share of the change, which holds
    // the lower-left corner.
    sizeDelta_ = sizeDelta_ + change;
    LayoutChanged();
    SetAnchoredPosition(anchoredPosition() + Vector2{change.x * pivot_.x, change.y * pivot_.y});
    NotifyDimensionsChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Vector2 parentSize = parentRect() ? parentRect()->Size() : Vector2{};
    Vector2 d = sizeDelta_;
    if (axis == Axis::Horizontal) {
        // ComputeSize solved for the size delta: 300 wide in a parent of 800 with anchors 0 and 1
        // needs 300 - 800 = -500.
        d.x = size - parentSize.x * (anchorMax_.x - anchorMin_.x);
    } else {
        d.y = size - parentSize.y * (anchorMax_.y - anchorMin_.y);
    }
    SetSizeDelta(d);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    bool horizontal = edge == Edge::Left || edge == Edge::Right;
    bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    float anchor = fromEnd ? 1.0f : 0.0f;
    Vector2 amin = anchorMin_, amax = anchorMax_, sd = sizeDelta_;
    // This also syncs, so anchored_ is up to date for the comparison further down.
    Vector2 ap = anchoredPosition();
    if (horizontal) {
        amin.x = amax.x = anchor;
        sd.x = size;
        // From the right edge with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60, so the
        // rect spans -110 to -10 from that edge.
        ap.x = fromEnd ? -inset - size * (1 - pivot_.x) : inset + size * pivot_.x;
    } else {
        amin.y = amax.y = anchor;
        sd.y = size;
        ap.y = fromEnd ? -inset - size * (1 - pivot_.y) : inset + size * pivot_.y;
    }
    // A layout places its children this way on every pass: a place they already hold changes nothing.
    if (amin == anchorMin_ && amax == anchorMax_ && sd == sizeDelta_ && ap == anchored_) return;
    anchorMin_ = amin;
    anchorMax_ = amax;
    sizeDelta_ = sd;
    LayoutChanged();
    anchored_ = ap;
    // Marks the current local position as known; otherwise Sync would read a difference as a
    // direct write and discard ap.
    lastLocal_ = {localPosition().x, localPosition().y};
    lastRef_ = AnchorReference();
    Sync();
    NotifyDimensionsChanged();
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    SyncChain();
    // The corners hang only on the rect (its size and pivot: the layout, the tree, the screen) and on
    // the local values up the chain: while none of these changed, they are the ones worked out last.
    // The keys are taken before the work, so that anything the work moved makes the next call look again.
    const std::uint64_t stamp = Transform::ChangeStamp(), layout = layoutVersion_,
                        tree = GameObject::CurrentTreeVersion();
    const int width = Screen::width(), height = Screen::height();
    CornersMemo& m = cornersMemo_;
    if (UnchangedSince(m.stamp) && m.layout == layout && m.tree == tree && m.screenWidth == width &&
        m.screenHeight == height)
        return m.corners;
    Rect r = rect();
    std::array<Vector3, 4> corners{
        TransformPoint({r.xMin(), r.yMin(), 0}), TransformPoint({r.xMin(), r.yMax(), 0}),
        TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.yMin(), 0})};
    m = {stamp, layout, tree, width, height, corners};
    return corners;
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    auto c = GetWorldCorners();
    std::copy(c.begin(), c.end(), corners);
}

Rect RectTransform::ScreenRect() const {
    auto c = GetWorldCorners();
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    // All four corners are compared because under rotation or a negative scale the first need not
    // be the lowest or leftmost.
    for (const auto& p : c) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Vector2 RectTransform::ScreenPointToLocalPoint(Vector2 screenPoint) const {
    SyncChain();
    Vector3 p = InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
    return {p.x, p.y};
}

Vector3 RectTransform::WorldPosition() const {
    SyncChain();
    return position();
}

void RectTransform::CopyLayoutFrom(const RectTransform& other) {
    // Absorbs a pending direct write now, so that the Sync inside Changed cannot put it over the
    // copied anchored position.
    Sync();
    anchorMin_ = other.anchorMin_;
    anchorMax_ = other.anchorMax_;
    pivot_ = other.pivot_;
    sizeDelta_ = other.sizeDelta_;
    anchored_ = other.anchoredPosition();
    Changed();
}

void RectTransform::NotifyDimensionsChanged() {
    Vector2 size = Size();
    // The first call only records the size, as there is nothing to compare it with.
    bool changed = sizeKnown_ && !(size == lastSize_);
    // Stored before the event fires, so a listener that leads back here does not fire again for
    // the same size.
    lastSize_ = size;
    sizeKnown_ = true;
    if (changed) sizeChanged_.Invoke();
    // Children are visited even when this size held, because their own may have changed.
    for (int i = 0; i < childCount(); ++i) {
        if (auto* child = ComponentType::Cast<RectTransform>(GetChild(i))) child->NotifyDimensionsChanged();
    }
}

}  // namespace hw::platform
