/*
 * Pins down the conventions of the engine math: rotation order, axis directions, matrix layout of
 * translation, rotation and scale, projection range, plane hits, angle wrapping and saturating
 * addition. Results are compared with hand-worked values or with a second way of computing the
 * same thing, mostly within a tolerance because of float rounding. Exact comparison is kept for
 * results that must be returned as they are, such as an identity rotation or a pinned limit.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

#include "platform/engine/Math.h"
#include "platform/engine/Matrix4x4.h"

namespace hw::platform {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Compares angles modulo 360, so -30 and 330 count as equal and so do 359.99 and nearly 0.
float AngleDiff(float a, float b) {
    return std::fabs(Mathf::DeltaAngle(a, b));
}

struct EulerCase {
    Vector3 angles;
    // Also set for x = 90 and x = 270 when z is 0: at the pole z folds into y, so a zero z loses
    // nothing and the angles still return.
    bool canonical;  // x in (-90, 90): the same three angles must come back (mod 360)
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, GivesTheSameRotationInRange) {
    const auto& c = GetParam();
    Quaternion q = Quaternion::Euler(c.angles);
    Vector3 back = q.EulerAngles();
    // The upper bound is exclusive: a full turn must come back as 0, and a negative input such as
    // -30 as 330.
    for (float v : {back.x, back.y, back.z}) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 360.0f);
    }
    // Compares the rotations and not the angles, since different triples can describe the same
    // rotation. This check therefore holds for every case, including those at the poles.
    EXPECT_LT(Quaternion::Angle(Quaternion::Euler(back), q), 0.05f)
        << back.x << " " << back.y << " " << back.z;
    if (c.canonical) {
        EXPECT_LT(AngleDiff(back.x, c.angles.x), 1e-2f);
        EXPECT_LT(AngleDiff(back.y, c.angles.y), 1e-2f);
        EXPECT_LT(AngleDiff(back.z, c.angles.z), 1e-2f);
    }
}

// Examples of cases that cannot return their own angles: {120, 0, 0} is the same rotation as {60,
// 180, 180}, and {90, 30, 40} the same as {90, 350, 0}, because at x = 90 only the difference y -
// z matters.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{{0, 0, 0}, true}, EulerCase{{30, 45, 60}, true},
                                           EulerCase{{-30, 200, 10}, true}, EulerCase{{10, -170, -45}, true},
                                           EulerCase{{89.5f, 10, 20}, true},
                                           EulerCase{{-89.5f, 300, 5}, true},
                                           EulerCase{{89.8f, 30, 40}, true},
                                           EulerCase{{89.99f, 33, 47}, false},  // close to the pole
                                           EulerCase{{90, 30, 0}, true},        // gimbal: z folds into y
                                           EulerCase{{90, 30, 40}, false}, EulerCase{{-90, 10, 20}, false},
                                           EulerCase{{270, 15, 0}, true}, EulerCase{{120, 0, 0}, false},
                                           EulerCase{{180, 90, 180}, false}, EulerCase{{0, 360, 0}, true},
                                           EulerCase{{45, -45, 179}, true}));

TEST(Quaternion, EulerRotatesZThenXThenY) {
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), Vector3::Down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    // Z turns up to left, then Y turns left to forward.
    ExpectNear(Quaternion::Euler(0, 90, 90) * Vector3::Up(), Vector3::Forward());
    // Composition matches applying the rotations one after the other.
    Quaternion a = Quaternion::Euler(20, 40, 60), b = Quaternion::Euler(-10, 80, 5);
    Vector3 v{0.3f, -1.2f, 2.0f};
    // In a product the right-hand rotation is applied first, so swapping the factors would give a
    // different result.
    ExpectNear((a * b) * v, a * (b * v));
    ExpectNear(a.Inverse() * (a * v), v);
}

TEST(Quaternion, LookRotationFacesTheDirectionWithUpKeptUp) {
    // The directions are not all unit length, so LookRotation has to normalize. The last one
    // points almost straight down, where the sideways axis becomes hard to determine but still
    // exists.
    const Vector3 directions[] = {{0, 0, 1}, {1, 0, 0},      {0, 0, -1},
                                  {1, 2, 3}, {-4, -1, 0.5f}, {0, -1, 0.001f}};
    for (Vector3 d : directions) {
        Quaternion q = Quaternion::LookRotation(d);
        ExpectNear(q * Vector3::Forward(), d.Normalized());
        Vector3 up = q * Vector3::Up();
        EXPECT_NEAR(Vector3::Dot(up, d.Normalized()), 0.0f, 1e-4f);
        // Allows zero within rounding: up tilts towards the horizontal as the direction becomes
        // vertical, but must never point downwards.
        EXPECT_GE(up.y, -1e-4f);
        EXPECT_NEAR(Vector3::Dot(q * Vector3::Right(), Vector3::Up()), 0.0f, 1e-4f);  // no roll
    }
    // Forward parallel to up still yields a proper rotation facing forward.
    for (auto [forward, up] :
         {std::pair{Vector3::Up(), Vector3::Up()}, std::pair{Vector3::Right(), Vector3::Right()}}) {
        // The cross product of parallel vectors is zero, so no sideways axis can be derived from
        // it and another must be picked. The length check catches a result that was left
        // unnormalized or became NaN.
        Quaternion q = Quaternion::LookRotation(forward, up);
        ExpectNear(q * Vector3::Forward(), forward);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
    }
    // A zero vector has no direction, and the answer is exactly the identity rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Quaternion, RotateTowardsStepsByAtMostTheGivenAngle) {
    Quaternion from = Quaternion::Identity(), to = Quaternion::Euler(0, 90, 0);
    // The two rotations are 90 degrees apart, so a step of 30 leaves 60. A step of 120 would
    // overshoot and has to return the target itself, which is why that check is exact.
    Quaternion step = Quaternion::RotateTowards(from, to, 30);
    EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-2f);
    EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards(from, to, 120), to);
}

TEST(Matrix4x4, TrsInverseAndPointMapping) {
    Vector3 p{1, -2, 3}, s{2, 0.5f, 3};
    Quaternion q = Quaternion::Euler(10, 70, -30);
    Matrix4x4 m = Matrix4x4::TRS(p, q, s);
    Vector3 v{0.5f, 4, -1};
    // TRS scales first, then rotates, then translates. A vector, unlike a point, is not moved by
    // the translation, so p is missing from the next check.
    ExpectNear(m.MultiplyPoint3x4(v), p + q * Vector3::Scale(s, v));
    ExpectNear(m.MultiplyVector(v), q * Vector3::Scale(s, v));
    ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(v)), v);
    Matrix4x4 id = m * m.Inverse();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(id(r, c), r == c ? 1.0f : 0.0f, 1e-5f);
    // A rotation has determinant 1 and a translation does not change it, so only the scale
    // remains: 2 × 0.5 × 3 = 3.
    EXPECT_NEAR(m.Determinant(), s.x * s.y * s.z, 1e-4f);
    Matrix4x4 singular = Matrix4x4::Scale({1, 0, 1});
    // A scale of 0 on y cannot be undone. The inverse then has 0 in this element, where merely
    // inverting the x scale would have given 1.
    EXPECT_EQ(singular.Inverse()(0, 0), 0.0f);
}

TEST(Matrix4x4, PerspectiveMapsTheFrustumToTheUnitCube) {
    float fov = 60, aspect = 0.5f, n = 0.3f, f = 100;
    Matrix4x4 proj = Matrix4x4::Perspective(fov, aspect, n, f);
    float t = std::tan(fov * 0.5f * Mathf::Deg2Rad);
    // The projection looks down the negative z axis, so the near plane is at z = -n and maps to
    // -1, and the far plane at -f maps to 1.
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -n}).z, -1.0f, 1e-4f);
    EXPECT_NEAR(proj.MultiplyPoint({0, 0, -f}).z, 1.0f, 1e-4f);
    float depth = 7;
    // A point on the upper right edge of the view. With t = tan 30° ≈ 0.577, depth 7 gives y ≈
    // 4.04 and x ≈ 2.02, which must land on (1, 1). The projected z depends on the depth alone, so
    // the point on the axis supplies the expected value.
    ExpectNear(proj.MultiplyPoint({t * aspect * depth, t * depth, -depth}),
               {1, 1, proj.MultiplyPoint({0, 0, -depth}).z});
}

TEST(Plane, RaycastReportsDistanceParallelAndBehind) {
    Plane ground(Vector3::Up(), Vector3{0, 1, 0});
    float enter = 0;
    // The direction is not unit length and the Ray normalizes it. Falling 10 units also moves 10
    // units along z, so the hit is 10√2 ≈ 14.14 away, at (0, 1, 10).
    Ray down({0, 11, 0}, Vector3{0, -1, 1});
    ASSERT_TRUE(ground.Raycast(down, enter));
    EXPECT_NEAR(enter, 10.0f * std::sqrt(2.0f), 1e-4f);
    ExpectNear(down.GetPoint(enter), {0, 1, 10});
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::Forward()), enter));
    // `enter` still held the earlier hit distance, so this shows that a parallel ray overwrites it
    // with 0.
    EXPECT_EQ(enter, 0.0f);
    EXPECT_FALSE(ground.Raycast(Ray({0, 5, 0}, Vector3::Up()), enter));
    // A plane behind the origin is reported as a miss, but `enter` still receives the signed
    // distance: from y = 5 looking up, the plane at y = 1 is at -4.
    EXPECT_NEAR(enter, -4.0f, 1e-5f);
    EXPECT_NEAR(ground.GetDistanceToPoint({3, 4, 5}), 3.0f, 1e-5f);
}

TEST(Mathf, DeltaAngleIsTheShortestWay) {
    const struct {
        float from, to, expected;
    } cases[] = {{10, 30, 20}, {350, 10, 20}, {10, 350, -20}, {0, 180, -180}, {-720, 45, 45}};
    for (const auto& c : cases) EXPECT_NEAR(Mathf::DeltaAngle(c.from, c.to), c.expected, 1e-4f);
}

// Signed overflow is undefined behaviour in C++, so the limit has to be detected without relying
// on a wrapped sum. The last case combines both extremes, whose sum -1 fits and must not be
// pinned.
TEST(SaturatingAdd, PinsAtTheLimitsInsteadOfWrapping) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    const struct {
        std::int32_t a, b, expected;
    } cases[] = {{5, -7, -2}, {kMax - 1, 10, kMax}, {kMin + 1, -10, kMin}, {kMax, kMin, -1}};
    for (const auto& c : cases) EXPECT_EQ(SaturatingAdd(c.a, c.b), c.expected) << c.a << " + " << c.b;
}

}  // namespace
}  // namespace hw::platform
