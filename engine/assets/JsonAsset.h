/*
 * Wraps a parsed JSON document as a shareable asset; json() lends a reference that ends with the
 * asset.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

// A parsed JSON file.
class JsonAsset : public Asset {
public:
    explicit JsonAsset(nlohmann::json json) : _json(std::move(json)) {}
    const nlohmann::json &json() const { return _json; }

private:
    nlohmann::json _json;
};

}  // namespace engine
