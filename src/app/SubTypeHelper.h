#pragma once

#include <vector>

#include "engine/core/ClassRegistry.h"

class BaseTalentNode;
class BaseViewAction;

namespace engine {
class Transform;
}

// The subclass finder: the subclasses of a base class with a factory each, in declaration order.
// C++ has no reflection over the program's own classes, so each family is an explicit list, all
// of them in one source file (subTypeLists.cpp); each family declares its specialisation below.
class SubTypeHelper {
public:
    template <class Base> static const engine::ClassRegistry<Base> &GetAllSubTypes();

    // Every descendant of root: each child's own descendants before the child, children in index
    // order; root itself is not included.
    static std::vector<engine::Transform *> GetAllTransformsInHierarchy(engine::Transform *root);
};

template <> const engine::ClassRegistry<BaseViewAction> &SubTypeHelper::GetAllSubTypes<BaseViewAction>();
template <> const engine::ClassRegistry<BaseTalentNode> &SubTypeHelper::GetAllSubTypes<BaseTalentNode>();
