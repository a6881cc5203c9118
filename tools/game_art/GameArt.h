#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "IconSet.h"
#include "artCatalog.h"

namespace game_art {

// Makes all of the game's art from the catalogue and the icon copies: the frames and animator
// controllers of every body, the crystals, the effects and their templates, the scenes' layers and
// background templates, the UI kit, the pictures the tables name, the talent stones and talent
// pictures, and the sprite catalogue ("Tex/sprites.json": every sprite's size and, for sliced
// ones, its border) that the content validator checks against.
//
// Everything is made in memory first; a missing icon or one that does not rasterise stops the
// run before a file is written. PNGs go through the engine's image writer.
class GameArt {
public:
    struct File {
        std::string path; // relative to the asset folder, with extension
        std::string bytes;
    };
    struct SpriteInfo {
        std::string key;
        int width = 0, height = 0;
        std::vector<int> border; // left, bottom, right, top; empty when not sliced
    };

    // The folders (relative to the asset folder) whose every file the tool writes; anything else
    // in them is left over from an earlier catalogue.
    static const std::vector<std::string> &OwnedFolders();
    // The templates the tool writes outside those folders.
    static std::vector<std::string> OwnedTemplates(const ArtCatalog &catalog);

    GameArt(const ArtCatalog &catalog, IconSet &icons) : _catalog(catalog), _icons(icons) {}

    // Every file, in a fixed order; false (error set) on the first failure.
    bool Build(std::vector<File> &files);
    // The same, limited to the files whose path starts with one of the prefixes (tests).
    bool Build(std::vector<File> &files, const std::vector<std::string> &prefixes);
    const std::string &error() const { return _error; }
    const std::vector<SpriteInfo> &sprites() const { return _sprites; }

    // Writes the files under folder and removes files of the owned folders that are not among
    // them; returns the number written, a line per failure in errors.
    static int WriteAll(const std::filesystem::path &folder, const std::vector<File> &files,
                        std::vector<std::string> *errors);

private:
    bool Wanted(const std::string &path) const;
    // With prefixes given: none of them overlaps any of the sections, so nothing there is painted.
    bool Skip(std::initializer_list<std::string> sections) const;
    void Png(const std::string &key, const Canvas &canvas, std::vector<int> border = {});
    void Json(const std::string &path, const std::string &text);
    bool Bodies();
    bool Crystals();
    bool Effects();
    bool Scenes();
    bool Kit();
    bool Pictures();
    bool Talents();
    bool Icons();
    bool Fail(const std::string &message);

    const ArtCatalog &_catalog;
    IconSet &_icons;
    std::vector<File> *_files = nullptr;
    std::vector<std::string> _prefixes;
    std::vector<SpriteInfo> _sprites;
    std::string _error;
};

} // namespace game_art
