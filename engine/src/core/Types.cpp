/*
 * Builds 4x4 float matrices for projection, camera placement and 2D affine transforms, and
 * multiplies them. Storage is column by column: the element at a row and column sits at m[col * 4
 * + row], so the translation is in m[12] to m[14]. The builders write just the elements that
 * differ from a fresh Mat4.
 */
#include "eng/Types.h"

namespace eng {

Mat4 Mat4::ortho(float l, float r, float b, float t, float n, float f) {
    Mat4 o;
    // With l = 0 and r = 800 this is 0.0025 and m[12] is -1, so x = 0 maps to -1 and x = 800 to 1.
    o.m[0] = 2.0f / (r - l);
    o.m[5] = 2.0f / (t - b);
    o.m[10] = -2.0f / (f - n);
    o.m[12] = -(r + l) / (r - l);
    o.m[13] = -(t + b) / (t - b);
    o.m[14] = -(f + n) / (f - n);
    return o;
}

Mat4 Mat4::perspective(float fovy, float aspect, float n, float f) {
    Mat4 o;
    // fovy is in degrees; dividing by 360 rather than 180 halves the angle too, so 90 gives the
    // tangent of 45 degrees and cot = 1.
    float cot = 1.0f / std::tan(fovy * 3.14159265358979f / 360.0f);
    o.m[0] = cot / aspect;
    o.m[5] = cot;
    o.m[10] = (f + n) / (n - f);
    o.m[11] = -1.0f;
    o.m[14] = 2.0f * f * n / (n - f);
    o.m[15] = 0.0f;
    return o;
}

Mat4 Mat4::lookAt(float ex, float ey, float ez, float cx, float cy, float cz, float ux, float uy, float uz) {
    float fx = cx - ex, fy = cy - ey, fz = cz - ez;
    // The eye and the centre must differ, and up must not be parallel to the view direction, since
    // both lengths are divisors.
    float fl = std::sqrt(fx * fx + fy * fy + fz * fz);
    fx /= fl; fy /= fl; fz /= fl;
    float sx = fy * uz - fz * uy, sy = fz * ux - fx * uz, sz = fx * uy - fy * ux;
    float sl = std::sqrt(sx * sx + sy * sy + sz * sz);
    sx /= sl; sy /= sl; sz /= sl;
    float vx = sy * fz - sz * fy, vy = sz * fx - sx * fz, vz = sx * fy - sy * fx;
    Mat4 o;
    o.m[0] = sx; o.m[4] = sy; o.m[8] = sz;
    o.m[1] = vx; o.m[5] = vy; o.m[9] = vz;
    o.m[2] = -fx; o.m[6] = -fy; o.m[10] = -fz;
    o.m[12] = -(sx * ex + sy * ey + sz * ez);
    o.m[13] = -(vx * ex + vy * ey + vz * ez);
    o.m[14] = fx * ex + fy * ey + fz * ez;
    return o;
}

Mat4 Mat4::fromAffine(const AffineTransform& t) {
    Mat4 o;
    o.m[0] = float(t.a); o.m[1] = float(t.b);
    o.m[4] = float(t.c); o.m[5] = float(t.d);
    o.m[12] = float(t.tx); o.m[13] = float(t.ty);
    return o;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int col = 0; col < 4; ++col)
        for (int row = 0; row < 4; ++row) {
            float s = 0;
            // Columns of the right operand go through the left one, so in a * b the transform b
            // acts first on a point.
            for (int k = 0; k < 4; ++k) s += m[k * 4 + row] * o.m[col * 4 + k];
            r.m[col * 4 + row] = s;
        }
    return r;
}

}  // namespace eng
