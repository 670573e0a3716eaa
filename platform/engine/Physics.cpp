#include "platform/engine/Physics.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Transform.h"

namespace hw::platform {
namespace {

std::vector<Collider*>& Colliders() {
    static std::vector<Collider*>* colliders = new std::vector<Collider*>();
    return *colliders;
}

bool InMask(const Collider& c, int layerMask) {
    int layer = c.gameObject().layer();
    return layer >= 0 && layer < 32 && (static_cast<unsigned>(layerMask) & (1u << layer)) != 0;
}

// Visits every hit of the live colliders in the mask, in collider creation order.
template <class F>
void ForEachHit(const Ray& ray, float maxDistance, int layerMask, F&& onHit) {
    for (Collider* c : Colliders()) {
        if (!c->isActiveAndEnabled() || !InMask(*c, layerMask)) continue;
        if (auto hit = c->Raycast(ray, maxDistance)) onHit(*hit);
    }
}

}  // namespace

Transform* RaycastHit::transform() const {
    return collider ? &collider->transform() : nullptr;
}

Collider::Collider() {
    Colliders().push_back(this);
}

Collider::~Collider() {
    auto& colliders = Colliders();
    colliders.erase(std::remove(colliders.begin(), colliders.end(), this), colliders.end());
}

Bounds BoxCollider::bounds() const {
    const Transform& t = transform();
    return Bounds{center_, size_ * 0.5f}.MapCorners([&t](Vector3 p) { return t.TransformPoint(p); });
}

std::optional<RaycastHit> BoxCollider::Raycast(const Ray& ray, float maxDistance) const {
    // In the box's own space the box is axis-aligned; the map is affine, so a distance t along the
    // world ray is the same t along the mapped ray.
    const Transform& t = transform();
    Vector3 origin = t.InverseTransformPoint(ray.origin);
    Vector3 direction = t.InverseTransformVector(ray.direction);
    Bounds local{center_, Vector3{std::fabs(size_.x), std::fabs(size_.y), std::fabs(size_.z)} * 0.5f};
    if (local.Contains(origin)) return std::nullopt;
    float distance = 0;
    if (!local.IntersectRay(origin, direction, distance) || distance > maxDistance) return std::nullopt;

    // The face entered: the axis where the entry point lies on the box's surface.
    Vector3 p = origin + direction * distance - local.center;
    Vector3 e = local.extents;
    Vector3 n;
    float best = Mathf::Infinity;
    const float gaps[3] = {std::fabs(std::fabs(p.x) - e.x), std::fabs(std::fabs(p.y) - e.y),
                           std::fabs(std::fabs(p.z) - e.z)};
    const Vector3 normals[3] = {
        {p.x < 0 ? -1.0f : 1.0f, 0, 0}, {0, p.y < 0 ? -1.0f : 1.0f, 0}, {0, 0, p.z < 0 ? -1.0f : 1.0f}};
    for (int i = 0; i < 3; ++i)
        if (gaps[i] < best) {
            best = gaps[i];
            n = normals[i];
        }
    RaycastHit hit;
    hit.collider = const_cast<BoxCollider*>(this);
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    // Normals map with the inverse transpose; for a rotation with scale, rotate then divide by scale.
    Vector3 s = t.lossyScale();
    auto safe = [](float v) { return std::fabs(v) < 1e-12f ? 1e-12f : v; };
    hit.normal =
        t.TransformDirection(Vector3{n.x / safe(s.x), n.y / safe(s.y), n.z / safe(s.z)}).Normalized();
    return hit;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> best;
    ForEachHit(ray, maxDistance, layerMask, [&best](const RaycastHit& hit) {
        if (!best || hit.distance < best->distance) best = hit;
    });
    return best;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    ForEachHit(ray, maxDistance, layerMask, [&hits](const RaycastHit& hit) { hits.push_back(hit); });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance,
                             int layerMask) {
    // Insertion into the sorted prefix keeps the nearest hits without allocating.
    std::size_t count = 0;
    ForEachHit(ray, maxDistance, layerMask, [&](const RaycastHit& hit) {
        std::size_t at = count;
        while (at > 0 && hit.distance < results[at - 1].distance) --at;
        if (at >= results.size()) return;
        std::size_t last = std::min(count, results.size() - 1);
        for (std::size_t i = last; i > at; --i) results[i] = results[i - 1];
        results[at] = hit;
        count = std::min(count + 1, results.size());
    });
    return static_cast<int>(count);
}

const std::vector<Collider*>& Physics::allColliders() {
    return Colliders();
}

}  // namespace hw::platform
