/*
 * Serves three kinds of asset from separate caches through one lookup template, which asks the
 * store only when a key is not cached.
 */
#include "engine/render/SpriteLibrary.h"

#include "engine/assets/AssetStore.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

template <class T>
std::shared_ptr<T> Lookup(AssetStore *assets, std::unordered_map<std::string, std::shared_ptr<T>> &cache,
                          const std::string &key) {
    // Returning before the cache is touched keeps an empty key from being stored as an entry.
    if (key.empty() || !assets)
        return nullptr;
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    std::shared_ptr<T> loaded = assets->Load<T>(key);
    // A null result is cached too, so a missing key is not loaded again until Clear.
    cache.emplace(key, loaded);
    return loaded;
}

} // namespace

std::shared_ptr<Sprite> SpriteLibrary::GetSprite(const std::string &key) {
    return Lookup(_assets, _sprites, key);
}
std::shared_ptr<Texture> SpriteLibrary::GetTexture(const std::string &key) {
    return Lookup(_assets, _textures, key);
}
std::shared_ptr<BitmapFont> SpriteLibrary::GetBitmapFont(const std::string &key) {
    return Lookup(_assets, _fonts, key);
}

void SpriteLibrary::Clear() {
    _sprites.clear();
    _textures.clear();
    _fonts.clear();
}

} // namespace engine
