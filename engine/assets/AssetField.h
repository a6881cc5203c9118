#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/EngineContext.h"
#include "engine/core/FieldTraits.h"

namespace engine {

// An asset field ("controller": "Anim/hero", "clip": "audio/ui/win") is written as the asset's
// logical path and loaded through the running engine's asset store when the field is read; null
// clears it. Copies of live objects share the loaded asset.
template <class T>
struct FieldTraits<std::shared_ptr<T>, std::enable_if_t<std::is_base_of_v<Asset, std::remove_const_t<T>>>> {
    static bool Read(const nlohmann::json &j, std::shared_ptr<T> &out, const FieldReadContext &ctx) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        if (!j.is_string())
            return false;
        EngineContext *engine = EngineContext::CurrentOrNull();
        if (!engine) {
            ctx.Error("no engine to load the asset from");
            return false;
        }
        std::shared_ptr<std::remove_const_t<T>> asset = engine->assets().Load<std::remove_const_t<T>>(j.get<std::string>());
        if (!asset)
            return false;
        out = std::move(asset);
        return true;
    }
    static void Copy(const std::shared_ptr<T> &src, std::shared_ptr<T> &dst, const FieldCopyContext &) { dst = src; }
};

}  // namespace engine
