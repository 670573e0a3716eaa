/*
 * Builds a table of curve samples and running distances once, and At then looks a distance up in
 * it. samples_ and lengths_ run in parallel, so an index found in one fits the other.
 */
#include "minigames/cooking/CatmullRomPath.h"

#include <algorithm>

namespace hw::minigames {

using platform::Vector3;

namespace {

constexpr int kSamplesPerSegment = 10;

// The piece between p1 and p2: t = 0 gives p1 and t = 1 gives p2, while p0 and p3 only bend it.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}

}  // namespace

CatmullRomPath::CatmullRomPath(const std::vector<Vector3>& points) {
    if (points.empty()) return;
    samples_.push_back(points.front());
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        // The ends are their own outer neighbours.
        Vector3 p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        Vector3 p3 = points[i + 2 < points.size() ? i + 2 : i + 1];
        // Starts at 1 because step 0 would repeat the sample before it; four points give 1 + 3 *
        // 10 = 31 samples.
        for (int s = 1; s <= kSamplesPerSegment; ++s)
            samples_.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / kSamplesPerSegment));
    }
    lengths_.push_back(0);
    for (std::size_t i = 1; i < samples_.size(); ++i)
        lengths_.push_back(lengths_.back() + Vector3::Distance(samples_[i - 1], samples_[i]));
}

Vector3 CatmullRomPath::At(float t) const {
    if (samples_.empty()) return {};
    if (samples_.size() == 1 || lengths_.back() <= 0) return samples_.back();
    // With distances 0, 1, 3 and t = 0.5 the target is 1.5, i is 2 and k is 0.5 / 2 = 0.25. An
    // ease that overshoots 1 is held at the end.
    float target = std::clamp(t, 0.0f, 1.0f) * lengths_.back();
    auto it = std::lower_bound(lengths_.begin(), lengths_.end(), target);
    // Target 0 finds entry 0, which has no sample before it, so i is raised to 1.
    std::size_t i = static_cast<std::size_t>(std::max<std::ptrdiff_t>(1, it - lengths_.begin()));
    if (i >= samples_.size()) return samples_.back();
    float span = lengths_[i] - lengths_[i - 1];
    float k = span > 0 ? (target - lengths_[i - 1]) / span : 1.0f;
    return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], k);
}

}  // namespace hw::minigames
