#include "core/UIUtil.h"

#include "engine/GameObject.h"

std::string UIUtil::GetFullNamePath(const engine::GameObject *obj) {
    if (!obj)
        return "<null>";
    std::string path = obj->name();
    for (const engine::GameObject *o = obj->parent(); o; o = o->parent())
        path = o->name() + "/" + path;
    return path;
}
