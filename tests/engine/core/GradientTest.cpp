// Colour gradients: colour and alpha blended apart between their keys, held outside them, and
// read from templates.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"
#include "engine/core/Gradient.h"

namespace {

using engine::Color;
using engine::Gradient;

// The templates read here name no objects, so lookups give null and error texts are dropped; the
// test judges Read by its return value alone.
class NoReferences : public engine::FieldReadContext {
public:
    engine::GameObject *ResolveObject(std::string_view) const override { return nullptr; }
    void Error(std::string_view) const override {}
};

void ExpectColour(const Color &got, const Color &want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

TEST(GradientTest, BlendsColourAndAlphaBetweenTheirOwnKeys) {
    // The colour keys stop short of both ends while alpha runs the whole way, so each must find
    // its own pair of keys: at 0.9 the colour is held at blue while alpha still blends to 1 - 0.9
    // = 0.1.
    Gradient g({{Color::Red(), 0.2f}, {Color::Blue(), 0.8f}}, {{1.0f, 0.0f}, {0.0f, 1.0f}});
    struct Row {
        const char *name;
        float time;
        Color want;
    } rows[] = {
        {"before the first keys", 0.0f, {1, 0, 0, 1}},
        {"halfway", 0.5f, {0.5f, 0, 0.5f, 0.5f}},
        {"after the last colour key", 0.9f, {0, 0, 1, 0.1f}},
        {"past the end", 2.0f, {0, 0, 1, 0}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ExpectColour(g.Evaluate(row.time), row.want);
    }
    // With no keys at all the result is white.
    ExpectColour(Gradient().Evaluate(0.3f), Color::White());
}

TEST(GradientTest, KeysAreSortedAndReadFromTemplates) {
    NoReferences ctx;
    Gradient g;
    auto j = nlohmann::json::parse(R"({"colorKeys": [{"time": 1, "color": [0, 0, 1]}, {"time": 0, "color": "#FF0000"}],
                                        "alphaKeys": [{"time": 0.5, "alpha": 0.25}]})");
    ASSERT_TRUE(engine::FieldTraits<Gradient>::Read(j, g, ctx));
    ASSERT_EQ(g.colorKeys().size(), 2u);
    EXPECT_EQ(g.colorKeys().front().time, 0.0f);
    // A quarter of the way from red at 0 to blue at 1, while the lone alpha key at 0.5 is held
    // backwards.
    ExpectColour(g.Evaluate(0.25f), {0.75f, 0, 0.25f, 0.25f});
    // A list in place of the object, a colour key without its colour, and keys that are not a
    // list.
    for (const char *bad : {R"([1, 2])", R"({"colorKeys": [{"time": 0}]})", R"({"alphaKeys": 3})"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(engine::FieldTraits<Gradient>::Read(nlohmann::json::parse(bad), g, ctx));
    }
}

} // namespace
