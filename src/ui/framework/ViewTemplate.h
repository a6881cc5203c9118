#pragma once

#include <memory>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// One entry of the view manager's template cache: the object template loaded from "UI/" + name,
// or a scene object used as the template (a view placed in the scene).
struct ViewTemplate {
    std::shared_ptr<engine::Template> asset;
    engine::Handle<engine::GameObject> object;

    bool Exists() const { return asset != nullptr || object.Get() != nullptr; }
    std::string Name() const {
        if (asset)
            return asset->name();
        engine::GameObject *go = object.Get();
        return go ? go->name() : std::string();
    }
};
