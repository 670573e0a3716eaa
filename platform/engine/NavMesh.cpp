/*
 * Finds walking paths over a union of axis-aligned rectangles. Building the data orders each
 * rectangle's bounds and links the ones that touch; a path query then snaps both ends onto the
 * area, searches the links and drops the corners that a straight walk can skip. Queries keep no
 * state between calls, so equal input gives equal paths. The static NavMesh functions forward to
 * one process-wide area, and replacing it affects the next query.
 */
#include "platform/engine/NavMesh.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace hw::platform {
namespace {

// From here on a 2D y is a world z, so lo.y and hi.y below are z bounds.
Vector2 Ground(Vector3 p) {
    return {p.x, p.z};
}

Vector2 ClampTo(Vector2 p, Vector2 lo, Vector2 hi) {
    return {Mathf::Clamp(p.x, lo.x, hi.x), Mathf::Clamp(p.y, lo.y, hi.y)};
}

// The part [t0, t1] of the segment a + t * d (t in 0..1) inside the box, widened by the join tolerance
// so that neighbouring rectangles leave no gap along their shared edge.
bool ClipSegment(Vector2 a, Vector2 d, const NavMeshRect& r, float& t0, float& t1) {
    const float tol = NavMeshData::kJoinTolerance;
    t0 = 0.0f;
    t1 = 1.0f;
    const float origin[2] = {a.x, a.y}, dir[2] = {d.x, d.y};
    const float lo[2] = {r.minX - tol, r.minZ - tol}, hi[2] = {r.maxX + tol, r.maxZ + tol};
    for (int i = 0; i < 2; ++i) {
        // Without movement along this axis there is nothing to divide by: the segment is within
        // these two sides for its whole length or not at all. A zero-length segment takes this
        // branch twice and keeps the span 0..1.
        if (std::fabs(dir[i]) < 1e-12f) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        // These are the values of t where the line crosses the box's two sides. From x = 0 with
        // d.x = 4 and a box from 1 to 3 they are about 0.25 and 0.75; the opposite direction
        // yields them in reverse, hence the swap.
        float e0 = (lo[i] - origin[i]) / dir[i], e1 = (hi[i] - origin[i]) / dir[i];
        if (e0 > e1) std::swap(e0, e1);
        t0 = std::max(t0, e0);
        t1 = std::min(t1, e1);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

float NavMeshPath::Length() const {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += Vector3::Distance(corners[i - 1], corners[i]);
    return length;
}

NavMeshData::NavMeshData(std::vector<NavMeshRect> rects) : rects_(std::move(rects)) {
    for (auto& r : rects_) {
        // Clamping and the overlap test both need min <= max, so corners listed the other way
        // round are put in order before linking.
        if (r.minX > r.maxX) std::swap(r.minX, r.maxX);
        if (r.minZ > r.maxZ) std::swap(r.minZ, r.maxZ);
    }
    BuildLinks();
}

bool NavMeshData::FromJson(std::string_view text, NavMeshData& out, std::vector<std::string>* warnings) {
    std::vector<NavMeshRect> rects;
    if (!TryParse(text, rects, warnings, "walkable area")) {
        out = NavMeshData();
        return false;
    }
    out = NavMeshData(std::move(rects));
    return true;
}

// Compares each pair once and stores the link on both sides, so the search can cross it either
// way. Links refer to rectangles by index and hold only for the list they were built from.
void NavMeshData::BuildLinks() {
    links_.assign(rects_.size(), {});
    for (std::size_t i = 0; i < rects_.size(); ++i)
        for (std::size_t j = i + 1; j < rects_.size(); ++j) {
            const NavMeshRect &a = rects_[i], &b = rects_[j];
            Vector2 lo{std::max(a.minX, b.minX), std::max(a.minZ, b.minZ)};
            Vector2 hi{std::min(a.maxX, b.maxX), std::min(a.maxZ, b.maxZ)};
            // A negative overlap is a gap. With x 0..2 and z 0..3 against x 2..5 and z 1..4,
            // overlapX is 0 and overlapZ is 2: the portal is the segment at x = 2 from z = 1 to 3.
            float overlapX = hi.x - lo.x, overlapZ = hi.y - lo.y;
            // A shared corner point is no passage.
            if (overlapX < -kJoinTolerance || overlapZ < -kJoinTolerance) continue;
            if (overlapX <= kJoinTolerance && overlapZ <= kJoinTolerance) continue;
            // Across a small gap lo lies beyond hi. Both move to the middle, because ClampTo needs
            // ordered bounds.
            if (overlapX < 0) lo.x = hi.x = (lo.x + hi.x) * 0.5f;
            if (overlapZ < 0) lo.y = hi.y = (lo.y + hi.y) * 0.5f;
            links_[i].push_back(Link{static_cast<int>(j), lo, hi});
            links_[j].push_back(Link{static_cast<int>(i), lo, hi});
        }
}

Vector3 NavMeshData::OnRect(int rect, Vector2 p) const {
    return {p.x, rects_[static_cast<std::size_t>(rect)].y, p.y};
}

bool NavMeshData::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const {
    hit = NavMeshHit{};
    float best = Mathf::Infinity;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        const NavMeshRect& r = rects_[i];
        Vector3 p{Mathf::Clamp(source.x, r.minX, r.maxX), r.y, Mathf::Clamp(source.z, r.minZ, r.maxZ)};
        float d = Vector3::Distance(source, p);
        // The strict comparison lets the earlier rectangle win a tie, for instance on a shared
        // edge.
        if (d < best) {
            best = d;
            hit.position = p;
            hit.distance = d;
            hit.rect = static_cast<int>(i);
        }
    }
    hit.hit = hit.rect >= 0 && best <= maxDistance;
    if (!hit.hit) hit = NavMeshHit{};
    return hit.hit;
}

// Clips the segment against each rectangle and checks that the sorted spans cover 0..1 without a
// gap. Spans 0..0.4 and 0.3..1 pass, while 0..0.4 and 0.5..1 fail because 0.5 starts beyond what
// is covered.
bool NavMeshData::SegmentOnArea(Vector3 a3, Vector3 b3) const {
    Vector2 a = Ground(a3), d = Ground(b3) - a;
    std::vector<std::pair<float, float>> spans;
    spans.reserve(rects_.size());
    for (const auto& r : rects_) {
        float t0, t1;
        if (ClipSegment(a, d, r, t0, t1)) spans.emplace_back(t0, t1);
    }
    std::sort(spans.begin(), spans.end());
    float covered = 0.0f;
    for (const auto& [t0, t1] : spans) {
        if (t0 > covered + 1e-6f) return false;
        covered = std::max(covered, t1);
        if (covered >= 1.0f) return true;
    }
    return covered >= 1.0f;
}

bool NavMeshData::CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path, float snapDistance) const {
    // Cleared first, so a false return leaves no corners and the status PathInvalid.
    path.Clear();
    NavMeshHit start, end;
    if (!SamplePosition(from, start, snapDistance) || !SamplePosition(to, end, snapDistance)) return false;

    // Dijkstra over the rectangles; each is entered at the point of its portal nearest to where the walk
    // stood in the previous one.
    const std::size_t n = rects_.size();
    // cost is the ground distance walked to entry, infinite until the rectangle is reached;
    // previous stays -1 for the start and for unreached rectangles.
    std::vector<float> cost(n, Mathf::Infinity);
    std::vector<Vector2> entry(n);
    std::vector<int> previous(n, -1);
    std::vector<char> done(n, 0);
    auto s = static_cast<std::size_t>(start.rect);
    cost[s] = 0;
    entry[s] = Ground(start.position);
    for (;;) {
        std::size_t current = n;
        for (std::size_t i = 0; i < n; ++i)
            if (!done[i] && cost[i] < Mathf::Infinity && (current == n || cost[i] < cost[current]))
                current = i;
        if (current == n) break;
        done[current] = 1;
        for (const Link& link : links_[current]) {
            auto next = static_cast<std::size_t>(link.to);
            if (done[next]) continue;
            // From (1, 1), a portal at x = 2 with z 2..3 is entered at (2, 2), which adds about
            // 1.41 to the cost.
            Vector2 at = ClampTo(entry[current], link.portalMin, link.portalMax);
            float c = cost[current] + Vector2::Distance(entry[current], at);
            if (c < cost[next]) {
                cost[next] = c;
                entry[next] = at;
                previous[next] = static_cast<int>(current);
            }
        }
    }

    // The goal: the target's rectangle, or the reached one nearest to the target.
    auto goal = static_cast<std::size_t>(end.rect);
    Vector3 target = end.position;
    path.status = NavMeshPathStatus::PathComplete;
    // The search ends only when nothing reachable is left, so a goal not done has no connection to
    // the start. The start's own rectangle is done, so there is a candidate to fall back on.
    if (!done[goal]) {
        path.status = NavMeshPathStatus::PathPartial;
        float best = Mathf::Infinity;
        for (std::size_t i = 0; i < n; ++i) {
            if (!done[i]) continue;
            const NavMeshRect& r = rects_[i];
            Vector3 p{Mathf::Clamp(to.x, r.minX, r.maxX), r.y, Mathf::Clamp(to.z, r.minZ, r.maxZ)};
            float d = Vector3::Distance(to, p);
            if (d < best) {
                best = d;
                goal = i;
                target = p;
            }
        }
    }

    std::vector<Vector3> raw;
    raw.push_back(target);
    // Follows previous back from the goal. The start has none, so its entry is not added here but
    // as start.position below.
    for (int r = static_cast<int>(goal); r >= 0 && previous[static_cast<std::size_t>(r)] >= 0;
         r = previous[static_cast<std::size_t>(r)])
        raw.push_back(OnRect(r, entry[static_cast<std::size_t>(r)]));
    raw.push_back(start.position);
    std::reverse(raw.begin(), raw.end());

    // Shorten: from each corner jump to the farthest later one still in a straight line on the area.
    path.corners.push_back(raw.front());
    for (std::size_t i = 0; i + 1 < raw.size();) {
        // The adjacent corner is accepted without a test, so i advances in each round and the loop
        // ends.
        std::size_t j = raw.size() - 1;
        while (j > i + 1 && !SegmentOnArea(raw[i], raw[j])) --j;
        // Coinciding corners are merged; a walk to where it starts yields a single corner.
        if (Vector3::Distance(path.corners.back(), raw[j]) > 1e-5f) path.corners.push_back(raw[j]);
        i = j;
    }
    return true;
}

// ---- the scene's area ----

namespace {
NavMeshData& Active() {
    // Allocated once and never freed, so the area can still be queried during static destruction.
    static NavMeshData* data = new NavMeshData();
    return *data;
}
}  // namespace

void NavMesh::SetData(NavMeshData data) {
    Active() = std::move(data);
}
const NavMeshData& NavMesh::Data() {
    return Active();
}
void NavMesh::Clear() {
    Active() = NavMeshData();
}

bool NavMesh::SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int /*areaMask*/) {
    return Active().SamplePosition(source, hit, maxDistance);
}

bool NavMesh::CalculatePath(Vector3 from, Vector3 to, int /*areaMask*/, NavMeshPath& path) {
    return Active().CalculatePath(from, to, path, kOnMeshDistance);
}

}  // namespace hw::platform
