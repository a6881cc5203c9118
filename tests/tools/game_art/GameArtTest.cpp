/*
 * Holds the art tool to the shipped assets: rebuilt files are compared byte for byte, the sprite
 * list with the PNG headers, and the animation controllers with the battle state machine. Further
 * tests feed the tool bad input and send a painted picture through the PNG writer and reader. Most
 * start from the shipped catalogue, and the files made for the bad-input cases go into a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/animation/StateController.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/PixelBuffer.h"
#include "game_art/BodyPainter.h"
#include "game_art/GameArt.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using game_art::ArtCatalog;
using game_art::GameArt;

const fs::path kShipped = fs::path(QUILLON_SOURCE_DIR) / "assets";

ArtCatalog ShippedCatalog() {
    std::string error;
    std::optional<ArtCatalog> catalog = ArtCatalog::Load(game_art::DefaultCatalogFile(), &error);
    EXPECT_TRUE(catalog.has_value()) << error;
    // A failed load is already recorded above; the empty catalogue lets the caller carry on
    // without reading an empty optional.
    return catalog.value_or(ArtCatalog{});
}

// The width and height a PNG file's header gives.
std::pair<int, int> PngSize(const std::string &bytes) {
    // Width and height end at byte 24, so shorter data is turned away before it is indexed. The
    // letters PNG stand after one leading byte, hence the offset of 1.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0)
        return {0, 0};
    auto be = [&](size_t at) {
        // PNG numbers have the highest byte first: 00 00 04 B0 gives 4 * 256 + 176 = 1200. The
        // casts keep a byte of 0x80 or more from turning negative and spoiling the bits above it.
        return (static_cast<uint8_t>(bytes[at]) << 24) | (static_cast<uint8_t>(bytes[at + 1]) << 16) |
               (static_cast<uint8_t>(bytes[at + 2]) << 8) | static_cast<uint8_t>(bytes[at + 3]);
    };
    // Eight signature bytes, a four-byte chunk length and the four letters IHDR come first, which
    // puts the width at 16 and the height at 20.
    return {static_cast<int>(be(16)), static_cast<int>(be(20))};
}

// Rerun the tool (build/game_art) when this fails after a change to a painter or the catalogue,
// and commit what it writes. A sample of every family is rebuilt twice.
TEST(GameArtTest, ASampleRebuildsToTheShippedBytesOnEveryRun) {
    ArtCatalog catalog = ShippedCatalog();
    // These are path prefixes, not file names. A closing slash takes a whole folder, and the dot
    // in "pc." keeps out names that merely begin with pc.
    const std::vector<std::string> sample = {"Tex/Character/Own/pc/",
                                             "Anim/Character/Own/pc.",
                                             "Tex/Character/Enemy/harpy/",
                                             "Tex/Character/shuijing/shuijing_tu/",
                                             "Tex/UI/Kit/",
                                             "Tex/UI/TalentView/icon/3/",
                                             "Tex/Go/effect/hit_magic",
                                             "Scene/Bing/",
                                             "Go/revive_effect/"};
    std::vector<GameArt::File> first, second;
    game_art::IconSet icons(game_art::DefaultIconFolder());
    GameArt art(catalog, icons);
    ASSERT_TRUE(art.Build(first, sample)) << art.error();
    // The second build gets its own icon set and builder, so nothing cached by the first can make
    // the two agree.
    game_art::IconSet freshIcons(game_art::DefaultIconFolder());
    GameArt again(catalog, freshIcons);
    ASSERT_TRUE(again.Build(second, sample)) << again.error();
    // Must stop the test when it fails, because the loop indexes second by the size of first.
    ASSERT_EQ(first.size(), second.size());
    std::set<std::string> families;
    for (size_t i = 0; i < first.size(); ++i) {
        SCOPED_TRACE(first[i].path);
        EXPECT_EQ(first[i].path, second[i].path);
        // Compared inside EXPECT_TRUE so that a failure prints the short message and not the
        // binary contents.
        EXPECT_TRUE(first[i].bytes == second[i].bytes) << "two runs differ";
        std::optional<std::string> shipped = engine::AssetStore::ReadFile(kShipped / first[i].path);
        ASSERT_TRUE(shipped.has_value()) << "not shipped";
        EXPECT_TRUE(*shipped == first[i].bytes) << "the shipped file differs from the tool's output";
        for (const std::string &prefix : sample)
            if (first[i].path.rfind(prefix, 0) == 0)
                families.insert(prefix);
    }
    // A prefix that matched no file is missing from the set: with one of the nine unmatched this
    // reads 8 against 9.
    EXPECT_EQ(families.size(), sample.size()) << "every family of the sample was made";
}

// Every PNG the tool owns is in the sprite catalogue with its real size, and nothing else is there.
TEST(GameArtTest, TheSpriteCatalogueListsEveryShippedPictureWithItsSize) {
    std::optional<std::string> text = engine::AssetStore::ReadFile(kShipped / "Tex/sprites.json");
    ASSERT_TRUE(text.has_value());
    nlohmann::json sprites = nlohmann::json::parse(*text)["sprites"];
    std::set<std::string> listed;
    for (const auto &[key, entry] : sprites.items()) {
        SCOPED_TRACE(key);
        listed.insert(key);
        std::optional<std::string> png = engine::AssetStore::ReadFile(kShipped / (key + ".png"));
        ASSERT_TRUE(png.has_value()) << "listed but not shipped";
        EXPECT_EQ(PngSize(*png), std::make_pair(entry["size"][0].get<int>(), entry["size"][1].get<int>()));
    }
    // The loop above catches listed pictures that are missing from the folder; this one goes the
    // other way and catches pictures that are not listed.
    for (const auto &file : fs::recursive_directory_iterator(kShipped / "Tex"))
        if (file.is_regular_file() && file.path().extension() == ".png") {
            // Brings a file path into the form of the catalogue keys: relative to the assets
            // folder, without extension and with forward slashes, as in Tex/UI/Kit/title_logo.
            std::string key = fs::relative(file.path(), kShipped).replace_extension().generic_string();
            EXPECT_TRUE(listed.count(key)) << key << " is left over from an earlier catalogue";
        }
    ArtCatalog catalog = ShippedCatalog();
    // The two loops would still agree if a picture vanished from both the list and the folder, so
    // a few keys are asked for by name.
    for (const char *key : {"Tex/UI/TaskView/jinbi", "Tex/UI/TaskView/tianfushi", "Tex/UI/LevelView/tuBossItem",
                            "Tex/UI/TalentView/icon/21/3", "Tex/UI/TalentView/talent/0_4", "Tex/UI/Kit/title_logo"})
        EXPECT_TRUE(listed.count(key)) << key;
    // Bosses stand at least half again as tall as every other enemy.
    int tallest = 0, shortestBoss = 1000;
    for (const game_art::BodyEntry &body : catalog.bodies) {
        if (body.enemy && body.boss)
            shortestBoss = std::min(shortestBoss, body.height);
        else if (body.enemy)
            tallest = std::max(tallest, body.height);
    }
    // Tests the ratio 3 to 2 in whole numbers. With a tallest enemy of 100, a boss of 150 passes
    // (300 against 300) and one of 149 fails (298).
    EXPECT_GE(shortestBoss * 2, tallest * 3);
}

// Every controller has the idle clip first and the clips the state machine sorts into its states;
// each body has its own colour and icon.
TEST(GameArtTest, ControllersNameTheClipsTheStateMachineClassifies) {
    ArtCatalog catalog = ShippedCatalog();
    std::set<std::string> colours, icons;
    for (const game_art::BodyEntry &body : catalog.bodies) {
        SCOPED_TRACE(body.path);
        std::optional<std::string> text = engine::AssetStore::ReadFile(kShipped / ("Anim/" + body.path + ".json"));
        ASSERT_TRUE(text.has_value());
        auto controller = engine::AnimatorController::Parse(nlohmann::json::parse(*text), body.path);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->ClipNames().front(), "daiji");
        // A set, since several clips may fall into one state and further states do no harm; what
        // counts is that the five below are present.
        std::set<StateType> types;
        for (const std::string &name : controller->ClipNames())
            types.insert(StateController::ClassifyClip(name).type);
        for (StateType t : {StateType::IdleState, StateType::BeatenState, StateType::DeadState, StateType::MoveState,
                            StateType::SkillState})
            EXPECT_TRUE(types.count(t)) << static_cast<int>(t);
        int dead = controller->FindState("dead");
        // A negative index means there is no such state, and the next line would read outside the
        // list with it.
        ASSERT_GE(dead, 0);
        EXPECT_TRUE(controller->states()[dead].clip->loop) << "a corpse must not stand up before it is cleared";
        colours.insert(std::to_string(body.tint.r) + std::to_string(body.tint.g) + std::to_string(body.tint.b));
        icons.insert(body.icon);
    }
    EXPECT_EQ(colours.size(), catalog.bodies.size());
    // Two chapters' goblins share an icon in different colours.
    EXPECT_GE(icons.size() + 1, catalog.bodies.size());
}

// A bad catalogue or icon is one message naming it, and no file at all.
TEST(GameArtTest, BadInputStopsTheRunBeforeAnyFileIsMade) {
    test::TempDir dir;
    fs::copy(game_art::DefaultIconFolder(), dir.path() / "icons");
    // The text breaks off inside an attribute, so the icon is found by name but cannot be drawn.
    // It goes into the copied folder to leave the real icons alone.
    dir.Write("icons/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\"><path d=");
    struct Case {
        const char *name;
        std::string icon;
        const char *message;
    } cases[] = {
        {"an icon the copies lack", "no-such-icon", "icon \"no-such-icon\" is not in"},
        {"an icon that does not rasterise", "broken", "icon \"broken\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A small catalogue whose very last picture is the bad one, so the rest is made first.
        ArtCatalog catalog = ShippedCatalog();
        catalog.bodies.resize(1);
        catalog.scenes.resize(1);
        catalog.crystals.resize(1);
        // Two entries, so that a good icon still stands before the one that is spoilt.
        catalog.icons.resize(2);
        catalog.icons.back().icon = c.icon;
        game_art::IconSet icons(dir.path() / "icons");
        GameArt art(catalog, icons);
        std::vector<GameArt::File> files;
        EXPECT_FALSE(art.Build(files));
        // The pictures made before the bad one must not be handed over either.
        EXPECT_TRUE(files.empty());
        EXPECT_NE(art.error().find(c.message), std::string::npos) << art.error();
        // The message has to give the catalogue key as well as the icon, so the entry to correct
        // can be found.
        EXPECT_NE(art.error().find(catalog.icons.back().key), std::string::npos) << art.error();
        EXPECT_EQ(art.error().find('\n'), std::string::npos) << "one line";
    }
    // A catalogue that does not read names the entry and the field.
    std::string text = *engine::AssetStore::ReadFile(game_art::DefaultCatalogFile());
    struct Broken {
        const char *name;
        std::string from, to;
        const char *message;
    } broken[] = {
        {"colour", "\"#3f7fe8\"", "\"blue\"", "careers[0] Character/Own/pc: \"tint\" is not a colour"},
        {"height", "\"height\": 128", "\"height\": 1000", "\"height\" is out of range"},
        {"motion", "\"motion\": \"hover\"", "\"motion\": \"swim\"", "unknown motion \"swim\""},
    };
    for (const Broken &b : broken) {
        SCOPED_TRACE(b.name);
        std::string changed = text;
        // find stops at the first match, so one place changes and the rest of the catalogue stays
        // as shipped. Without the check below, text that is no longer in the catalogue would make
        // replace throw.
        size_t at = changed.find(b.from);
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, b.from.size(), b.to);
        dir.Write("catalog.json", changed);
        std::string error;
        EXPECT_FALSE(ArtCatalog::Load(dir.path() / "catalog.json", &error).has_value());
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
    }
}

// The engine's PNG writer and reader give back the pixels painted (after the levels the tool
// rounds colours and alpha to).
TEST(GameArtTest, PaintedPicturesRoundTripThroughTheEnginesImageWriter) {
    // The sides differ, so a swapped width and height would show in the size check.
    game_art::Canvas canvas(37, 21);
    canvas.FillEllipse(18, 10, 15, 8, game_art::Rgba::Hex("#3f7fe8"));
    canvas.FillRing(18, 10, 17, 9, 3, game_art::Rgba::Hex("#f0c03080"));
    engine::PixelBuffer pixels = canvas.ToPixels();
    std::string png = pixels.EncodePng();
    ASSERT_FALSE(png.empty());
    EXPECT_EQ(PngSize(png), std::make_pair(37, 21));
    std::optional<engine::PixelBuffer> back = engine::PixelBuffer::DecodePng(png);
    ASSERT_TRUE(back.has_value());
    EXPECT_TRUE(back->pixels() == pixels.pixels());
    // Comparing PNG files byte by byte makes sense only if encoding is repeatable.
    EXPECT_EQ(pixels.EncodePng(), png) << "the same pixels encode to the same bytes";
}

} // namespace
