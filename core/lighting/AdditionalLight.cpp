/*
 * Registers box-shaped fill lights by room and tells whether a world point lies in a light's box.
 * IsPointInside first uses a cached world-to-local map from CurrentReach, with a margin for
 * rounding, and answers from it only when the point is clear of the edges by that margin. Closer
 * points go through the transform chain in float, which has the last word. The cache is rebuilt
 * when the transform has changed since its stamp.
 */
#include "core/lighting/AdditionalLight.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/lighting/IAdditionalLightRegistry.h"
#include "platform/engine/Transform.h"

namespace hw::core {

void AdditionalLight::Awake() {
    onLightingChanged_.Clear();
    if (auto* registry = IAdditionalLightRegistry::Current()) registry->SetAdditionLight(this, layer);
}

void AdditionalLight::OnDestroy() {
    // Another light may have taken this layer since Awake; its entry must stay.
    if (auto* registry = IAdditionalLightRegistry::Current())
        if (registry->GetAdditionLight(layer) == this) registry->RemoveAdditionLight(layer);
}

void AdditionalLight::SetLight(bool enable) {
    // Setting the same state again raises no event.
    if (enableLight == enable) return;
    enableLight = enable;
    onLightingChanged_.Invoke();
}

platform::Color AdditionalLight::EffectiveColor() const {
    if (!enableLight) return {0, 0, 0, 1};
    // Alpha is scaled too and nothing is clamped: intensity 0.5 turns (1, 0.85, 0.6, 1) into (0.5,
    // 0.425, 0.3, 0.5).
    return {color.r * intensity, color.g * intensity, color.b * intensity, color.a * intensity};
}

bool AdditionalLight::IsLocalPointInside(platform::Vector3 local) const {
    // Edges count as inside: with center.x 0 and size.x 1, x from -0.5 to 0.5 passes.
    return local.x >= center.x - size.x / 2 && local.x <= center.x + size.x / 2 &&
           local.z >= center.z - size.z / 2 && local.z <= center.z + size.z / 2;
}

const AdditionalLight::Reach& AdditionalLight::CurrentReach() const {
    const platform::Transform& own = transform();
    // Stamp 0 marks a map that was never built.
    if (reach_.stamp != 0 && own.UnchangedSince(reach_.stamp)) return reach_;
    reach_ = Reach{};
    // Stamped before any early return, so an unusable result is cached as well and not recomputed
    // for each point.
    reach_.stamp = platform::Transform::ChangeStamp();
    std::vector<const platform::Transform*> chain;
    for (const platform::Transform* t = &own; t; t = t->parent()) chain.push_back(t);
    // local = a·world + b, level by level from the root, as the float path undoes them; alongside, bounds
    // (each a slope on P and a base) of the coordinates' size and of the float path's rounding so far.
    double a[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, b[3] = {0, 0, 0};
    // The world point enters with size P and no error, hence slope 1 and zeros elsewhere.
    double sizeSlope = 1, sizeBase = 0, errorSlope = 0, errorBase = 0;
    constexpr double kUnit = 1.0 / (1 << 24);  // a float's relative rounding
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const platform::Transform& t = **it;
        const platform::Quaternion q = t.localRotation().Inverse();
        const platform::Vector3 p = t.localPosition(), s = t.localScale();
        const double scale[3] = {s.x, s.y, s.z}, shift[3] = {p.x, p.y, p.z};
        const double smallest = std::min({std::fabs(scale[0]), std::fabs(scale[1]), std::fabs(scale[2])});
        // Written as a negated comparison so that a NaN scale also leaves the map unusable.
        if (!(smallest >= 1e-4)) return reach_;  // a vanishing scale: the float test decides
        // The rotation of the float path, v + w·t + u×t with t = 2·u×v, as a matrix.
        double r[3][3];
        const double u[3] = {q.x, q.y, q.z}, w = q.w;
        const auto cross = [](const double* l, const double* m, double* out) {
            out[0] = l[1] * m[2] - l[2] * m[1];
            out[1] = l[2] * m[0] - l[0] * m[2];
            out[2] = l[0] * m[1] - l[1] * m[0];
        };
        // Each column is the image of one unit vector; dividing by the row's scale undoes the
        // scale after the rotation.
        for (int col = 0; col < 3; ++col) {
            double v[3] = {0, 0, 0}, tw[3], uxt[3];
            v[col] = 1;
            cross(u, v, tw);
            for (double& c : tw) c *= 2;
            cross(u, tw, uxt);
            for (int row = 0; row < 3; ++row) r[row][col] = (v[row] + tw[row] * w + uxt[row]) / scale[row];
        }
        double next[3][3], nextB[3], norm = 0;
        for (int row = 0; row < 3; ++row) {
            double rowSum = 0;
            nextB[row] = 0;
            for (int col = 0; col < 3; ++col) {
                next[row][col] = r[row][0] * a[0][col] + r[row][1] * a[1][col] + r[row][2] * a[2][col];
                // The shift comes off before rotation and scale. With position 3, scale 2 and no
                // rotation, b becomes 0.5 × (0 - 3) = -1.5, so world 7 maps to 3.5 - 1.5 = 2.
                nextB[row] += r[row][col] * (b[col] - shift[col]);
                rowSum += std::fabs(r[row][col]);
            }
            // The largest absolute row sum limits how much this level can stretch the largest
            // coordinate, and likewise an error already made.
            norm = std::max(norm, rowSum);
        }
        // Copied only when complete, since every entry of next is computed from the old a.
        std::copy(&next[0][0], &next[0][0] + 9, &a[0][0]);
        std::copy(nextB, nextB + 3, b);
        // One level rounds by at most 32·u·(1 + 4U + 16U²)/smallest times the size of what it takes in.
        const double big = std::max({std::fabs(u[0]), std::fabs(u[1]), std::fabs(u[2]), std::fabs(w)});
        const double rounding = 32 * kUnit * (1 + 4 * big + 16 * big * big) / smallest;
        const double reachShift = std::max({std::fabs(shift[0]), std::fabs(shift[1]), std::fabs(shift[2])});
        const double inSlope = sizeSlope + errorSlope, inBase = sizeBase + errorBase + reachShift;
        // Earlier error is stretched by this level, then the level's own rounding is added. This
        // must read the sizes before they are updated below.
        errorSlope = norm * errorSlope + rounding * inSlope;
        errorBase = norm * errorBase + rounding * inBase;
        sizeSlope = norm * sizeSlope;
        sizeBase = norm * (sizeBase + reachShift);
    }
    for (int col = 0; col < 3; ++col) {
        // Rows 0 and 2 only, because the box test ignores y.
        reach_.x[col] = a[0][col];
        reach_.z[col] = a[2][col];
    }
    reach_.x[3] = b[0];
    reach_.z[3] = b[2];
    // Four times the bound, and a little more, for the double map's own rounding.
    reach_.slope = 4 * errorSlope;
    reach_.base = 4 * errorBase + 1e-6;
    bool finite = std::isfinite(reach_.slope) && std::isfinite(reach_.base);
    for (int i = 0; i < 4; ++i) finite = finite && std::isfinite(reach_.x[i]) && std::isfinite(reach_.z[i]);
    // Far from float's overflow and underflow, where the bound holds.
    reach_.usable = finite && sizeSlope < 1e12 && sizeBase < 1e18;
    return reach_;
}

bool AdditionalLight::IsPointInside(platform::Vector3 point) const {
    const Reach& reach = CurrentReach();
    const double px = point.x, py = point.y, pz = point.z;
    const double largest = std::max({std::fabs(px), std::fabs(py), std::fabs(pz)});
    if (reach.usable && largest < 1e18) {
        const double margin = reach.slope * largest + reach.base;
        const double x = reach.x[0] * px + reach.x[1] * py + reach.x[2] * pz + reach.x[3];
        const double z = reach.z[0] * px + reach.z[1] * py + reach.z[2] * pz + reach.z[3];
        const double loX = center.x - size.x / 2, hiX = center.x + size.x / 2;
        const double loZ = center.z - size.z / 2, hiZ = center.z + size.z / 2;
        // Outside even if the float result strays by the full margin. With an upper edge of 0.5
        // and margin 0.001, x 0.502 is rejected here, 0.498 can be accepted below, and 0.5 goes to
        // the float test.
        if (x + margin < loX || x - margin > hiX || z + margin < loZ || z - margin > hiZ) return false;
        if (x - margin >= loX && x + margin <= hiX && z - margin >= loZ && z + margin <= hiZ) return true;
    }
    return IsLocalPointInside(transform().InverseTransformPoint(point));
}

void AdditionalLightReference::Awake() {
    // The same light object is registered, not a copy, so its switch and colour are shared by both
    // rooms.
    if (auto* registry = IAdditionalLightRegistry::Current()) registry->SetAdditionLight(reference, layer);
}

void AdditionalLightReference::OnDestroy() {
    if (auto* registry = IAdditionalLightRegistry::Current()) registry->RemoveAdditionLight(layer);
}

}  // namespace hw::core
