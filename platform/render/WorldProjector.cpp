/*
 * Projects points and boxes of the scene to the screen and adds them to a DrawList. One of the
 * Begin calls must come first: it copies the camera's projection and caches its forward axis, and
 * the other methods work from that copy until the next Begin. AddBox splits a box into six faces,
 * and AddFace drops those turned away, cuts the rest at the near plane, shades them and adds them
 * as polygons.
 */
#include "platform/render/WorldProjector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/render/DrawList.h"

namespace hw::platform {
namespace {

// Corner indices of each face of a box whose corner i has bit 0 = +x, bit 1 = +y, bit 2 = +z, wound
// counter-clockwise seen from outside, with the face's outward axis.
struct Face {
    int corners[4];
    Vector3 normal;
};
// AddFace judges visibility by the normal and not by the winding, so a row's corners and its
// normal must describe the same side.
constexpr Face kFaces[6] = {
    {{2, 3, 7, 6}, {0, 1, 0}},   // top
    {{0, 4, 5, 1}, {0, -1, 0}},  // bottom
    {{1, 5, 7, 3}, {1, 0, 0}},  {{0, 2, 6, 4}, {-1, 0, 0}},
    {{4, 6, 7, 5}, {0, 0, 1}},  {{0, 1, 3, 2}, {0, 0, -1}},
};

// Light from above and a little from the side, so the faces of a box tell apart.
float Shade(Vector3 normal) {
    // Top faces get 1.0 and the bottom 0.62, since a downward normal adds nothing. The +x side
    // gets 0.74, -x 0.50, +z 0.56 and -z 0.68. A tilted normal can pass 1, which is why AddFace
    // clamps the result.
    return 0.62f + 0.38f * std::max(0.0f, normal.y) + 0.12f * normal.x - 0.06f * normal.z;
}

}  // namespace

bool WorldProjector::Begin() {
    const Camera* camera = Camera::main();
    // Without a main camera the old projection stays in place, but the cleared flag makes Project,
    // AddBox and AddLabel give nothing.
    active_ = camera != nullptr;
    if (active_) Begin(camera->Projection());
    return active_;
}

void WorldProjector::Begin(const CameraProjection& projection) {
    projection_ = projection;
    forward_ = projection.rotation * Vector3::Forward();
    active_ = true;
}

float WorldProjector::Depth(Vector3 world) const {
    // Measured along the view axis, not in a straight line: a point 10 ahead and 5 to the side has
    // depth 10.
    return Vector3::Dot(world - projection_.position, forward_);
}

std::optional<Vector2> WorldProjector::Project(Vector3 world) const {
    // Checked before projecting, because a perspective divide gives no usable position for a point
    // at or behind the camera.
    if (!active_ || Depth(world) <= projection_.nearClipPlane) return std::nullopt;
    Vector3 p = projection_.WorldToScreenPoint(world);
    return Vector2{p.x, p.y};
}

void WorldProjector::AddBox(DrawList& out, const Transform& space, Vector3 center, Vector3 size, Color color,
                            const GameObject* source) const {
    if (!active_ || color.a <= 0) return;
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // Corner 5 is binary 101, so +x, -y, +z: with centre (0, 0, 0) and size (2, 4, 6) it is
        // (1, -2, 3).
        Vector3 local{center.x + (i & 1 ? 0.5f : -0.5f) * size.x, center.y + (i & 2 ? 0.5f : -0.5f) * size.y,
                      center.z + (i & 4 ? 0.5f : -0.5f) * size.z};
        corners[i] = space.TransformPoint(local);
    }
    for (const Face& face : kFaces) {
        Vector3 quad[4] = {corners[face.corners[0]], corners[face.corners[1]], corners[face.corners[2]],
                           corners[face.corners[3]]};
        Vector3 normal = space.TransformDirection(face.normal);
        AddFace(out, quad, normal, color, source);
    }
}

void WorldProjector::AddBox(DrawList& out, const BoxCollider& box, Color color,
                            const GameObject* source) const {
    AddBox(out, box.transform(), box.center(), box.size(), color, source);
}

void WorldProjector::AddFace(DrawList& out, const Vector3 (&corners)[4], Vector3 normal, Color color,
                             const GameObject* source) const {
    Vector3 middle = (corners[0] + corners[1] + corners[2] + corners[3]) * 0.25f;
    // Orthographic view rays are all parallel, so the camera's position does not matter there,
    // only its direction.
    Vector3 toCamera = projection_.orthographic ? forward_ * -1.0f : projection_.position - middle;
    // Faces seen edge-on add nothing.
    if (Vector3::Dot(normal, toCamera.Normalized()) <= 1e-4f) return;
    // Cut the face at the near plane: a room the camera stands over still shows its near part.
    const float nearPlane = projection_.nearClipPlane + 1e-3f;
    // Cutting a four-sided face with one plane leaves at most five points.
    Vector3 kept[DrawOp::kMaxPoints];
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        Vector3 a = corners[i], b = corners[(i + 1) % 4];
        float da = Depth(a) - nearPlane, db = Depth(b) - nearPlane;
        if (da >= 0) kept[count++] = a;
        // An edge that crosses the plane adds its crossing point: with da = 3 and db = -1 that is
        // 3/4 of the way from a to b. The signs differ here, so da - db is never zero.
        if ((da >= 0) != (db >= 0)) kept[count++] = a + (b - a) * (da / (da - db));
    }
    // Nothing is left when the whole face lies behind the near plane.
    if (count < 3) return;
    Vector2 points[DrawOp::kMaxPoints];
    for (int i = 0; i < count; ++i) {
        Vector3 p = projection_.WorldToScreenPoint(kept[i]);
        points[i] = {p.x, p.y};
    }
    float shade = std::clamp(Shade(normal), 0.0f, 1.0f);
    Color shaded{color.r * shade, color.g * shade, color.b * shade, color.a};
    out.AddQuad(std::span<const Vector2>(points, static_cast<std::size_t>(count)), shaded,
                DrawSource::WorldObject, source);
}

void WorldProjector::AddLabel(DrawList& out, Vector3 world, std::string_view text, float fontSize,
                              float width, Color color, const GameObject* source) const {
    std::optional<Vector2> at = Project(world);
    if (!at || text.empty()) return;
    float height = fontSize * 1.4f;
    // The box is centred on the point: font size 20 and width 100 at (300, 200) give {250, 186,
    // 100, 28}.
    out.AddText({at->x - width / 2, at->y - height / 2, width, height}, text, fontSize, color,
                DrawSource::WorldObject, source);
}

}  // namespace hw::platform
