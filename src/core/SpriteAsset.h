#pragma once

#include <filesystem>
#include <memory>

#include "engine/Asset.h"

namespace engine {
class AssetStore;
}

// A sprite as the resource cache hands it out: the asset path is the sprite's key, the one that
// sprite renderers and images name. A stand-in until the presentation layer's own sprite type
// exists: it records the image file behind the key and decodes nothing.
class SpriteAsset : public engine::Asset {
public:
    explicit SpriteAsset(std::filesystem::path file) : _file(std::move(file)) {}
    const std::filesystem::path &file() const { return _file; }

    // Registers the loader (".png" files) on the store.
    static void RegisterOn(engine::AssetStore &store);

private:
    std::filesystem::path _file;
};
