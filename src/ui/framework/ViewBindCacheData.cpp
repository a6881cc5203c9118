/*
 * Drops the cached data and textures of a view, skipping the asset cleanup when no engine exists.
 */
#include "ui/framework/ViewBindCacheData.h"

#include "engine/render/Texture.h"
#include "engine/runtime/Engine.h"

void ViewBindCacheData::UnloadAllViewData() {
    _viewBindCacheDataDict.clear();
    _bindViewTextureCacheDict.clear();
    if (engine::Engine *engine = engine::Engine::CurrentOrNull())
        engine->assets().UnloadUnused();
}
