/*
 * Turns the control points into a world-space polyline once and then answers positions along it by
 * distance. UpdatePath fills the samples, the length of each step between them and the running
 * sums in reached_; GetPosition and GetPosition01 only read these, so a moved transform or changed
 * points show after the next UpdatePath. StartDirection and EndDirection work from the control
 * points and the present transform instead, and need no sampling.
 */
#include "life/street/StreetPath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/Transform.h"
#include "platform/runtime/Log.h"

namespace hw::life {

using platform::Vector3;

namespace {

// At either end of the path a control point stands in for its missing neighbour, so two points
// coincide; this floor keeps their knots apart. With alpha 0.5 the smallest step is about 0.01.
constexpr float kMinKnotDistance = 0.0001f;

float Knot(float previous, Vector3 a, Vector3 b, float alpha) {
    return previous + std::pow(std::max(Vector3::Distance(a, b), kMinKnotDistance), alpha);
}

Vector3 Lerp(Vector3 a, Vector3 b, float ta, float tb, float t) {
    const float span = tb - ta;
    // Knots that fall together would divide by zero below, so the first point is taken as it is.
    if (std::abs(span) < 1e-12f) return a;
    return a * ((tb - t) / span) + b * ((t - ta) / span);
}

// One point of the Barry-Goldman form of the segment from p1 to p2.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t0, float t1, float t2, float t3,
                   float t) {
    const Vector3 a1 = Lerp(p0, p1, t0, t1, t);
    const Vector3 a2 = Lerp(p1, p2, t1, t2, t);
    const Vector3 a3 = Lerp(p2, p3, t2, t3, t);
    const Vector3 b1 = Lerp(a1, a2, t0, t2, t);
    const Vector3 b2 = Lerp(a2, a3, t1, t3, t);
    return Lerp(b1, b2, t1, t2, t);
}

// The point at `wanted` along segment i, which starts `walked` along the path.
Vector3 WithinSegment(const std::vector<Vector3>& points, const std::vector<float>& lengths, std::size_t i,
                      float walked, float wanted) {
    // Neighbouring segments both sample their shared control point, which can leave steps of no
    // length; the share inside such a step is 0.
    const float inside = lengths[i] > 0 ? (wanted - walked) / lengths[i] : 0;
    return points[i] + (points[i + 1] - points[i]) * inside;
}

}  // namespace

void StreetPath::UpdatePath() {
    // Cleared before the number of points is checked, so a path that has become too short keeps no
    // old curve and has length 0.
    worldPoints_.clear();
    lengths_.clear();
    reached_.clear();
    totalLength_ = 0;
    std::vector<Vector3> points;
    points.reserve(localPoints.size());
    for (Vector3 local : localPoints) points.push_back(transform().TransformPoint(local));
    if (points.size() < 2) {
        platform::Log::Warning("Needs minimum 2 point");
        return;
    }
    const int samples = std::max(1, resolution);
    worldPoints_.push_back(points.front());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Vector3 p0 = points[i == 0 ? 0 : i - 1];
        const Vector3 p1 = points[i];
        const Vector3 p2 = points[i + 1];
        const Vector3 p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        const float t0 = 0;
        const float t1 = Knot(t0, p0, p1, alpha);
        const float t2 = Knot(t1, p1, p2, alpha);
        const float t3 = Knot(t2, p2, p3, alpha);
        // Both ends of the segment are sampled, so joints occur twice, and so do the path's first
        // and last points: two control points at resolution 8 give 1 + 9 + 1 = 11 points and 10
        // lengths.
        for (int s = 0; s <= samples; ++s) {
            const float t = t1 + (t2 - t1) * static_cast<float>(s) / static_cast<float>(samples);
            worldPoints_.push_back(CatmullRom(p0, p1, p2, p3, t0, t1, t2, t3, t));
        }
    }
    worldPoints_.push_back(points.back());
    for (std::size_t i = 1; i < worldPoints_.size(); ++i) {
        lengths_.push_back(Vector3::Distance(worldPoints_[i - 1], worldPoints_[i]));
        totalLength_ += lengths_.back();
        reached_.push_back(totalLength_);
    }
}

Vector3 StreetPath::Interpolate(const std::vector<Vector3>& points, const std::vector<float>& lengths,
                                float totalLength, float t) {
    if (points.size() < 2) {
        platform::Log::Warning("Need at least 2 points for interpolation.");
        return {};
    }
    constexpr float kTiny = std::numeric_limits<float>::min();
    // Written as negated comparisons so that a length or share that is not a number also ends at
    // the first point.
    if (!(totalLength > kTiny) || !(t > kTiny)) return points.front();
    const float wanted = t * totalLength;
    float walked = 0;
    for (std::size_t i = 0; i < lengths.size() && i + 1 < points.size(); ++i) {
        if (walked + lengths[i] >= wanted) return WithinSegment(points, lengths, i, walked, wanted);
        walked += lengths[i];
    }
    return points.back();
}

Vector3 StreetPath::GetPosition01(float percent) const {
    const float t = std::clamp(percent, 0.01f, 0.99f);
    constexpr float kTiny = std::numeric_limits<float>::min();
    if (worldPoints_.size() < 2 || !(totalLength_ > kTiny) || !(t > kTiny))
        return Interpolate(worldPoints_, lengths_, totalLength_, t);
    // The sums along the path rise with each segment (a total that is a number has no gaps), so the
    // first segment that reaches the wanted distance is found by halving, with the very sums that
    // walking the segments one by one would add up.
    const float wanted = t * totalLength_;
    // With sums 2, 5 and 9 and a wanted distance of 4.5, the second segment is found, and the
    // point lies 2.5 / 3 of the way along it.
    const auto reached = std::lower_bound(reached_.begin(), reached_.end(), wanted);
    if (reached == reached_.end()) return worldPoints_.back();
    const std::size_t i = static_cast<std::size_t>(reached - reached_.begin());
    return WithinSegment(worldPoints_, lengths_, i, i == 0 ? 0.0f : reached_[i - 1], wanted);
}

Vector3 StreetPath::GetPosition(float distance) const {
    // The clamp keeps the result off the very ends: on a length of 10, distance 0 gives the point
    // at 0.1 and distance 10 the one at 9.9.
    return GetPosition01(totalLength_ > 0 ? distance / totalLength_ : 0);
}

Vector3 StreetPath::StartDirection() const {
    if (localPoints.size() < 2) return {};
    const Vector3 d = transform().TransformPoint(localPoints[1]) - transform().TransformPoint(localPoints[0]);
    return d.Magnitude() < 0.00001f ? Vector3{} : d.Normalized();
}

Vector3 StreetPath::EndDirection() const {
    if (localPoints.size() < 2) return {};
    const std::size_t n = localPoints.size();
    const Vector3 d =
        transform().TransformPoint(localPoints[n - 2]) - transform().TransformPoint(localPoints[n - 1]);
    return d.Magnitude() < 0.00001f ? Vector3{} : d.Normalized();
}

}  // namespace hw::life
