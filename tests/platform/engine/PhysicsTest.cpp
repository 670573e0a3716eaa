/*
 * Places box colliders along the z axis and casts rays at them, checking which collider is hit,
 * how far away and with what normal. The fixture's helper builds a box at a position and layer,
 * and its ray starts at the origin and points along +z, so a box's z position decides the order of
 * hits. The cases vary layer mask, reach, collider state, rotation and scale.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

class PhysicsTest : public ::testing::Test {
  protected:
    BoxCollider& Box(const char* name, Vector3 at, int layer) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        go.SetLayer(layer);
        return go.AddComponent<BoxCollider>();
    }

    FrameLoop loop;
    Ray forward{Vector3::Zero(), Vector3::Forward()};
};

TEST_F(PhysicsTest, RaycastTakesTheNearestHitOfTheMaskedLayers) {
    // Created out of distance order, so the nearest is not simply the first.
    BoxCollider& far = Box("Far", {0, 0, 15}, 8);
    BoxCollider& near = Box("Near", {0, 0, 5}, 8);
    BoxCollider& middle = Box("Middle", {0, 0, 10}, 9);
    // A mask holds one bit per layer: 1 << 9 admits the middle box alone, while ~(1 << 8) drops
    // both layer 8 boxes and leaves the middle one as nearest.
    const struct {
        int mask;
        float maxDistance;
        BoxCollider* expected;
    } cases[] = {
        {Physics::kAllLayers, Mathf::Infinity, &near},
        {1 << 9, Mathf::Infinity, &middle},
        {~(1 << 8), Mathf::Infinity, &middle},
        {1 << 8, Mathf::Infinity, &near},
        {1 << 9, 9.0f, nullptr},  // the middle box starts at 9.5
        {1 << 3, Mathf::Infinity, nullptr},
    };
    for (const auto& c : cases) {
        auto hit = Physics::Raycast(forward, c.maxDistance, c.mask);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr) << c.mask;
        if (!hit) continue;
        EXPECT_EQ(hit->collider, c.expected);
        // The boxes keep their default size of one unit, so the ray enters half a unit before the
        // centre: at 4.5 for the box at z = 5.
        float entry = c.expected->transform().position().z - 0.5f;
        EXPECT_NEAR(hit->distance, entry, 1e-5f);
        EXPECT_NEAR(hit->point.z, entry, 1e-5f);
        EXPECT_NEAR(hit->normal.z, -1.0f, 1e-5f);
    }

    auto all = Physics::RaycastAll(forward, 100.0f, Physics::kAllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &near);
    EXPECT_EQ(all[1].collider, &middle);
    EXPECT_EQ(all[2].collider, &far);

    // Three boxes lie on the ray but there is room for two: the call returns the number written,
    // and the farthest hit is left out.
    std::array<RaycastHit, 2> buffer;
    ASSERT_EQ(Physics::RaycastNonAlloc(forward, buffer, 100.0f, Physics::kAllLayers), 2);
    EXPECT_EQ(buffer[0].collider, &near);
    EXPECT_EQ(buffer[1].collider, &middle);
}

TEST_F(PhysicsTest, IgnoresDisabledInactiveIgnoreRaycastAndEnclosingColliders) {
    BoxCollider& disabled = Box("Disabled", {0, 0, 2}, 0);
    disabled.SetEnabled(false);
    Box("Inactive", {0, 0, 3}, 0).gameObject().SetActive(false);
    Box("Ignored", {0, 0, 4}, Physics::kIgnoreRaycastLayer);
    // With size 2 this box spans -1 to 1 on each axis and so holds the ray's origin; a ray does
    // not report a collider it starts in.
    BoxCollider& around = Box("Around", {0, 0, 0}, 0);
    around.SetSize({2, 2, 2});
    BoxCollider& target = Box("Target", {0, 0, 6}, 0);

    auto hit = Physics::Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &target);
    EXPECT_EQ(hit->transform(), &target.transform());
}

TEST_F(PhysicsTest, TurnedAndScaledBoxIsHitWhereItReallyIs) {
    BoxCollider& box = Box("Turned", {0, 0, 10}, 0);
    box.transform().SetRotation(Quaternion::Euler(0, 45, 0));
    box.transform().SetLocalScale({2, 2, 2});
    // The offset is in local units, so the scale of 2 lifts the centre to y = 0.5. The box then
    // spans y from -0.5 to 1.5 and the ray at y = 0 still meets it.
    box.SetCenter({0, 0.25f, 0});
    auto hit = Physics::Raycast(Ray({0, 0, 0}, Vector3::Forward()));
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 10.0f - std::sqrt(2.0f), 1e-4f);  // its vertical edge faces the ray
    Bounds b = box.bounds();
    EXPECT_NEAR(b.extents.x, std::sqrt(2.0f), 1e-4f);
    EXPECT_NEAR(b.extents.y, 1.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 0.5f, 1e-4f);
    // Off-centre, the ray meets the slanted face, later than it would meet an unturned box (z = 9).
    auto slanted = Physics::Raycast(Ray({0.9f, 0, 0}, Vector3::Forward()));
    ASSERT_TRUE(slanted);
    // At x = 0.9 the turned face lies 1.414 - 0.9 = 0.514 before the centre, giving a distance of
    // about 9.486.
    EXPECT_NEAR(slanted->distance, 10.0f - (std::sqrt(2.0f) - 0.9f), 1e-4f);
    EXPECT_NEAR(slanted->normal.x, std::sqrt(0.5f), 1e-4f);
    EXPECT_NEAR(slanted->normal.z, -std::sqrt(0.5f), 1e-4f);
    EXPECT_FALSE(Physics::Raycast(Ray({1.5f, 0, 0}, Vector3::Forward())));
}

}  // namespace
}  // namespace hw::platform
