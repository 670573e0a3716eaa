#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/runtime/Json.h"

namespace hw::platform {

// One walkable rectangle on the ground plane (x, z) at height y, as the house layouts list them.
struct NavMeshRect {
    float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
    float y = 0;
};
HW_JSON_RECORD(NavMeshRect, minX, minZ, maxX, maxZ, y)

struct NavMeshHit {
    Vector3 position;
    float distance = 0;
    int rect = -1;  // index of the rectangle the point lies on
    bool hit = false;
};

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
    void Clear() {
        corners.clear();
        status = NavMeshPathStatus::PathInvalid;
    }
    float Length() const;
};

// The walkable area: a union of axis-aligned rectangles. Rectangles that overlap or share an edge
// (touching within kJoinTolerance along a stretch longer than that) connect; paths are straight segments
// that never leave the union. Paths are found by a search over the rectangles, then shortened where a
// straight line stays on the area: short and deterministic, not always the shortest.
class NavMeshData {
  public:
    static constexpr float kJoinTolerance = 1e-3f;

    NavMeshData() = default;
    explicit NavMeshData(std::vector<NavMeshRect> rects);
    // A JSON list of rectangles; false (and an empty area) when the text is not such a list.
    static bool FromJson(std::string_view text, NavMeshData& out,
                         std::vector<std::string>* warnings = nullptr);

    const std::vector<NavMeshRect>& rects() const { return rects_; }
    bool empty() const { return rects_.empty(); }

    // The nearest point of the area (3D distance, heights included) within maxDistance.
    bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance) const;
    // From the nearest area points to both ends (each within snapDistance). Complete when the ends are
    // connected; otherwise partial, ending at the reachable point nearest to the target.
    bool CalculatePath(Vector3 from, Vector3 to, NavMeshPath& path, float snapDistance) const;
    // The segment stays on the area (ground plane only).
    bool SegmentOnArea(Vector3 a, Vector3 b) const;

  private:
    struct Link {
        int to;
        Vector2 portalMin, portalMax;  // the shared region (x, z), a segment or a rectangle
    };
    void BuildLinks();
    Vector3 OnRect(int rect, Vector2 p) const;

    std::vector<NavMeshRect> rects_;
    std::vector<std::vector<Link>> links_;
};

// The scene's walkable area, which every agent walks on. The house loader sets it; tests set their own.
class NavMesh {
  public:
    static constexpr int kAllAreas = -1;
    // How far a path end or a warp target may lie off the area and still count as on it.
    static constexpr float kOnMeshDistance = 0.25f;

    static void SetData(NavMeshData data);
    static const NavMeshData& Data();
    static void Clear();

    static bool SamplePosition(Vector3 source, NavMeshHit& hit, float maxDistance, int areaMask = kAllAreas);
    static bool CalculatePath(Vector3 from, Vector3 to, int areaMask, NavMeshPath& path);
};

}  // namespace hw::platform
