#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "Canvas.h"

namespace game_art {

// The committed copy of the chosen icons (tools/game_art/icons/<name>.svg, one whole SVG each)
// rasterised by Debian's rsvg-convert. Each icon and size is rasterised once per run. The
// rasteriser runs without a shell, its arguments are numbers and the SVG goes in on its input.
class IconSet {
public:
    explicit IconSet(std::filesystem::path folder);

    const std::filesystem::path &folder() const { return _folder; }
    bool Has(const std::string &name) const;
    // The icon's coverage at size x size pixels; nullptr with error set when the file is missing or
    // does not rasterise.
    const Mask *Get(const std::string &name, int size);
    // Any SVG document at width x height pixels, as RGBA.
    std::optional<Canvas> RasteriseSvg(const std::string &svg, int width, int height);
    const std::string &error() const { return _error; }

    // The rasteriser's program name ("rsvg-convert"); tests point it at a stand-in.
    static std::string &Program();

private:
    std::filesystem::path _folder;
    std::map<std::pair<std::string, int>, Mask> _cache;
    std::string _error;
};

} // namespace game_art
