/*
 * Checks AdditionalLight::IsPointInside against a plain box test done in the light's own space.
 * Each case builds a lamp under a turned room in a turned house, asks about many points, applies
 * one change to a transform or to the box, and asks again. The first round matters: an answer that
 * leaned on something worked out before the change would differ in the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/lighting/AdditionalLight.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"

using namespace hw;
using platform::GameObject;
using platform::Quaternion;
using platform::Transform;
using platform::Vector3;

namespace {

// The box test in the light's own space, on the point as the transform chain brings it there.
bool InsideInOwnSpace(const core::AdditionalLight& light, Vector3 world) {
    // Height plays no part and the edges count as inside: with centre x 3 and size x 6, a local x
    // from 0 to 6 passes, both ends included.
    const Vector3 local = light.transform().InverseTransformPoint(world);
    return local.x >= light.center.x - light.size.x / 2 && local.x <= light.center.x + light.size.x / 2 &&
           local.z >= light.center.z - light.size.z / 2 && local.z <= light.center.z + light.size.z / 2;
}

// Points on, just inside and just outside each edge of the box (as the light stands now), its corners,
// and a spread of points around it, in the world.
std::vector<Vector3> PointsAround(const core::AdditionalLight& light) {
    std::vector<Vector3> points;
    const Vector3 lo = light.center - light.size / 2, hi = light.center + light.size / 2;
    // The same nudge goes in at one edge and out at the opposite one: +1e-3 is inside at lo.x = 0
    // but outside at hi.x = 6. The smallest steps can be lost in rounding, yet both tests get the
    // same world point, so they must still agree.
    const float nudges[] = {0, 1e-7f, -1e-7f, 1e-6f, -1e-6f, 1e-5f, -1e-5f, 1e-3f, -1e-3f, 0.5f, -0.5f};
    // The heights -2 and 7 lie beyond the first box's own -1.5 to 1.5, so an answer that looked at
    // y would be caught.
    for (float nudge : nudges)
        for (float along : {0.0f, 0.3f, 0.999f, 1.0f})
            for (float y : {-2.0f, 0.0f, 7.0f}) {
                const float x = lo.x + (hi.x - lo.x) * along, z = lo.z + (hi.z - lo.z) * along;
                for (Vector3 local : {Vector3{lo.x + nudge, y, z}, Vector3{hi.x + nudge, y, z},
                                      Vector3{x, y, lo.z + nudge}, Vector3{x, y, hi.z + nudge}})
                    points.push_back(light.transform().TransformPoint(local));
            }
    // A 13 by 13 grid that does not follow the light, with x from about -10.2 to 10.2 and z from
    // about -7.8 to 7.8.
    for (int i = -6; i <= 6; ++i)
        for (int j = -6; j <= 6; ++j) points.push_back({i * 1.7f + 0.013f, 0.25f * i, j * 1.3f - 0.007f});
    return points;
}

struct ChangeCase {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    std::function<void(Transform& room, Transform& lamp, Transform& otherRoom, core::AdditionalLight&)> change;
};

class AdditionalLightInsideTest : public ::testing::TestWithParam<ChangeCase> {
  protected:
    // The objects come from GameObject::Create and the fixture owns none of them, so the scene is
    // reset after each case.
    ~AdditionalLightInsideTest() override { platform::SceneManager::Reset(); }
};

// Asked first as built and then after one change: every answer is the one the light's own space gives,
// right up to the edges, however the light or what is above it changed in between.
TEST_P(AdditionalLightInsideTest, AnswersAsItsOwnSpaceDoesAfterTheChange) {
    GameObject& house = GameObject::Create("House");
    house.transform().SetPosition({3.5f, 0, -2.25f});
    house.transform().SetRotation(Quaternion::Euler({0, 90, 0}));
    GameObject& room = GameObject::Create("Room", &house.transform());
    room.transform().SetLocalPosition({10.125f, 0.5f, 4.75f});
    room.transform().SetLocalRotation(Quaternion::Euler({0, 33, 0}));
    GameObject& otherRoom = GameObject::Create("OtherRoom");
    otherRoom.transform().SetPosition({-4, 1, 8});
    otherRoom.transform().SetRotation(Quaternion::Euler({0, -71, 0}));
    otherRoom.transform().SetLocalScale({1.5f, 1, 1.5f});
    GameObject& lamp = GameObject::Create("Lamp", &room.transform());
    lamp.transform().SetLocalPosition({1, 0, -0.5f});
    auto& light = lamp.AddComponent<core::AdditionalLight>();
    light.center = {3, 0, 2.5f};
    light.size = {6, 3, 5};

    std::vector<Vector3> before = PointsAround(light);
    for (Vector3 p : before) ASSERT_EQ(light.IsPointInside(p), InsideInOwnSpace(light, p));

    GetParam().change(room.transform(), lamp.transform(), otherRoom.transform(), light);

    std::vector<Vector3> after = PointsAround(light);
    // The old points are asked about again: one that was inside may now be outside, and an answer
    // kept from before would show there.
    after.insert(after.end(), before.begin(), before.end());
    int inside = 0;
    for (Vector3 p : after) {
        const bool expected = InsideInOwnSpace(light, p);
        inside += expected;
        EXPECT_EQ(light.IsPointInside(p), expected) << p.x << ", " << p.y << ", " << p.z;
    }
    // Two tests that say no everywhere would agree as well, so at least one point has to fall in
    // the box.
    EXPECT_GT(inside, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, AdditionalLightInsideTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](Transform&, Transform&, Transform&, core::AdditionalLight&) {}},
        ChangeCase{"RoomMoved",
                   [](Transform& room, Transform&, Transform&, core::AdditionalLight&) {
                       room.SetLocalPosition({9.5f, 0.5f, 6.0f});
                   }},
        ChangeCase{"RoomTurned",
                   [](Transform& room, Transform&, Transform&, core::AdditionalLight&) {
                       room.SetLocalRotation(Quaternion::Euler({0, 12, 0}));
                   }},
        ChangeCase{"LampScaled",
                   [](Transform&, Transform& lamp, Transform&, core::AdditionalLight&) {
                       // The 6 by 5 footprint becomes 12 by 2.5 in the world, as nothing above the
                       // lamp is scaled.
                       lamp.SetLocalScale({2, 1, 0.5f});
                   }},
        ChangeCase{"LampTilted",
                   [](Transform&, Transform& lamp, Transform&, core::AdditionalLight&) {
                       // A tilt mixes world height into local x and z, so the points' differing
                       // heights now count.
                       lamp.SetLocalRotation(Quaternion::Euler({20, 5, -10}));
                   }},
        ChangeCase{"LampMovedToAnotherRoom",
                   [](Transform&, Transform& lamp, Transform& otherRoom, core::AdditionalLight&) {
                       // The new chain leaves out the house and brings another turn and a scale of
                       // 1.5 in x and z.
                       lamp.SetParent(&otherRoom, false);
                   }},
        ChangeCase{"LampFlattened",
                   [](Transform&, Transform& lamp, Transform&, core::AdditionalLight&) {
                       // Every local x now lands on one world plane, so the mapping has no true
                       // inverse. If the inverse gives x = 0, that is still inside, as the box
                       // starts at 3 - 6 / 2 = 0.
                       lamp.SetLocalScale({0, 1, 1});
                   }},
        ChangeCase{"BoxResized",
                   [](Transform&, Transform&, Transform&, core::AdditionalLight& light) {
                       // No transform changes here, just plain fields with no setter to notice the
                       // write. The box now spans x -2.25 to 0.25 and z -3.75 to 5.25.
                       light.center = {-1, 0, 0.75f};
                       light.size = {2.5f, 1, 9};
                   }}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

}  // namespace
