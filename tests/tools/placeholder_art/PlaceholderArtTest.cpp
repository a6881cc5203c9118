/*
 * Checks the placeholder art tool from three sides: the files it generates against those under the
 * assets folder, its encoded PNGs against the canvases they came from, and its controller JSON
 * against the engine's parser and the clip classifier. Each test calls the tool's functions in
 * memory and shares nothing with the others but the constant asset path, so they can run in any
 * order. The first test compares in both directions, generated to shipped and shipped to
 * generated, so a missing, changed or leftover file makes it fail.
 */
#include <gtest/gtest.h>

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
#include "placeholder_art/BodyPainter.h"
#include "placeholder_art/PlaceholderArt.h"
#include "placeholder_art/PngEncoder.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using placeholder_art::PlaceholderArt;

const fs::path kShipped = fs::path(QUILLON_SOURCE_DIR) / "assets";

// Rerun the tool (build/placeholder_art) when this fails after a change to the painter or the
// catalogue, and commit what it writes.
TEST(PlaceholderArtTest, TheShippedArtIsTheToolsOutputAndNothingElse) {
    std::vector<PlaceholderArt::File> files = PlaceholderArt::Files();
    std::set<std::string> expected;
    for (const PlaceholderArt::File &file : files) {
        SCOPED_TRACE(file.path);
        expected.insert(file.path);
        std::optional<std::string> shipped = engine::AssetStore::ReadFile(kShipped / file.path);
        // The value is dereferenced on the next line, so a missing file ends the test here, while
        // a file that merely differs is recorded and the loop goes on.
        ASSERT_TRUE(shipped.has_value()) << "not shipped";
        EXPECT_TRUE(*shipped == file.bytes) << "the shipped file differs from the tool's output";
    }
    // Leftovers are looked for in these three folders only, so a new output folder has to be added
    // here. A listed folder that does not exist makes the iterator throw, which also fails the
    // test.
    for (const char *folder : {"Anim/Character", "Tex/Character", "Tex/Go"})
        for (const auto &entry : fs::recursive_directory_iterator(kShipped / folder))
            if (entry.is_regular_file()) {
                // The path is made relative to the assets folder and given forward slashes, the
                // form the generated paths were stored in above; a native path would not match on
                // every platform.
                EXPECT_TRUE(expected.count(fs::relative(entry.path(), kShipped).generic_string()))
                    << entry.path() << " is left over from an earlier catalogue";
            }
}

// The encoder's own files decode, through the image loader the game uses, to the drawn pixels.
TEST(PlaceholderArtTest, EncodedFramesDecodeToThePaintedPixels) {
    test::TempDir dir;
    const auto &bodies = placeholder_art::BodyCatalog();
    struct Case {
        const char *name;
        placeholder_art::Canvas canvas;
    } cases[] = {
        {"hero idle", placeholder_art::BodyPainter::Paint(bodies.front(), "daiji", 0)},
        {"hero entrance, half transparent", placeholder_art::BodyPainter::Paint(bodies.front(), "ruchang", 0)},
        {"crystal death", placeholder_art::BodyPainter::Paint(bodies.back(), "dead", 1)},
        {"shadow", placeholder_art::BodyPainter::PaintStill(placeholder_art::StillCatalog().front())},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        fs::path file = dir.path() / "frame.png";
        std::string bytes = placeholder_art::PngEncoder::Encode(c.canvas.width(), c.canvas.height(), c.canvas.pixels());
        dir.Write("frame.png", bytes);
        std::optional<engine::PixelBuffer> loaded = engine::PixelBuffer::LoadPng(file);
        ASSERT_TRUE(loaded.has_value());
        // Both sizes must agree first, because the loop below walks the canvas's bounds and reads
        // the loaded image at the same coordinates.
        ASSERT_EQ(loaded->width(), c.canvas.width());
        ASSERT_EQ(loaded->height(), c.canvas.height());
        int opaque = 0, mismatched = 0;
        for (int y = 0; y < c.canvas.height(); ++y)
            for (int x = 0; x < c.canvas.width(); ++x) {
                placeholder_art::Rgba want = c.canvas.Get(x, y);
                uint32_t got = loaded->GetPixel(x, y);
                opaque += want.a == 255 ? 1 : 0;
                // Alpha must match at every pixel, but colour counts only where something shows: a
                // fully transparent pixel may come back with other colour values and still match.
                if (engine::PixelBuffer::A(got) != want.a ||
                    (want.a != 0 && (engine::PixelBuffer::R(got) != want.r || engine::PixelBuffer::G(got) != want.g ||
                                     engine::PixelBuffer::B(got) != want.b)))
                    ++mismatched;
            }
        EXPECT_EQ(mismatched, 0);
        // Two blank images would agree everywhere, so solid drawings must also cover over a tenth
        // of the canvas: at 64 by 64, 4096 / 10 is 409, so 410 opaque pixels are needed. The
        // half-transparent frame and the shadow are exempted by their case names, so renaming a
        // case can change what is checked.
        if (std::string(c.name).find("transparent") == std::string::npos && std::string(c.name) != "shadow") {
            EXPECT_GT(opaque, c.canvas.width() * c.canvas.height() / 10) << "the silhouette is drawn";
        }
    }
}

// Every controller has the idle clip first and the clips the state machine sorts into its states;
// frames are listed as the clip's frames, and each body has its own colour.
TEST(PlaceholderArtTest, ControllersNameTheClipsTheStateMachineClassifies) {
    std::set<uint32_t> colours;
    for (const placeholder_art::BodyEntry &body : placeholder_art::BodyCatalog()) {
        SCOPED_TRACE(body.path);
        auto controller =
            engine::AnimatorController::Parse(nlohmann::json::parse(PlaceholderArt::ControllerJson(body)), body.path);
        ASSERT_NE(controller, nullptr);
        EXPECT_EQ(controller->ClipNames().front(), "daiji");
        EXPECT_EQ(controller->idleState(), 0);
        std::set<StateType> types;
        for (const std::string &name : controller->ClipNames())
            types.insert(StateController::ClassifyClip(name).type);
        bool crystal = body.shape == placeholder_art::Shape::Crystal;
        // These are the least a body must offer; further types are accepted. The crystal is let
        // off moving and skills.
        std::set<StateType> wanted = {StateType::IdleState, StateType::BeatenState, StateType::DeadState};
        if (!crystal)
            wanted.insert({StateType::MoveState, StateType::SkillState});
        for (StateType t : wanted)
            EXPECT_TRUE(types.count(t)) << static_cast<int>(t);
        int dead = controller->FindState("dead");
        ASSERT_GE(dead, 0);
        EXPECT_TRUE(controller->states()[dead].clip->loop) << "a corpse must not stand up before it is cleared";
        // Packs the channels into one number, so 0x12, 0x34, 0x56 becomes 0x123456. The set drops
        // duplicates, and its size falls short of the catalogue's if two bodies share a colour.
        colours.insert((body.colour.r << 16) | (body.colour.g << 8) | body.colour.b);
    }
    EXPECT_EQ(colours.size(), placeholder_art::BodyCatalog().size());
}

} // namespace
