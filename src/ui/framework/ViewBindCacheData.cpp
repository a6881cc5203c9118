#include "ui/framework/ViewBindCacheData.h"

#include "engine/Engine.h"
#include "engine/Texture.h"

void ViewBindCacheData::UnloadAllViewData() {
    _viewBindCacheDataDict.clear();
    _bindViewTextureCacheDict.clear();
    if (engine::Engine *engine = engine::Engine::CurrentOrNull())
        engine->assets().UnloadUnused();
}
