/*
 * Builds list rows by copying a hidden template and remembers the copies through handles, so a row
 * destroyed elsewhere is skipped rather than touched. A rebuild calls Clear first and then Add for
 * each row.
 */
#include "ui/screens/kit/CloneList.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

CloneList::CloneList(engine::GameObject *templateChild) : _template(templateChild) {
    if (templateChild)
        templateChild->SetActive(false);
}

engine::GameObject *CloneList::Add() {
    engine::GameObject *source = _template.Get();
    if (!source) {
        engine::Log::Warning("CloneList: no template row to clone");
        return nullptr;
    }
    engine::Transform *parent = source->transform()->parent();
    engine::GameObject *clone = engine::Engine::Current().Instantiate(*source, parent);
    if (!clone)
        return nullptr;
    engine::Transform *t = clone->transform();
    // Position and rotation come from the template but the scale does not: a template at scale 0.8
    // still gives a row at 1.
    t->SetLocalPosition(source->transform()->localPosition());
    t->SetLocalRotation(source->transform()->localRotation());
    t->SetLocalScale({1.0f, 1.0f, 1.0f});
    clone->SetActive(true);
    _clones.emplace_back(clone);
    return clone;
}

void CloneList::Clear() {
    // A row already being destroyed can still be reached through its handle, hence the second test
    // before Destroy.
    for (const auto &clone : _clones)
        if (engine::GameObject *obj = clone.Get(); obj && !obj->isDestroying())
            obj->scene().Destroy(obj);
    _clones.clear();
}

std::vector<engine::GameObject *> CloneList::items() const {
    std::vector<engine::GameObject *> out;
    for (const auto &clone : _clones)
        if (engine::GameObject *obj = clone.Get(); obj && !obj->isDestroying())
            out.push_back(obj);
    return out;
}
