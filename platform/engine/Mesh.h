#pragma once

#include <algorithm>
#include <vector>

#include "platform/engine/Math.h"

namespace hw::platform {

// A mesh asset as data: vertex positions, optional texture coordinates (one per vertex) and a triangle
// index list.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;

    // The box around the vertices (empty at the origin without any).
    Bounds bounds() const {
        if (vertices.empty()) return {};
        Vector3 lo = vertices.front(), hi = vertices.front();
        for (const Vector3& v : vertices) {
            lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
            hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
        }
        return Bounds::FromMinMax(lo, hi);
    }
};

}  // namespace hw::platform
