/*
 * Supplies the scalar, vector, rotation and simple geometry maths that the rest of the engine
 * layer builds on, as small value types that own nothing and inline functions that keep no state.
 * The scalar helpers come first because the later types lean on them: vectors use the clamping and
 * the epsilon, rotations use vector cross products and normalising, and boxes, rays and planes use
 * vectors. Angles cross the interface in degrees and become radians only inside the trigonometry.
 * Degenerate input, such as a direction with no length, mostly gives a neutral result (zero
 * vector, identity rotation) instead of a division by zero. Several tests assume unit-length
 * directions or quaternions, which the constructors and factories here produce but which direct
 * writes to the public fields can break.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace hw::platform {

// --- scalar helpers ----------------------------------------------------------------------------------------

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Epsilon = 1e-6f;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
// The upper limit is applied last, so hi wins if lo is greater than hi. A NaN v fails both
// comparisons and comes back as NaN.
inline float Clamp(float v, float lo, float hi) {
    return std::min(std::max(v, lo), hi);
}
inline float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}
inline int Clamp(int v, int lo, int hi) {
    return std::min(std::max(v, lo), hi);
}
// With t clamped the result stays between a and b; LerpUnclamped runs past the ends instead, so a
// = 10, b = 20, t = 1.5 gives 20 here and 25 there.
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// The inverse of Lerp: a = 10, b = 20, v = 15 gives 0.5. An empty range gives 0 instead of
// dividing by zero, and a descending range (a > b) also works because both differences change
// sign.
inline float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
inline bool Approximately(float a, float b) {
    // The tolerance is relative for large values and has a floor of 0.000008 for small ones, the
    // two meeting at a magnitude of 8. Around 1000 it is about 0.001. Without the floor, comparing
    // against zero would almost never succeed.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8.0f);
}
inline float Repeat(float t, float length) {
    // Flooring, unlike truncation, brings negative t into range too: t = -30 with length 360 gives
    // -30 + 360 = 330. The clamp catches rounding that strays just outside, so a result equal to
    // length is possible. The length must be positive.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
inline float PingPong(float t, float length) {
    // Folds t into one full there-and-back period, then mirrors its second half. With length 2, t
    // = 3 stays 3 within the period of 4 and gives 2 - |3 - 2| = 1, on the way back down.
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}
inline float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself once it is within reach prevents overshoot and makes the final
    // value exact, so callers can compare against it. A negative maxDelta steps away from the
    // target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}
// The shortest signed difference between two angles in degrees, in [-180, 180).
inline float DeltaAngle(float current, float target) {
    // Going from 350 to 10, the difference -340 repeats to 20. Going from 10 to 350, 340 is past
    // the half turn and becomes -20. Should Repeat round up to exactly 360, the next line turns
    // that into 0.
    float d = Repeat(target - current, 360.0f);
    return d >= 180.0f ? d - 360.0f : d;
}

namespace detail {
// One of eight lattice gradients, picked by a hash of the lattice point, dotted with the offset.
inline float LatticeGradient(std::uint32_t ix, std::uint32_t iy, float dx, float dy) {
    // Unsigned overflow is well defined, so the hash gives the same bits on each run. The shifts
    // carry high bits downwards because only the lowest three bits choose the gradient. Changing a
    // constant or a shift changes the noise pattern everywhere.
    std::uint32_t h = ix * 0x8da6b343u ^ iy * 0xd8163841u;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    switch (h & 7u) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        case 3:
            return -dx - dy;
        case 4:
            return dx;
        case 5:
            return -dx;
        case 6:
            return dy;
        default:
            return -dy;
    }
}
inline float NoiseFade(float t) {
    // The polynomial 6t^5 - 15t^4 + 10t^3 runs from 0 to 1 with zero first and second derivatives
    // at both ends, so neighbouring noise cells join without visible creases. At t = 0.5 it gives
    // 0.5.
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}
}  // namespace detail

// Smooth 2D gradient noise in [0, 1]: 0.5 on every integer lattice point, the same value for the same
// point on every run.
inline float PerlinNoise(float x, float y) {
    // Floor rather than truncation keeps the offsets in [0, 1) for negative input: x = -0.25 lies
    // in cell -1 with dx = 0.75.
    const float fx = std::floor(x), fy = std::floor(y);
    // Lattice coordinates wrap (unsigned) so far-away points stay defined.
    const auto ix = static_cast<std::uint32_t>(static_cast<std::int64_t>(fx));
    // The step through a signed 64-bit integer matters because converting a negative float
    // straight to an unsigned type is undefined, while signed to unsigned wraps. The floored
    // coordinate must still fit in 64 bits.
    const auto iy = static_cast<std::uint32_t>(static_cast<std::int64_t>(fy));
    const float dx = x - fx, dy = y - fy;
    const float u = detail::NoiseFade(dx), v = detail::NoiseFade(dy);
    // Each corner's gradient is dotted with the offset from that same corner, hence the -1 for the
    // far ones. Adjacent cells hash their shared corners identically, which keeps the noise
    // continuous. On a lattice point the near corner's offset is zero and the fades are zero, so n
    // is 0 and the result 0.5.
    const float n00 = detail::LatticeGradient(ix, iy, dx, dy);
    const float n10 = detail::LatticeGradient(ix + 1u, iy, dx - 1.0f, dy);
    const float n01 = detail::LatticeGradient(ix, iy + 1u, dx, dy - 1.0f);
    const float n11 = detail::LatticeGradient(ix + 1u, iy + 1u, dx - 1.0f, dy - 1.0f);
    const float bottom = n00 + (n10 - n00) * u;
    const float top = n01 + (n11 - n01) * u;
    const float n = bottom + (top - bottom) * v;  // in [-1, 1] with these gradients
    return Clamp01(0.5f * (n + 1.0f));
}
}  // namespace Mathf

// The sum of two 32-bit counts, pinned at the limits instead of wrapping round (a huge grant must not turn
// a balance into a huge debt).
inline std::int32_t SaturatingAdd(std::int32_t a, std::int32_t b) {
    // Widening must happen before the addition, since signed 32-bit overflow is undefined. For
    // example 2147483647 + 1 is held as 2147483648 and then pinned back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// --- vectors -----------------------------------------------------------------------------------------------

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    float Magnitude() const { return std::sqrt(x * x + y * y); }
    float SqrMagnitude() const { return x * x + y * y; }
    Vector2 Normalized() const {
        float m = Magnitude();
        // A vector no longer than Epsilon becomes the zero vector, so callers cannot assume that
        // the result has length 1.
        return m > Mathf::Epsilon ? Vector2{x / m, y / m} : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Exact comparison with no tolerance, as in the other types here; values that went through
    // arithmetic may differ in the last bit.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vector2 never turns into a Vector3 silently; z becomes 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Down() { return {0, -1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }
    static constexpr Vector3 Back() { return {0, 0, -1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Left() { return {-1, 0, 0}; }
    constexpr Vector2 XY() const { return {x, y}; }
    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    float SqrMagnitude() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        float m = Magnitude();
        return m > Mathf::Epsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign: Right x Up gives Forward, and Up x Forward gives
    // Right. LookRotation depends on this handedness to build its axes.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.Magnitude();
        // The distance check snaps to the target and avoids overshoot. The Epsilon check also
        // keeps the division below from dividing by zero when the points coincide and maxDelta is
        // negative.
        if (m <= maxDelta || m < Mathf::Epsilon) return target;
        return current + d / m * maxDelta;
    }
    // The unsigned angle between two directions, in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        // Multiplying the squared lengths first needs one square root instead of two. Neither
        // input has to be normalised, and a zero-length one gives 0 degrees.
        float denominator = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly beyond 1, where acos returns
        // NaN; the clamp prevents that.
        return std::acos(Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)};
    }
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
        // Dividing by the squared length lets the normal have any usable length. With v = (1, 2,
        // 3) and normal (0, 2, 0), the dot product 4 over 4 gives a factor of 1, leaving (1, 0,
        // 3). A near-zero normal defines no plane, so v is returned unchanged.
        float sq = Dot(normal, normal);
        if (sq < Mathf::Epsilon) return v;
        return v - normal * (Dot(v, normal) / sq);
    }
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
};

struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_ = 0, float w_ = 0) : x(x_), y(y_), z(z_), w(w_) {}
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

struct Vector2Int {
    int x = 0, y = 0;
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
};

// --- rotations ---------------------------------------------------------------------------------------------

// Rotations. Euler angles are in degrees and rotate about Z first, then X, then Y (q = Y * X * Z), so
// yaw stays about the world up axis.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

    // Stores the axis scaled by the sine of half the angle, and its cosine in w, so 90 degrees
    // about Up gives y and w of about 0.7071. The axis is normalised first; one without length
    // gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        Vector3 n = axis.Normalized();
        if (n.SqrMagnitude() < Mathf::Epsilon) return Identity();
        float half = degrees * Mathf::Deg2Rad * 0.5f;
        float s = std::sin(half);
        return {n.x * s, n.y * s, n.z * s, std::cos(half)};
    }
    static Quaternion Euler(float xDeg, float yDeg, float zDeg) {
        return AngleAxis(yDeg, Vector3::Up()) * AngleAxis(xDeg, Vector3::Right()) *
               AngleAxis(zDeg, Vector3::Forward());
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

    // Euler angles in degrees, each in [0, 360); x is kept within [-90, 90] (as 270..360 and 0..90).
    Vector3 EulerAngles() const {
        // Inverse of Y * X * Z. The general branch stays accurate while cos(x) is well above float noise;
        // looking straight up or down, y and z turn about the same axis, so z is folded into y.
        float sinX = 2.0f * (w * x - y * z);
        // Rounding can carry the sine slightly outside [-1, 1], which would make asin return NaN.
        sinX = Mathf::Clamp(sinX, -1.0f, 1.0f);
        float ex, ey, ez;
        // This branch starts at about 89.9 degrees of pitch, where the two atan2 calls below would
        // have both arguments close to zero. Only the combined turn survives: Euler(90, 50, 20)
        // reads back as (90, 30, 0), which is the same rotation.
        if (std::fabs(sinX) > 0.999999f) {
            ex = std::copysign(90.0f, sinX);
            ey = std::atan2(2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
            // With z taken as 0, the terms above are minus the sine and plus the cosine of y, so
            // the angle comes out negated and is turned back here.
            ey = -ey;
            ez = 0;
        } else {
            ex = std::asin(sinX) * Mathf::Rad2Deg;
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
        }
        auto wrap = [](float a) {
            // The remainder keeps the sign of its input, so -90 stays -90 and then becomes 270.
            // Results within 0.0001 of a full turn are set to 0, so a tiny negative angle does not
            // read as almost 360 and the upper end stays excluded.
            a = std::fmod(a, 360.0f);
            if (a < 0) a += 360.0f;
            if (a >= 360.0f - 1e-4f) a = 0;
            return a;
        };
        return {wrap(ex), wrap(ey), wrap(ez)};
    }

    Quaternion Inverse() const {
        // Dividing the conjugate by the squared length makes this a true inverse for non-unit
        // quaternions too; a near-zero one gives the identity.
        float n = x * x + y * y + z * z + w * w;
        if (n < Mathf::Epsilon) return Identity();
        return {-x / n, -y / n, -z / n, w / n};
    }
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Angle(Quaternion a, Quaternion b) {
        // q and -q describe the same rotation, so the sign of the dot product is dropped. Both
        // inputs must be unit length. Angles under roughly 0.16 degrees are reported as exactly 0,
        // which RotateTowards relies on.
        float d = std::min(std::fabs(Dot(a, b)), 1.0f);
        return d > 1.0f - Mathf::Epsilon ? 0.0f : 2.0f * std::acos(d) * Mathf::Rad2Deg;
    }
    static Quaternion Slerp(Quaternion a, Quaternion b, float t) {
        return SlerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t) {
        float d = Dot(a, b);
        // A negative dot product means b is stored with the opposite sign, and blending as it
        // stands would take the long way round. Negating all four components keeps the rotation
        // and picks the shorter arc.
        if (d < 0) {
            b = {-b.x, -b.y, -b.z, -b.w};
            d = -d;
        }
        // For nearly equal rotations sin(theta) approaches zero and the division below loses
        // precision. A straight blend is practically the same there, but it shortens the
        // quaternion slightly and so needs normalising.
        if (d > 0.9995f) {
            Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                         a.w + (b.w - a.w) * t};
            return r.Normalized();
        }
        float theta = std::acos(d);
        float s = std::sin(theta);
        // The weights are 1 and 0 at t = 0 and 0 and 1 at t = 1, with constant turning speed
        // between. A t outside that range keeps turning along the same arc.
        float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
        return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    }
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up()) {
        Vector3 f = forward.Normalized();
        if (f.SqrMagnitude() < Mathf::Epsilon) return Identity();
        Vector3 r = Vector3::Cross(up, f).Normalized();
        if (r.SqrMagnitude() < Mathf::Epsilon) {
            // Up is parallel to forward: any right perpendicular to forward gives a valid rotation.
            r = Vector3::Cross(std::fabs(f.y) < 0.9f ? Vector3::Up() : Vector3::Forward(), f).Normalized();
        }
        // No normalising is needed, because f and r are already unit length and perpendicular.
        Vector3 u = Vector3::Cross(f, r);
        // Rotation matrix columns r, u, f -> quaternion.
        float m00 = r.x, m01 = u.x, m02 = f.x;
        float m10 = r.y, m11 = u.y, m12 = f.y;
        float m20 = r.z, m21 = u.z, m22 = f.z;
        float trace = m00 + m11 + m22;
        Quaternion q;
        // The branches choose a quaternion component that is large enough to divide by; s is four
        // times that component and about 2 or more. Facing (0, 0, -1) gives diagonal -1, 1, -1, so
        // the third branch runs with s = 4 and yields (0, 1, 0, 0), a half turn about Up.
        if (trace > 0) {
            float s = std::sqrt(trace + 1.0f) * 2.0f;
            q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
        } else if (m00 > m11 && m00 > m22) {
            float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
            q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
        } else if (m11 > m22) {
            float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
            q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
        } else {
            float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
            q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
        }
        return q.Normalized();
    }
    // Turns from toward to by at most maxDegrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
        float angle = Angle(from, to);
        // The zero check guards the division below, and both cases return the target itself so
        // that repeated calls finish exactly on it.
        if (angle <= maxDegrees || angle == 0.0f) return to;
        return SlerpUnclamped(from, to, maxDegrees / angle);
    }
    Quaternion Normalized() const {
        float n = std::sqrt(x * x + y * y + z * z + w * w);
        return n < Mathf::Epsilon ? Identity() : Quaternion{x / n, y / n, z / n, w / n};
    }

    // The order matters: a * b applies b first and then a.
    friend Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend Vector3 operator*(Quaternion q, Vector3 v) {
        // An expanded form of q * v * inverse(q) that costs two cross products. It holds only for
        // a unit q; otherwise the vector is distorted as well as turned. A 90 degree turn about Up
        // takes Forward to Right.
        Vector3 u{q.x, q.y, q.z};
        Vector3 t = Vector3::Cross(u, v) * 2.0f;
        return v + t * q.w + Vector3::Cross(u, t);
    }
    // Compares components, so q and -q are unequal although they rotate alike; Angle returns 0 for
    // such a pair of unit quaternions.
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
};

// --- colours, rectangles, bounds, rays and planes ----------------------------------------------------------

struct Color {
    // A default colour is opaque white, not transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static Color Lerp(Color a, Color b, float t) {
        t = Mathf::Clamp01(t);
        return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(Color x, Color y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const {
        // The minimum edges belong to the rectangle and the maximum edges do not, so a point on
        // the border between two adjoining rectangles falls in only one of them. A zero or
        // negative width or height contains nothing.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool Overlaps(const Rect& o) const {
        // Strict comparisons mean that rectangles which merely share an edge do not overlap.
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    friend constexpr bool operator==(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
    }
};

// An axis-aligned box given by centre and half-extents.
struct Bounds {
    Vector3 center;
    Vector3 extents;
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }
    bool Contains(Vector3 p) const {
        Vector3 lo = min(), hi = max();
        // Both faces count as inside here, unlike Rect::Contains, and Intersects likewise accepts
        // boxes that only touch.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
    // Only ever grows the box. A default Bounds is a point at the origin, so growing from it keeps
    // the origin inside; start from a box centred on the first point instead.
    void Encapsulate(Vector3 p) { *this = FromMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
    // The box around the eight corners taken through a point map (a transform to world space).
    template <class MapPoint>
    Bounds MapCorners(MapPoint&& map) const {
        // Starting from the mapped centre avoids pulling the origin into the result. The three
        // bits of i choose the signs of the corner, so i = 5 is +x, -y, +z. Under rotation the new
        // box is usually larger than the old one, so repeated mapping inflates it.
        Bounds b{map(center), {}};
        for (int i = 0; i < 8; ++i)
            b.Encapsulate(map(center + Vector3{i & 1 ? extents.x : -extents.x, i & 2 ? extents.y : -extents.y,
                                               i & 4 ? extents.z : -extents.z}));
        return b;
    }
    bool Intersects(const Bounds& o) const {
        Vector3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
        return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
    }
    // Entry distance of a ray along its (normalised) direction; 0 when it starts inside; false on a miss.
    bool IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
        // Intersects the ray's distance interval with the box's slab on each axis. Starting tMin
        // at 0 discards whatever lies behind the origin and gives 0 for a start inside.
        float tMin = 0.0f, tMax = Mathf::Infinity;
        const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
        const Vector3 lo = min(), hi = max();
        const float l[3] = {lo.x, lo.y, lo.z}, h[3] = {hi.x, hi.y, hi.z};
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces can never cross them, so it misses unless it
            // already lies between them; skipping the axis also avoids dividing by zero.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < l[i] || o[i] > h[i]) return false;
                continue;
            }
            float t0 = (l[i] - o[i]) / d[i], t1 = (h[i] - o[i]) / d[i];
            // A negative direction component meets the upper face first, so the two distances are
            // put in order. For a box from -1 to 1 and a ray from z = -5 along +z, this axis gives
            // 4 and 6, and the entry distance is 4.
            if (t0 > t1) std::swap(t0, t1);
            tMin = std::max(tMin, t0);
            tMax = std::min(tMax, t1);
            if (tMin > tMax) return false;
        }
        // Written only on a hit; after a miss the caller's variable keeps its old value.
        distance = tMin;
        return true;
    }
};

// A half-line: origin and a normalised direction.
struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();
    constexpr Ray() = default;
    // Normalising makes GetPoint's distance a true length. A direction without length becomes the
    // zero vector, and assigning the field directly skips this step.
    Ray(Vector3 origin_, Vector3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// The plane of points p with Dot(normal, p) + distance == 0.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;
    constexpr Plane() = default;
    // The distance is computed from the member normal, already normalised because it is declared
    // first; swapping the two fields would break this. Normal (0, 2, 0) through (0, 3, 0) gives
    // (0, 1, 0) and distance -3.
    Plane(Vector3 inNormal, Vector3 inPoint)
        : normal(inNormal.Normalized()), distance(-Vector3::Dot(normal, inPoint)) {}
    // Here d is taken as it is and not rescaled with the normal, so it must already refer to the
    // unit-length normal.
    Plane(Vector3 inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}
    float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    // A point exactly on the plane counts as not on the positive side.
    bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    // The distance along the ray to the plane. A parallel ray gives false and 0; a plane behind the
    // origin gives false with the negative distance, as the engine the game was built on reports it.
    bool Raycast(const Ray& ray, float& enter) const {
        float along = Vector3::Dot(ray.direction, normal);
        // Putting the ray's point into the plane equation and solving for the distance gives from
        // / along. From (0, 10, 0) straight down onto the ground plane, that is -10 / -1 = 10.
        float from = -Vector3::Dot(ray.origin, normal) - distance;
        if (std::fabs(along) < Mathf::Epsilon) {
            enter = 0.0f;
            return false;
        }
        enter = from / along;
        // An origin lying on the plane gives a distance of 0 and therefore false.
        return enter > 0.0f;
    }
};

}  // namespace hw::platform
