/*
 * Tests whether points, rounds, sectors and rectangles overlap. A yaw in degrees becomes a facing
 * vector, the offset between the two positions is compared with it, and a miss gives -1. The
 * checks that call Decompose themselves return the plain distance on a hit and the others the
 * squared one, so results of different checks can't be compared as they stand. A hit can be 0 in
 * some checks, when both positions are the same.
 */
#include "battle/manager/AreaCheck.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/valuetext.h"
#include "engine/core/Log.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kZeroAngle = 1e-15f;
constexpr float kRadiansToDegrees = 57.29578f;

float Radians(float degrees) {
    return degrees / 180.0f * kPi;
}

// The forward and sideways parts of d along a facing: a signed, s never negative.
struct Decomposition {
    float m = 0.0f;
    float a = 0.0f;
    float s = 0.0f;
};

// The angle lies between 0 and 180 degrees, so s tells how far d is from the facing line but not
// on which side. For facing (0, 1, 0), both (3, 4, 0) and (-3, 4, 0) give m 5, a 4 and s 3.
Decomposition Decompose(const engine::Vector3 &d, const engine::Vector3 &facing) {
    Decomposition out;
    out.m = d.Magnitude();
    float theta = Radians(AreaCheck::Angle(d, facing));
    out.a = out.m * std::cos(theta);
    out.s = out.m * std::sin(theta);
    return out;
}

// Works on x and z alone and ignores y. The sign tells to which side of u the vector v points, and
// 0 means they are parallel: (1, 0, 0) and (0, 0, 1) give 1.
float Cross(const engine::Vector3 &u, const engine::Vector3 &v) {
    return u.x * v.z - u.z * v.x;
}

} // namespace

float AreaCheck::Angle(const engine::Vector3 &u, const engine::Vector3 &v) {
    float denominator = std::sqrt(u.SqrMagnitude() * v.SqrMagnitude());
    // A zero vector has no direction and would divide by zero. The angle 0 makes a point at a
    // sector's own position count as straight ahead.
    if (denominator < kZeroAngle)
        return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    float cosine = std::clamp(engine::Vector3::Dot(u, v) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * kRadiansToDegrees;
}

// Yaw 0 gives (0, 0, 1) and yaw 90 gives (1, 0, 0).
engine::Vector3 AreaCheck::Fxz(float yaw) {
    float r = Radians(yaw);
    return {std::sin(r), 0.0f, std::cos(r)};
}

// Yaw 0 gives (0, 1, 0) and yaw 90 gives (1, 0, 0).
engine::Vector3 AreaCheck::Fa(float yaw) {
    float r = Radians(yaw);
    return {std::sin(r), std::cos(r), 0.0f};
}

// Yaw 0 gives (1, 0, 0) and yaw 90 gives (0, 1, 0), so Fb(yaw) equals Fa(90 - yaw).
engine::Vector3 AreaCheck::Fb(float yaw) {
    float r = Radians(yaw);
    return {std::cos(r), std::sin(r), 0.0f};
}

float AreaCheck::CheckPositionInRound(const engine::Vector3 &position1, const engine::Vector3 &position2,
                                      float radius2) {
    float d2 = (position1 - position2).SqrMagnitude();
    // The comparison is strict: a point exactly on the rim misses, and a radius of 0 never hits.
    return d2 < radius2 * radius2 ? d2 : -1.0f;
}

float AreaCheck::CheckRoundInRound(const engine::Vector3 &position1, float radius1, const engine::Vector3 &position2,
                                   float radius2) {
    float d2 = (position1 - position2).SqrMagnitude();
    // Radii 1 and 2 reach 3: at distance 2.5 the result is 6.25, while rounds that just touch at 3
    // miss.
    float reach = radius1 + radius2;
    return d2 < reach * reach ? d2 : -1.0f;
}

float AreaCheck::CheckPositionInSector(const engine::Vector3 &position1, const engine::Vector3 &position2, float yaw,
                                       float halfAngle, float radius) {
    engine::Vector3 d = position1 - position2;
    float d2 = d.SqrMagnitude();
    // Unlike in CheckPositionInRound, a point exactly on the rim passes here.
    if (d2 > radius * radius)
        return -1.0f;
    // halfAngle counts to each side of the facing, so 45 covers a sector of 90 degrees.
    return Angle(d, Fxz(yaw)) <= halfAngle ? d2 : -1.0f;
}

float AreaCheck::CheckRoundInSector(const engine::Vector3 &position1, float radius1, const engine::Vector3 &position2,
                                    float yaw, float halfAngle, float radius2) {
    float d2 = (position1 - position2).SqrMagnitude();
    float reach = radius1 + radius2;
    if (d2 > reach * reach)
        return -1.0f;
    // With radius1 1 and halfAngle 30 the sine is 0.5, so the apex moves back by 2 and each edge
    // shifts out by 2 * 0.5 = 1. halfAngle must be above 0, because its sine is the divisor.
    engine::Vector3 facing = Fa(yaw);
    // The apex moves back so that the edges pass radius1 further out.
    engine::Vector3 apex = position2 - facing * (radius1 / std::sin(Radians(halfAngle)));
    if (Angle(position1 - apex, facing) > halfAngle)
        return -1.0f;
    return d2;
}

float AreaCheck::CheckRoundInRectangle(const engine::Vector3 &position1, float radius1,
                                       const engine::Vector3 &position2, float yaw, float halfWidth, float length) {
    Decomposition d = Decompose(position1 - position2, Fa(yaw));
    // The rectangle starts at position2 and runs forward. Only its far end and its sides grow by
    // radius1: with radius1 1, length 5 and halfWidth 2, the centre must have a between 0 and 6
    // and s below 3.
    if (0.0f < d.a && d.a < radius1 + length && d.s < radius1 + halfWidth)
        return d.m;
    return -1.0f;
}

float AreaCheck::CheckRectangleInRound(const engine::Vector3 &rectanglePosition, float yaw, float halfWidth,
                                       float halfLength, const engine::Vector3 &roundPosition, float radius) {
    Decomposition d = Decompose(roundPosition - rectanglePosition, Fa(yaw));
    // Here the rectangle is centred on its position, so the forward part counts both ways. Half
    // sizes 2 and 4 with radius 1 allow s below 3 and a between -5 and 5.
    if (d.s < halfWidth + radius && std::abs(d.a) < halfLength + radius)
        return d.m;
    return -1.0f;
}

float AreaCheck::CheckPositionInHalfHalfRectangle(const engine::Vector3 &position1, const engine::Vector3 &position2,
                                                  float yaw, float width, float length) {
    Decomposition d = Decompose(position1 - position2, Fb(yaw));
    // Since s carries no side, points to both sides of the facing pass; only the forward part is
    // limited to one direction.
    if (0.0f < d.s && d.s < width && 0.0f < d.a && d.a < length)
        return d.m;
    return -1.0f;
}

float AreaCheck::CheckPositionInHalfRectangle(const engine::Vector3 &position1, const engine::Vector3 &position2,
                                              float yaw, float width, float length) {
    // length counts both ways along the facing. At yaw 0 with width 2 and length 5, the offset
    // (-4, 1, 0) has a -4 and s 1, so it hits and returns about 4.12.
    Decomposition d = Decompose(position1 - position2, Fb(yaw));
    if (!(0.0f < d.s && d.s < width && std::abs(d.a) < length))
        return -1.0f;
    engine::Log::Error("widthValue : " + valuetext::FormatFloat(d.s) + "  width : " + valuetext::FormatFloat(width) +
                       "  lengthValue : " + valuetext::FormatFloat(d.a) +
                       "  length : " + valuetext::FormatFloat(length));
    return d.m;
}

float AreaCheck::CheckPositionInRectangle(const engine::Vector3 &position1, const engine::Vector3 &position2, float yaw,
                                          float width, float length) {
    Decomposition d = Decompose(position1 - position2, Fb(yaw));
    // There is no lower bound on s, so points on the facing line hit too, and a point at position2
    // itself returns 0.
    if (d.s < width && std::abs(d.a) < length)
        return d.m;
    return -1.0f;
}

float AreaCheck::CheckRectangleInSector(const engine::Vector3 &sectorPosition, float sectorYaw, float halfAngle,
                                        float sectorRadius, const engine::Vector3 &rectanglePosition,
                                        float rectangleYaw, float halfWidth, float length) {
    const engine::Vector3 &s = sectorPosition;
    const engine::Vector3 &p = rectanglePosition;
    float r = sectorRadius;
    // A cheap first test: unless the sector's position lies in the rectangle grown by the sector's
    // radius, the samples are not built.
    if (CheckPositionInHalfRectangle(s, p, rectangleYaw, r + halfWidth, r + length) < 0.0f)
        return -1.0f;
    // Six points stand for the sector: its position, the middle of its arc, and the halfway point
    // and end of each straight edge. The sector hits when one of them lies in the rectangle.
    const engine::Vector3 samples[] = {
        s,
        s + Fxz(sectorYaw) * r,
        s + Fxz(sectorYaw - halfAngle) * (r / 2.0f),
        s + Fxz(sectorYaw - halfAngle) * r,
        s + Fxz(sectorYaw + halfAngle) * (r / 2.0f),
        s + Fxz(sectorYaw + halfAngle) * r,
    };
    // A hit needs s above 0, so its distance is above 0 as well and the comparison separates it
    // from -1. The value returned is measured between the two positions, not from the sample.
    for (const engine::Vector3 &sample : samples)
        if (CheckPositionInHalfRectangle(sample, p, rectangleYaw, halfWidth, length) > 0.0f)
            return (s - p).SqrMagnitude();
    return -1.0f;
}

float AreaCheck::CheckRectangleInRectangle(const engine::Vector3 &rect1, float yaw1, float width1, float length1,
                                           const engine::Vector3 &rect2, float yaw2, float halfWidth, float length2) {
    // Both lists outlive the call, so corners of the previous call must go before new ones are
    // added.
    _positionsInRect1.clear();
    _positionsInRect2.clear();
    engine::Vector3 u1 = Fa(yaw1);
    engine::Vector3 side1 = Fa(yaw1 - 90.0f);
    // The first rectangle is centred on rect1, with width1 and length1 as half sizes. The corners
    // go round the outline in order, because neighbours in the list are taken as edges below.
    _positionsInRect1.push_back(rect1 + u1 * length1 + side1 * width1);
    _positionsInRect1.push_back(rect1 - u1 * length1 + side1 * width1);
    _positionsInRect1.push_back(rect1 - u1 * length1 - side1 * width1);
    _positionsInRect1.push_back(rect1 + u1 * length1 - side1 * width1);
    engine::Vector3 u2 = Fa(yaw2);
    engine::Vector3 side2 = Fa(yaw2 - 90.0f);
    // The second rectangle starts at rect2 and extends length2 forward, so two of its corners lie
    // level with rect2 itself.
    _positionsInRect2.push_back(rect2 + side2 * halfWidth);
    _positionsInRect2.push_back(rect2 + u2 * length2 + side2 * halfWidth);
    _positionsInRect2.push_back(rect2 + u2 * length2 - side2 * halfWidth);
    _positionsInRect2.push_back(rect2 - side2 * halfWidth);
    const float d2 = (rect1 - rect2).SqrMagnitude();
    const size_t n1 = _positionsInRect1.size();
    const size_t n2 = _positionsInRect2.size();
    // Each edge of one outline is tried against each edge of the other; the modulo joins the last
    // corner, 3, back to corner 0.
    for (size_t i = 0; i < n1; ++i)
        for (size_t j = 0; j < n2; ++j)
            if (Intersect(_positionsInRect1[i], _positionsInRect1[(i + 1) % n1], _positionsInRect2[j],
                          _positionsInRect2[(j + 1) % n2]))
                return d2;
    // Outlines that do not cross can still lie one inside the other, so one corner of each is
    // tried against the other rectangle.
    if (CheckPositionInHalfRectangle(_positionsInRect1.front(), rect2, yaw2, halfWidth, length2) > 0.0f ||
        CheckPositionInHalfHalfRectangle(_positionsInRect2.front(), rect1, yaw1, width1, length1) > 0.0f)
        return d2;
    return -1.0f;
}

bool AreaCheck::Intersect(const engine::Vector3 &aa, const engine::Vector3 &bb, const engine::Vector3 &cc,
                          const engine::Vector3 &dd) {
    // Compares the bounding boxes in x and z. Segments on one line need this: from x 0 to 1 and
    // from x 2 to 3 all cross products are 0, and only the gap between the boxes rules them out.
    if (std::max(aa.x, bb.x) < std::min(cc.x, dd.x) || std::max(aa.z, bb.z) < std::min(cc.z, dd.z) ||
        std::max(cc.x, dd.x) < std::min(aa.x, bb.x) || std::max(cc.z, dd.z) < std::min(aa.z, bb.z))
        return false;
    // A positive product means cc and dd lie on the same side of the line through aa and bb, so
    // the segments can't meet. A 0 passes, so touching counts as crossing. Multiplying as double
    // keeps two large float values from overflowing.
    double first = static_cast<double>(Cross(bb - aa, cc - aa)) * static_cast<double>(Cross(bb - aa, dd - aa));
    if (first > 0.0)
        return false;
    return static_cast<double>(Cross(dd - cc, aa - cc)) * static_cast<double>(Cross(dd - cc, bb - cc)) <= 0.0;
}

double AreaCheck::Mult(const engine::Vector3 &a, const engine::Vector3 &b, const engine::Vector3 &c) {
    // Cross product of a - c and b - c in x and z: 0 when the three points are in line, and
    // swapping a and b flips the sign. It is computed in float and only then widened, so the
    // result has float precision.
    float value = (a.x - c.x) * (b.z - c.z) - (b.x - c.x) * (a.z - c.z);
    return static_cast<double>(value);
}
