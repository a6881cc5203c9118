#pragma once

#include <vector>

#include "engine/core/Vector3.h"

// The geometric tests of attack and aura areas: a point, a circle or a turned rectangle against a
// round, a sector or one of three rectangle forms. Each returns a non-negative value when the
// thing is inside (a squared distance for circles and sectors, a plain one for rectangles) and -1
// when it is outside; the target searches keep candidates by it. Single precision throughout.
// Kept as designed: the tests face three different ways for a yaw (degrees): Fxz = (sin, 0, cos)
// for the point-in-sector test, Fa = (sin, cos, 0) for the round, rectangle and corner tests, and
// Fb = (cos, sin, 0) for the three point-in-rectangle tests. Main thread only: the rectangle test
// keeps its corners in class-wide lists.
class AreaCheck {
public:
    static float CheckPositionInRound(const engine::Vector3 &position1, const engine::Vector3 &position2,
                                      float radius2);
    static float CheckRoundInRound(const engine::Vector3 &position1, float radius1, const engine::Vector3 &position2,
                                   float radius2);
    static float CheckPositionInSector(const engine::Vector3 &position1, const engine::Vector3 &position2, float yaw,
                                       float halfAngle, float radius);
    static float CheckRoundInSector(const engine::Vector3 &position1, float radius1, const engine::Vector3 &position2,
                                    float yaw, float halfAngle, float radius2);
    static float CheckRoundInRectangle(const engine::Vector3 &position1, float radius1,
                                       const engine::Vector3 &position2, float yaw, float halfWidth, float length);
    static float CheckRectangleInRound(const engine::Vector3 &rectanglePosition, float yaw, float halfWidth,
                                       float halfLength, const engine::Vector3 &roundPosition, float radius);
    // Only ahead of position2 and off its axis line.
    static float CheckPositionInHalfHalfRectangle(const engine::Vector3 &position1, const engine::Vector3 &position2,
                                                  float yaw, float width, float length);
    // Off the axis line; kept as designed: every hit writes an error-level line with its measures.
    static float CheckPositionInHalfRectangle(const engine::Vector3 &position1, const engine::Vector3 &position2,
                                              float yaw, float width, float length);
    static float CheckPositionInRectangle(const engine::Vector3 &position1, const engine::Vector3 &position2, float yaw,
                                          float width, float length);
    static float CheckRectangleInSector(const engine::Vector3 &sectorPosition, float sectorYaw, float halfAngle,
                                        float sectorRadius, const engine::Vector3 &rectanglePosition,
                                        float rectangleYaw, float halfWidth, float length);
    static float CheckRectangleInRectangle(const engine::Vector3 &rect1, float yaw1, float width1, float length1,
                                           const engine::Vector3 &rect2, float yaw2, float halfWidth, float length2);
    // Segments aa-bb and cc-dd in the x-z plane (y ignored); touching counts as meeting.
    static bool Intersect(const engine::Vector3 &aa, const engine::Vector3 &bb, const engine::Vector3 &cc,
                          const engine::Vector3 &dd);
    static double Mult(const engine::Vector3 &a, const engine::Vector3 &b, const engine::Vector3 &c);

    // The unsigned angle between u and v in degrees (0 when either is about zero).
    static float Angle(const engine::Vector3 &u, const engine::Vector3 &v);
    static engine::Vector3 Fxz(float yaw);
    static engine::Vector3 Fa(float yaw);
    static engine::Vector3 Fb(float yaw);

    // The corners of the last rectangle-in-rectangle test (for debug drawing).
    static inline std::vector<engine::Vector3> _positionsInRect1;
    static inline std::vector<engine::Vector3> _positionsInRect2;
};
