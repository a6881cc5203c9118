#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/framework/ViewCacheForceHasData.h"

namespace engine {
class Texture;
}

// The cache record of one ViewInfo: data and textures by key. Nothing in this game fills it.
class ViewBindCacheData {
public:
    std::map<std::string, ViewCacheForceHasData, std::less<>> _viewBindCacheDataDict;
    std::map<std::string, std::shared_ptr<engine::Texture>, std::less<>> _bindViewTextureCacheDict;

    // Empties both maps (releasing the textures) and asks the asset store to release what nothing
    // references any more.
    void UnloadAllViewData();
};
