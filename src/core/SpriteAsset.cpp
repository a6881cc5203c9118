/*
 * Registers a loader that wraps a .png file's path in a SpriteAsset, without opening the file.
 */
#include "core/SpriteAsset.h"

#include "engine/AssetStore.h"

void SpriteAsset::RegisterOn(engine::AssetStore &store) {
    store.RegisterType<SpriteAsset>({".png"}, [](engine::AssetStore &, const std::string &,
                                                 const std::filesystem::path &file) -> std::shared_ptr<engine::Asset> {
        return std::make_shared<SpriteAsset>(file);
    });
}
