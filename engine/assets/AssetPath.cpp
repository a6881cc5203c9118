/*
 * Judges a logical path by its text alone, first as a whole and then segment by segment, and
 * returns the first problem found.
 */
#include "engine/assets/AssetPath.h"

namespace engine {

std::string AssetPathProblem(std::string_view path) {
    if (path.empty())
        return "empty path";
    if (path.find('\0') != std::string_view::npos)
        return "NUL in path";
    if (path.find('\\') != std::string_view::npos)
        return "backslash in path";
    if (path.front() == '/')
        return "absolute path";
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        std::string_view segment = path.substr(start, slash == std::string_view::npos ? path.size() - start : slash - start);
        if (segment.empty())
            return "empty segment";
        if (segment == "." || segment == "..")
            return "relative segment";
        if (slash == std::string_view::npos)
            break;
        // After a trailing slash start equals the size: "a/" gives start 2, so the last segment is
        // empty and refused.
        start = slash + 1;
    }
    return {};
}

}  // namespace engine
