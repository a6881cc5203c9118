#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "artCatalog.h"

namespace placeholder_art {

// Makes the placeholder art of the battle bodies: for every catalogue body its animator
// controller ("Anim/<template path>.json": the idle clip "daiji" and the clips the state machine
// classifies) and the PNG frames the controller names ("Tex/<template path>/<clip>_<n>.png"), and
// the effect pictures. The output depends on nothing but the catalogue, so the shipped files can
// be checked against it. Real art can replace any file under the same path.
class PlaceholderArt {
public:
    struct File {
        std::string path; // relative to the asset folder, with extension
        std::string bytes;
    };

    // Every file, in a fixed order.
    static std::vector<File> Files();
    // The controller JSON of one body.
    static std::string ControllerJson(const BodyEntry &body);
    static std::string FrameKey(const BodyEntry &body, const std::string &clip, int frame);
    // Writes every file under folder, creating folders; returns the number written and appends
    // a line per failure to errors.
    static int WriteAll(const std::filesystem::path &folder, std::vector<std::string> *errors);
};

} // namespace placeholder_art
