/*
 * Flattens a transform tree into a list by recursion, leaving it empty for a null root.
 */
#include "app/SubTypeHelper.h"

#include "engine/core/Transform.h"

namespace {

// Children A (with a1, a2) and B come out as a1, a2, A, B.
void CollectBelow(engine::Transform *node, std::vector<engine::Transform *> &out) {
    for (engine::Transform *child : node->children()) {
        CollectBelow(child, out);
        out.push_back(child);
    }
}

}  // namespace

std::vector<engine::Transform *> SubTypeHelper::GetAllTransformsInHierarchy(engine::Transform *root) {
    std::vector<engine::Transform *> out;
    if (root)
        CollectBelow(root, out);
    return out;
}
