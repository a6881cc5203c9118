/*
 * Makes an object from a template, or an empty one, then names it, parents it and sets its local
 * transform. In the long overload a missing value leaves what the object already has; the short
 * one passes all three and so overrides the template's own.
 */
#include "core/SceneObjectExtended.h"

#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

engine::GameObject *SceneObjectExtended::InstantiateAsChild(engine::Transform *parent,
                                                            const engine::Template *objectToInstantiate,
                                                            std::string nameOfObject,
                                                            std::optional<engine::Vector3> localPosition,
                                                            std::optional<engine::Vector3> localScale,
                                                            std::optional<engine::Quaternion> localRotation) {
    engine::Engine &engine = engine::Engine::Current();
    // The name is only copied here, since SetName below still needs it for both cases.
    engine::GameObject *obj = objectToInstantiate ? engine.Instantiate(*objectToInstantiate)
                                                  : engine.scene().CreateObject(nameOfObject);
    if (!obj)
        return nullptr;
    obj->SetName(std::move(nameOfObject));
    engine::Transform *t = obj->transform();
    // The parent comes before the local values because they are relative to it; a later
    // reparenting could change them.
    t->SetParent(parent);
    if (localPosition)
        t->SetLocalPosition(*localPosition);
    if (localScale)
        t->SetLocalScale(*localScale);
    if (localRotation)
        t->SetLocalRotation(*localRotation);
    return obj;
}

engine::GameObject *SceneObjectExtended::InstantiateAsChild(engine::Transform *parent,
                                                            const engine::Template *objectToInstantiate,
                                                            std::string nameOfObject) {
    // A template authored at scale 2 comes out at scale 1 here; passing std::nullopt to the long
    // overload keeps the 2.
    return InstantiateAsChild(parent, objectToInstantiate, std::move(nameOfObject), engine::Vector3::Zero(),
                              engine::Vector3::One(), engine::Quaternion::Identity());
}
