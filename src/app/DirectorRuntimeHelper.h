#pragma once

#include "app/SubTypeHelper.h"

// The subclass finder used by the talent and skill-event registries. It behaves as the one of
// SubTypeHelper and reads the same lists; for those two families the lists are written in
// alphabetical order of class name, ignoring case, which the talent drops depend on.
class DirectorRuntimeHelper {
public:
    template <class Base>
    static const engine::ClassRegistry<Base> &GetAllSubTypes() {
        return SubTypeHelper::GetAllSubTypes<Base>();
    }
};
