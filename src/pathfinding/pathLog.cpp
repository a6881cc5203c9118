/*
 * Passes messages on to the engine's log and turns points into text for them.
 */
#include "pathfinding/pathLog.h"

#include <charconv>

#include "engine/core/Log.h"

namespace Lattice::PathFinding::pathlog {

namespace {

std::string Number(float value) {
    char text[32];
    // to_chars adds no terminator, so result.ptr marks the end; 32 characters hold any float's
    // shortest form.
    auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

} // namespace

void Error(std::string_view message) {
    engine::Log::Error(message);
}

void Warning(std::string_view message) {
    engine::Log::Warning(message);
}

std::string Coordinates(const Vector3 &point) {
    return Number(point.x) + ", " + Number(point.y) + ", " + Number(point.z);
}

} // namespace Lattice::PathFinding::pathlog
