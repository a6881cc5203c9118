#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

class AssetStore;
class BitmapFont;
class Sprite;
class Texture;

// The renderer's view of sprite, texture and bitmap-font assets by key. Each key is loaded once
// through the asset store; a missing key is remembered (the store logs it once) and the renderer
// draws a placeholder for it instead of asking again every frame.
class SpriteLibrary {
public:
    explicit SpriteLibrary(AssetStore *assets) : _assets(assets) {}

    // Null when the key is empty or missing.
    std::shared_ptr<Sprite> GetSprite(const std::string &key);
    std::shared_ptr<Texture> GetTexture(const std::string &key);
    std::shared_ptr<BitmapFont> GetBitmapFont(const std::string &key);
    // Forgets everything (the asset store keeps its own cache).
    void Clear();

private:
    AssetStore *_assets = nullptr;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> _sprites;
    std::unordered_map<std::string, std::shared_ptr<Texture>> _textures;
    std::unordered_map<std::string, std::shared_ptr<BitmapFont>> _fonts;
};

} // namespace engine
