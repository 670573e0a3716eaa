/*
 * Records where a target has been and draws the path as a ribbon that changes with age. Update
 * adds or moves the newest point, drops expired ones and marks the mesh dirty; OnPopulateMesh
 * later turns the remaining points into a strip. Both read the time through Now, so stamps and
 * ages share one clock.
 */
#include "ui/graphics/UITrailGraphic.h"

#include <algorithm>

#include "platform/runtime/FrameLoop.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace hw::ui {

using platform::Vector2;

float UITrailGraphic::Now() const {
    platform::FrameLoop* loop = platform::FrameLoop::Current();
    return loop ? static_cast<float>(loop->UnscaledTime()) : 0.0f;
}

void UITrailGraphic::Update() {
    platform::RectTransform* own = rectTransform();
    if (!target || !own) return;
    // Screen-space canvas: world corners are screen pixels, so the target's centre is moved into this
    // element's rect by the offset of the rect's bottom-left corner.
    const auto targetCorners = target->GetWorldCorners();
    const auto ownCorners = own->GetWorldCorners();
    const platform::Rect r = own->rect();
    const Vector2 screen{(targetCorners[0].x + targetCorners[2].x) / 2,
                         (targetCorners[0].y + targetCorners[2].y) / 2};
    // With the element's corner at screen x 100 and xMin at -200, a target at 160 lands at -140.
    localPos = {screen.x - ownCorners[0].x + r.xMin(), screen.y - ownCorners[0].y + r.yMin()};
    const float now = Now();
    // Distance is measured from where the last point was added, so slow movement adds up: with a
    // minimum of 10, three steps of 4 in one direction add a point.
    if (points.empty() || (localLastPos - localPos).Magnitude() > minDistance) {
        localLastPos = localPos;
        points.push_back({localPos, now});
    } else {
        // The newest point follows the target but keeps its time stamp, so it expires even if the
        // target rests; the next update then starts a new one.
        points.back().pos = localPos;
    }
    // Going backwards keeps the indices still to be visited valid after an erase.
    for (int i = static_cast<int>(points.size()) - 1; i >= 0; --i) {
        if (now - points[static_cast<std::size_t>(i)].time > lifetime) points.erase(points.begin() + i);
    }
    meshDirty_ = true;
}

void UITrailGraphic::OnPopulateMesh(platform::VertexHelper& vh) {
    vh.Clear();
    const int n = static_cast<int>(points.size());
    if (n < 2) return;
    const float now = Now();
    for (int i = 0; i < n; ++i) {
        const TrailPoint& p = points[static_cast<std::size_t>(i)];
        // Age runs from 0 for a new point to 1 at the end of its life: 0.5 seconds of 2 gives
        // 0.25.
        const float t = lifetime > 0 ? std::clamp((now - p.time) / lifetime, 0.0f, 1.0f) : 1.0f;
        const float w = width * widthCurve.Evaluate(t) * 0.5f;
        // The direction comes from the neighbours on both sides; the first and last points use
        // themselves in place of the missing one.
        const int next = i == 0 ? 1 : std::min(i + 1, n - 1);
        const int prev = i == 0 ? 0 : i - 1;
        Vector2 d = points[static_cast<std::size_t>(next)].pos - points[static_cast<std::size_t>(prev)].pos;
        // Neighbours at the same spot have no direction, so the ribbon narrows to nothing there.
        d = d.Magnitude() < 0.00001f ? Vector2{} : d.Normalized();
        const Vector2 side{-d.y, d.x};
        const platform::Color32 c = platform::Color32::From(gradient.Evaluate(t));
        const Vector2 a = p.pos + side * w, b = p.pos - side * w;
        vh.AddVert({a.x, a.y, 0}, c, {0, t});
        vh.AddVert({b.x, b.y, 0}, c, {1, t});
    }
    for (int k = 0; k + 1 < n; ++k) {
        vh.AddTriangle(2 * k, 2 * k + 2, 2 * k + 1);
        vh.AddTriangle(2 * k + 1, 2 * k + 2, 2 * k + 3);
    }
}

}  // namespace hw::ui
