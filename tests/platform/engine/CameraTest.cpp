/*
 * Verifies how a Camera converts between world, viewport and screen points and rays, and how the
 * main camera is chosen. The conversion tests run once in perspective and once in orthographic
 * mode from the same pose, so both projections must obey the same rules. The remaining tests use
 * hand-computed frustum edges and switch cameras on and off. Screen size is static state, so the
 * tests that change or depend on it reset it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/runtime/FrameLoop.h"

namespace hw::platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Subtracts the part of `v` that lies along the ray and measures what is left. This needs a
// unit-length direction. It treats the ray as an endless line, so a point behind the origin also
// gives a small distance.
float DistanceToRay(const Ray& ray, Vector3 p) {
    Vector3 v = p - ray.origin;
    return (v - ray.direction * Vector3::Dot(v, ray.direction)).Magnitude();
}

// The parameter is true for an orthographic camera and false for a perspective one.
class CameraTest : public ::testing::TestWithParam<bool> {
  protected:
    void SetUp() override {
        Screen::Reset();
        camera = &GameObject::Create("Main Camera").AddComponent<Camera>();
        camera->SetTaggedMain(true);
        camera->SetOrthographic(GetParam());
        camera->transform().SetPosition({0, 10, -10});
        camera->transform().LookAt({0, 0, 0});
    }
    void TearDown() override { Screen::Reset(); }

    FrameLoop loop;
    Camera* camera = nullptr;
};

TEST_P(CameraTest, WorldScreenAndRayRoundTrip) {
    // All of these lie in front of the camera; {1.5, 4, 6}, for instance, is 22/√2 ≈ 15.6 along
    // its forward axis.
    const Vector3 points[] = {{0, 0, 0}, {2, 0, 3}, {-3, 1, -2}, {1.5f, 4, 6}, {0.2f, -1, 0.5f}};
    for (Vector3 world : points) {
        Vector3 screen = camera->WorldToScreenPoint(world);
        Vector3 viewport = camera->WorldToViewportPoint(world);
        ExpectNear(camera->ScreenToViewportPoint(screen), viewport, 1e-4f);
        // The z of a screen or viewport point carries the depth, and the way back needs it: x and
        // y alone fix only a ray.
        ExpectNear(camera->ScreenToWorldPoint(screen), world, 1e-3f);
        ExpectNear(camera->ViewportToWorldPoint(viewport), world, 1e-3f);
        Ray ray = camera->ScreenPointToRay(screen);
        EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
        // DistanceToRay cannot tell front from back, so this makes sure that the point lies ahead
        // of the ray's origin.
        EXPECT_GT(Vector3::Dot(world - ray.origin, ray.direction), 0.0f);
        // Rays start on the near plane.
        EXPECT_NEAR(Vector3::Dot(ray.origin - camera->transform().position(), camera->transform().forward()),
                    camera->nearClipPlane(), 1e-3f);
    }
}

TEST_P(CameraTest, ProjectsTheLookedAtPointToTheCentreAndMatchesTheMatrices) {
    Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
    // The centre of the screen after Reset is (540, 960). The depth is the distance from (0, 10,
    // -10) to the origin, √(100 + 100) ≈ 14.14.
    ExpectNear(centre, {540, 960, std::sqrt(200.0f)}, 1e-2f);
    Vector3 p{3, 1, 2};
    Vector3 clip = (camera->projectionMatrix() * camera->worldToCameraMatrix()).MultiplyPoint(p);
    Vector3 viewport = camera->WorldToViewportPoint(p);
    // Clip coordinates run from -1 to 1 and viewport coordinates from 0 to 1, hence the half scale
    // and half shift. z is left out because the viewport holds a depth in world units there.
    EXPECT_NEAR(viewport.x, clip.x * 0.5f + 0.5f, 1e-4f);
    EXPECT_NEAR(viewport.y, clip.y * 0.5f + 0.5f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Projections, CameraTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Orthographic" : "Perspective"; });

TEST(Camera, FieldOfViewIsVerticalAndAspectFollowsTheScreen) {
    FrameLoop loop;
    Screen::SetSize(1000, 2000);
    Camera& camera = GameObject::Create("Camera").AddComponent<Camera>();
    camera.SetFieldOfView(90);  // at depth d the top edge is d above the centre
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
    // At depth 4 the half height is 4 × tan 45° = 4, and with aspect 0.5 the half width is 2. So y
    // = 4 is the top edge, x = 2 the right edge, and (-2, -4) the lower left corner, screen point
    // (0, 0).
    ExpectNear(camera.WorldToViewportPoint({0, 4, 4}), {0.5f, 1.0f, 4.0f}, 1e-5f);
    ExpectNear(camera.WorldToViewportPoint({2, 0, 4}), {1.0f, 0.5f, 4.0f}, 1e-5f);
    ExpectNear(camera.WorldToScreenPoint({-2, -4, 4}), {0, 0, 4}, 1e-3f);
    Screen::SetSize(2000, 1000);
    EXPECT_FLOAT_EQ(camera.aspect(), 2.0f);
    // A target texture takes over from the screen for the aspect: 256 / 512 = 0.5 although the
    // screen is now 2000 × 1000.
    camera.SetTargetTexture(std::make_shared<RenderTexture>(RenderTexture{"Portrait", 256, 512, 24}));
    EXPECT_FLOAT_EQ(camera.aspect(), 0.5f);
    camera.Render();
    EXPECT_EQ(camera.targetTexture()->renderCount, 1);
    Screen::Reset();
}

TEST(Camera, MainIsTheFirstLiveTaggedCamera) {
    FrameLoop loop;
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& untagged = GameObject::Create("Ui").AddComponent<Camera>();
    Camera& first = GameObject::Create("First").AddComponent<Camera>();
    Camera& second = GameObject::Create("Second").AddComponent<Camera>();
    first.SetTaggedMain(true);
    second.SetTaggedMain(true);
    EXPECT_EQ(Camera::main(), &first);
    // A disabled camera keeps its tag but is skipped, so the next tagged one takes over; enabling
    // it again below makes it eligible once more.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &second);
    second.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    first.SetEnabled(true);
    EXPECT_EQ(Camera::main(), &first);
    GameObject::DestroyImmediate(&first.gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
    // The second camera still exists, but its GameObject is inactive, so it is missing from the
    // list just like the destroyed one.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
    EXPECT_EQ(Camera::allCameras()[0], &untagged);
}

}  // namespace
}  // namespace hw::platform
