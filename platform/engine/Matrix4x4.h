/*
 * Builds and applies the 4x4 transforms that place objects and project them to clip space.
 * Factories produce a matrix from a position, rotation, scale or projection, products chain them
 * with the right-hand factor applied first, and the multiply methods carry points and directions
 * through the result. The storage order is hidden behind the (row, column) accessor except in the
 * determinant and inverse code, which index the array directly. Inversion goes through the
 * adjugate and determinant, so it handles projections as well as affine transforms.
 */
#pragma once

#include <cmath>

#include "platform/engine/Math.h"

namespace hw::platform {

// A 4x4 matrix acting on column vectors (p' = M * p), stored column by column. Projections follow the
// usual clip-space convention: the view looks down -z and depth maps to [-1, 1].
struct Matrix4x4 {
    // Starts as the identity, which the factories rely on when they set only the entries that
    // differ. The translation sits in m[12], m[13] and m[14].
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    // Elements of a column are adjacent, so (0, 3) is m[12]. Indices are not checked and must be 0
    // to 3.
    float operator()(int row, int column) const { return m[row + column * 4]; }
    float& operator()(int row, int column) { return m[row + column * 4]; }

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Zero() {
        Matrix4x4 r;
        for (float& v : r.m) v = 0;
        return r;
    }
    static Matrix4x4 Translate(Vector3 t) {
        Matrix4x4 r;
        r(0, 3) = t.x;
        r(1, 3) = t.y;
        r(2, 3) = t.z;
        return r;
    }
    static Matrix4x4 Scale(Vector3 s) {
        Matrix4x4 r;
        r(0, 0) = s.x;
        r(1, 1) = s.y;
        r(2, 2) = s.z;
        return r;
    }
    static Matrix4x4 Rotate(Quaternion q) {
        Matrix4x4 r;
        // The columns of a rotation matrix are the images of the three axes, so rotating each axis
        // gives the matrix directly. The quaternion must be unit length, or the columns are not a
        // pure rotation.
        Vector3 cx = q * Vector3::Right(), cy = q * Vector3::Up(), cz = q * Vector3::Forward();
        r(0, 0) = cx.x, r(1, 0) = cx.y, r(2, 0) = cx.z;
        r(0, 1) = cy.x, r(1, 1) = cy.y, r(2, 1) = cy.z;
        r(0, 2) = cz.x, r(1, 2) = cz.y, r(2, 2) = cz.z;
        return r;
    }
    // Scale first, then rotation, then translation.
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
        Matrix4x4 r = Rotate(rotation);
        // Scaling the columns equals multiplying by a scale matrix on the right, so this matches
        // Translate * Rotate * Scale without the two full products. The bottom row stays 0, 0, 0,
        // 1.
        for (int row = 0; row < 3; ++row) {
            r(row, 0) *= scale.x;
            r(row, 1) *= scale.y;
            r(row, 2) *= scale.z;
        }
        r(0, 3) = position.x;
        r(1, 3) = position.y;
        r(2, 3) = position.z;
        return r;
    }
    // Vertical field of view in degrees.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar) {
        // Starts from zero because the bottom right entry must be 0: w has to become -z alone. The
        // aspect must be non-zero, and zNear and zFar must be positive and different.
        Matrix4x4 r = Zero();
        float f = 1.0f / std::tan(fovDegrees * Mathf::Deg2Rad * 0.5f);
        r(0, 0) = f / aspect;
        r(1, 1) = f;
        // These two entries place the near plane at -1 and the far plane at 1 after the divide.
        // With near 1 and far 3 they are -2 and -3: z = -1 gives -1 / 1, and z = -3 gives 3 / 3.
        r(2, 2) = (zFar + zNear) / (zNear - zFar);
        r(2, 3) = 2.0f * zFar * zNear / (zNear - zFar);
        r(3, 2) = -1.0f;
        return r;
    }
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
        Matrix4x4 r;
        // Each axis is scaled to a width of 2 and then shifted to centre on 0. With left 0 and
        // right 10, x becomes 0.2x - 1, so 0 maps to -1 and 10 to 1. The limits of each pair must
        // differ. The bottom row stays that of the identity, so w remains 1.
        r(0, 0) = 2.0f / (right - left);
        r(1, 1) = 2.0f / (top - bottom);
        r(2, 2) = -2.0f / (zFar - zNear);
        r(0, 3) = -(right + left) / (right - left);
        r(1, 3) = -(top + bottom) / (top - bottom);
        r(2, 3) = -(zFar + zNear) / (zFar - zNear);
        return r;
    }

    // In a * b, b acts on the vector first, so a chain reads from right to left.
    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
        Matrix4x4 r = Zero();
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                float sum = 0;
                for (int k = 0; k < 4; ++k) sum += a(row, k) * b(k, col);
                r(row, col) = sum;
            }
        return r;
    }
    Vector4 operator*(Vector4 v) const {
        return {(*this)(0, 0) * v.x + (*this)(0, 1) * v.y + (*this)(0, 2) * v.z + (*this)(0, 3) * v.w,
                (*this)(1, 0) * v.x + (*this)(1, 1) * v.y + (*this)(1, 2) * v.z + (*this)(1, 3) * v.w,
                (*this)(2, 0) * v.x + (*this)(2, 1) * v.y + (*this)(2, 2) * v.z + (*this)(2, 3) * v.w,
                (*this)(3, 0) * v.x + (*this)(3, 1) * v.y + (*this)(3, 2) * v.z + (*this)(3, 3) * v.w};
    }
    // With the projective divide (for projections).
    Vector3 MultiplyPoint(Vector3 p) const {
        Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
        // Points with w almost zero have no finite projection; dividing by 1 keeps the result
        // finite but not meaningful as a position. A negative w is used as it is, so points behind
        // a perspective view come out mirrored in x and y.
        float w = std::fabs(r.w) < 1e-20f ? 1.0f : r.w;
        return {r.x / w, r.y / w, r.z / w};
    }
    // Affine transforms only (no divide).
    Vector3 MultiplyPoint3x4(Vector3 p) const {
        Vector4 r = *this * Vector4{p.x, p.y, p.z, 1.0f};
        return {r.x, r.y, r.z};
    }
    Vector3 MultiplyVector(Vector3 v) const {
        // With w = 0 the translation drops out, while rotation and scale still apply, so the
        // length may change. Under uneven scale, surface normals do not stay perpendicular this
        // way.
        Vector4 r = *this * Vector4{v.x, v.y, v.z, 0.0f};
        return {r.x, r.y, r.z};
    }
    Vector3 GetPosition() const { return {(*this)(0, 3), (*this)(1, 3), (*this)(2, 3)}; }

    Matrix4x4 Transpose() const {
        Matrix4x4 r;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) r(row, col) = (*this)(col, row);
        return r;
    }
    float Determinant() const {
        Matrix4x4 adj = Adjugate();
        // Multiplies the first row of the adjugate by the first column of this matrix, which is
        // the expansion along that column. It builds the whole adjugate for this.
        return m[0] * adj.m[0] + m[1] * adj.m[4] + m[2] * adj.m[8] + m[3] * adj.m[12];
    }
    // The zero matrix for a singular one, as the engine the game was built on does.
    Matrix4x4 Inverse() const;

  private:
    // The transposed cofactor matrix: Inverse() = Adjugate() / Determinant().
    Matrix4x4 Adjugate() const {
        const float* a = m;
        // The result is a separate matrix because each output reads many inputs, and writing in
        // place would corrupt later terms. All sixteen entries are assigned, so the initial
        // identity does not show through.
        Matrix4x4 r;
        float* o = r.m;
        // Each entry is a signed 3x3 determinant of what remains after removing one row and one
        // column, written as six triple products. The signs alternate like a chessboard, and one
        // wrong sign or index spoils the inverse only for some matrices.
        o[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
               a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
        o[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
               a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
        o[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
               a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
        o[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
                a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
        o[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
               a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
        o[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
               a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
        o[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
               a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
        o[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
                a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
        o[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
               a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
        o[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
               a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
        o[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
                a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
        o[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
                a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
        o[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
               a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
        o[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
               a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
        o[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
                a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
        o[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
                a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
        return r;
    }
};

inline Matrix4x4 Matrix4x4::Inverse() const {
    Matrix4x4 adj = Adjugate();
    float det = Determinant();
    // A scale of 0 on an axis lands here, and so does a very small uniform scale such as 1e-11,
    // whose determinant is about 1e-33. Callers can recognise the failure by the all-zero result.
    if (std::fabs(det) < 1e-30f) return Zero();
    // For Scale(2, 4, 5) the determinant is 40 and the first adjugate entry is 20, giving 0.5 as
    // expected.
    for (float& v : adj.m) v /= det;
    return adj;
}

}  // namespace hw::platform
