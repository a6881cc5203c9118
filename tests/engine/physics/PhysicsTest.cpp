/*
 * Checks ray casts, overlaps and character movement against colliders placed in a small test
 * scene. The tests build objects through shared helpers, query the physics world, and compare the
 * result with points and distances worked out from simple geometry. Layers named at creation are
 * turned into masks to limit what a query may meet. Starting inside a shape is treated differently
 * by the two families: rays in space miss it, while flat casts report it at distance 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HeightFieldCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/OrthographicView.h"
#include "support/TestEngine.h"

namespace {

class PhysicsTest : public testing::Test {
protected:
    engine::PhysicsWorld &world() { return *t.engine().GetSystem<engine::PhysicsWorld>(); }

    // The layer and position are set before the component is added, so a collider joins an object
    // that is already in place. Size and radius keep their defaults unless the test changes them.
    template <class C>
    C *Make(const char *name, const engine::Vector3 &position, const char *layer = "Default") {
        engine::GameObject *go = t.scene().CreateObject(name);
        go->SetLayer(t.engine().layers().Define(layer));
        go->transform()->SetPosition(position);
        return go->AddComponent<C>();
    }
    uint32_t Mask(std::initializer_list<std::string_view> names) { return t.engine().layers().GetMask(names); }

    // A field that rises from 0 at its edges to 2 in the middle of a 10 by 10 square.
    engine::HeightFieldCollider *MakeHill(const char *layer = "Terrain") {
        // The object's position is the field's corner, not its centre: the samples lie at 0, 5 and
        // 10 along x and z. Of the nine heights only the fifth, at (5, 5), is raised.
        auto *hill = Make<engine::HeightFieldCollider>("hill", {0, 0, 0}, layer);
        hill->resolutionX = 3;
        hill->resolutionZ = 3;
        hill->heights = {0, 0, 0, 0, 2, 0, 0, 0, 0};
        return hill;
    }

    test::TestEngine t;
};

// The battlefield's tap: from the pointer through the orthographic camera into "Terrian", 5000 long.
TEST_F(PhysicsTest, ScreenPointRayHitsTheTerrianPlaneAndMissesOutsideIt) {
    // A box without depth, used as a plane facing the camera. Centred at y = -1, it covers x from
    // -8 to 8 and y from -4 to 2.
    t.assetDir().Write("Scene/ground.json", R"({"name": "ground", "layer": "Terrian", "transform": {"position": [0, -1, 0]},
        "components": [{"type": "BoxCollider", "fields": {"size": [16, 6, 0]}}]})");
    ASSERT_NE(t.engine().Instantiate("Scene/ground"), nullptr);
    auto *hero = Make<engine::BoxCollider>("hero", {4.0f, -2.5f, -1.0f}, "Player");
    engine::OrthographicView camera;
    // An orthographic size of 5 is half the view's height, so 900 pixels span 10 units, or 90
    // pixels a unit. Pixel x 1590 lies (1590 - 800) / 90 = 8.78 units to the right, past the
    // plane's edge at 8, and pixel y 880 lies 4.78 up, past its top at 2.
    camera.position = {0, 0, -10};
    camera.orthographicSize = 5;
    camera.aspect = 16.0f / 9.0f;
    camera.screenSize = {1600, 900};
    const uint32_t terrian = Mask({"Terrian"});
    struct Case {
        const char *name;
        engine::Vector2 screen;
        uint32_t mask;
        float length;
        std::optional<engine::Vector3> point;
    };
    // Pixel 1200 is a quarter of the screen right of the centre, which is half of the half width:
    // 0.5 * 8.89 = 4.44. The hero reaches from 3.5 to 4.5 in x, so the same ray meets it when its
    // layer is in the mask.
    const float x = 0.5f * 5.0f * 16.0f / 9.0f;
    const Case cases[] = {
        {"centre", {800, 450}, terrian, 5000, engine::Vector3(0, 0, 0)},
        {"lower right quarter", {1200, 225}, terrian, 5000, engine::Vector3(x, -2.5f, 0)},
        {"right of the plane", {1590, 450}, terrian, 5000, std::nullopt},
        {"above the plane", {800, 880}, terrian, 5000, std::nullopt},
        {"too short a ray", {800, 450}, terrian, 9.0f, std::nullopt},
        {"the hero's layer in the mask stops at the hero", {1200, 225}, terrian | Mask({"Player"}), 5000,
         engine::Vector3(x, -2.5f, -1.5f)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::RaycastHit> hit = world().Raycast(camera.ScreenPointToRay(c.screen), c.length, c.mask);
        ASSERT_EQ(hit.has_value(), c.point.has_value());
        if (!hit)
            continue;
        EXPECT_NEAR(hit->point.x, c.point->x, 1e-4f);
        EXPECT_NEAR(hit->point.y, c.point->y, 1e-4f);
        EXPECT_NEAR(hit->point.z, c.point->z, 1e-4f);
        // The ray starts at z = -9.7, which is 0.3 in front of the camera at -10. The plane is
        // therefore 9.7 away, out of reach for the ray of length 9, and the hero's front at z =
        // -1.5 is 8.2 away.
        EXPECT_NEAR(hit->distance, c.point->z + 9.7f, 1e-4f);
    }
    // The loop compares points and distances only; this cast confirms which collider was met.
    EXPECT_EQ(world().Raycast(camera.ScreenPointToRay({1200, 225}), 5000, terrian | Mask({"Player"}))->collider, hero);
}

TEST_F(PhysicsTest, RaysMeetTurnedBoxesAndSpheresButNotFromInside) {
    auto *box = Make<engine::BoxCollider>("box", {10, 0, 0});
    box->transform()->SetEulerAngles({0, 45, 0});
    box->size = {2, 2, 2};
    auto *ball = Make<engine::SphereCollider>("ball", {0, 0, 10});
    ball->radius = 1;
    // The scale of 2 doubles the radius to 2, so the near side of the ball is 10 - 2 = 8 from the
    // origin.
    ball->transform()->SetLocalScale({2, 2, 2});
    struct Case {
        const char *name;
        engine::Ray ray;
        const engine::Collider *collider;
        float distance;
    };
    // The rays that start inside a shape expect no hit at all, neither at distance 0 nor at the
    // far wall where they leave.
    const Case cases[] = {
        // The turned box shows its edge: its corner lies sqrt(2) before its centre.
        {"box corner", {{0, 0, 0}, {1, 0, 0}}, box, 10.0f - std::sqrt(2.0f)},
        {"scaled sphere", {{0, 0, 0}, {0, 0, 1}}, ball, 8.0f},
        {"from inside the box", {{10, 0, 0}, {1, 0, 0}}, nullptr, 0.0f},
        {"from inside the sphere", {{0, 0, 10}, {0, 0, 1}}, nullptr, 0.0f},
        {"pointing away", {{0, 0, 0}, {-1, 0, 0}}, nullptr, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::RaycastHit> hit = world().Raycast(c.ray);
        ASSERT_EQ(hit.has_value(), c.collider != nullptr);
        if (!hit)
            continue;
        EXPECT_EQ(hit->collider, c.collider);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}

TEST_F(PhysicsTest, DisabledInactiveAndDestroyedCollidersAreNotHit) {
    auto *box = Make<engine::BoxCollider>("box", {0, 0, 5});
    engine::Ray ray({0, 0, 0}, {0, 0, 1});
    // Shows that the ray does meet the box, without which the misses below would prove nothing.
    ASSERT_TRUE(world().Raycast(ray));
    box->SetEnabled(false);
    EXPECT_FALSE(world().Raycast(ray));
    box->SetEnabled(true);
    // The component is enabled again first, so this miss is due to the object's own active state.
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(world().Raycast(ray));
    box->gameObject()->SetActive(true);
    EXPECT_TRUE(world().Raycast(ray));
    t.scene().Destroy(box->gameObject());
    t.Frame(1);
    EXPECT_FALSE(world().Raycast(ray));
    // The destroyed collider must leave the world's list, not merely be skipped by casts.
    EXPECT_EQ(world().colliderCount(), 0u);
}

// The path finder's casts: straight down into "Terrain" onto ground with relief.
TEST_F(PhysicsTest, DownwardRaysFindTheHeightOfAHeightField) {
    MakeHill();
    const uint32_t terrain = Mask({"Terrain"});
    struct Case {
        const char *name;
        engine::Ray ray;
        std::optional<engine::Vector3> point;
    };
    // Each 5 by 5 cell is two triangles split from its low corner to its high corner. At (3, 2.5)
    // the cell fractions are 0.6 and 0.5, and the smaller one gives 2 * 0.5 = 1; bilinear blending
    // would give 0.6. At (9, 1) the triangle has three corners at 0, so the height is 0.
    const Case cases[] = {
        {"top of the hill", {{5, 100, 5}, {0, -1, 0}}, engine::Vector3(5, 2, 5)},
        {"half way up", {{3, 100, 2.5f}, {0, -1, 0}}, engine::Vector3(3, 1, 2.5f)},
        {"flat corner", {{9, 100, 1}, {0, -1, 0}}, engine::Vector3(9, 0, 1)},
        {"beside the field", {{11, 100, 5}, {0, -1, 0}}, std::nullopt},
        {"level ray into the slope", {{-5, 1, 4}, {1, 0, 0}}, engine::Vector3(2.5f, 1, 4)},
        {"upward from above", {{5, 100, 5}, {0, 1, 0}}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::RaycastHit> hit = world().Raycast(c.ray, 300, terrain);
        ASSERT_EQ(hit.has_value(), c.point.has_value());
        if (!hit)
            continue;
        EXPECT_NEAR(hit->point.x, c.point->x, 1e-4f);
        EXPECT_NEAR(hit->point.y, c.point->y, 1e-4f);
        EXPECT_NEAR(hit->point.z, c.point->z, 1e-4f);
    }
}

TEST_F(PhysicsTest, MalformedHeightFieldIsReportedOnceAndIgnored) {
    engine::HeightFieldCollider *hill = MakeHill();
    // Leaves eight heights for a 3 by 3 grid that needs nine.
    hill->heights.pop_back();
    // Must exist before the first cast, because the field is reported when a ray is tested against
    // it and not when it is changed.
    engine::LogCapture log;
    engine::Ray down({5, 100, 5}, {0, -1, 0});
    EXPECT_FALSE(world().Raycast(down));
    EXPECT_FALSE(world().Raycast(down));
    EXPECT_EQ(log.CountContaining("is malformed"), 1) << log.Dump();
}

// The grid generator's obstacle test: a vertical capsule against "Blocks".
TEST_F(PhysicsTest, CapsuleAndSphereOverlapsFindBlocksByLayer) {
    auto *block = Make<engine::BoxCollider>("rock", {0, 0, 0}, "Blocks");
    Make<engine::SphereCollider>("bush", {0, 0, 4}, "Default");
    const uint32_t blocks = Mask({"Blocks"});
    struct Case {
        const char *name;
        float z;
        float radius;
        uint32_t mask;
        bool overlaps;
    };
    // The rock's near face is at z = 0.5, so a capsule at z = 1.2 is 0.7 away: a radius of 0.8
    // reaches it and 0.6 does not. In the row through the block both end points lie far outside,
    // so the whole segment must be tested.
    const Case cases[] = {
        {"within reach", 1.2f, 0.8f, blocks, true},
        {"out of reach", 1.2f, 0.6f, blocks, false},
        {"through the block", 0.0f, 0.1f, blocks, true},
        {"other layers only", 1.2f, 0.8f, Mask({"Default"}), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine::Vector3 top(0, 5, c.z);
        engine::Vector3 bottom(0, -5, c.z);
        EXPECT_EQ(world().CheckCapsule(top, bottom, c.radius, c.mask), c.overlaps);
        // The yes-or-no check and the listing must agree for the same capsule and mask.
        std::vector<engine::Collider *> found = world().OverlapCapsule(top, bottom, c.radius, c.mask);
        EXPECT_EQ(found.size(), c.overlaps ? 1u : 0u);
        if (c.overlaps && !found.empty()) {
            EXPECT_EQ(found[0], block);
        }
    }
    // No mask is given, so both layers count. The rock's face at z = 0.5 is 1.5 away from the
    // sphere's centre, within its radius of 1.6, and the bush lies on the other side.
    EXPECT_EQ(world().OverlapSphere({0, 0, 2}, 1.6f).size(), 2u);
    // Height fields only answer ray casts.
    MakeHill("Blocks");
    // The capsule runs straight through the hill's peak at (5, 2, 5), on a layer that is in the
    // mask, and still finds nothing.
    EXPECT_FALSE(world().CheckCapsule({5, 5, 5}, {5, -5, 5}, 1.0f, blocks));
}

TEST_F(PhysicsTest, TwoDimensionalCastsAndPointTests) {
    auto *box = Make<engine::BoxCollider2D>("box", {3, 0, 0});
    box->size = {2, 2};
    // Turned by 45 degrees, the square points a corner at the origin, sqrt(2) before its centre,
    // at about x = 1.586.
    box->transform()->SetEulerAngles({0, 0, 45});
    auto *circle = Make<engine::CircleCollider2D>("circle", {-3, 0, 7});
    circle->radius = 1;
    struct Case {
        const char *name;
        engine::Vector2 origin;
        engine::Vector2 direction;
        float distance;
        const engine::Collider2D *collider;
        float at;
    };
    // A zero direction turns the cast into a point test: the length of 1000 plays no part, and a
    // hit has distance 0. The circle's edge is 2 away from the origin, beyond the cast of 1.5.
    const Case cases[] = {
        {"turned box", {0, 0}, {1, 0}, 100, box, 3.0f - std::sqrt(2.0f)},
        {"circle (z ignored)", {0, 0}, {-1, 0}, 100, circle, 2.0f},
        {"too short", {0, 0}, {-1, 0}, 1.5f, nullptr, 0},
        {"point inside, no direction", {3, 0.5f}, {0, 0}, 1000, box, 0.0f},
        {"point outside, no direction", {0, 3}, {0, 0}, 1000, nullptr, 0},
        {"starts inside", {-3, 0}, {0, 1}, 10, circle, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<engine::RaycastHit2D> hit = world().Raycast2D(c.origin, c.direction, c.distance);
        ASSERT_EQ(hit.has_value(), c.collider != nullptr);
        if (!hit)
            continue;
        EXPECT_EQ(hit->collider, c.collider);
        EXPECT_NEAR(hit->distance, c.at, 1e-4f);
    }
    EXPECT_EQ(world().OverlapPoint2D({-3, 0.9f}), circle);
    EXPECT_EQ(world().OverlapPoint2D({-3, 1.1f}), nullptr);
    // The query circle just touches the other one, since their centres are 3 apart and the radii
    // add up to 2 + 1. Touching counts as overlapping.
    EXPECT_EQ(world().OverlapCircle2D({0, 0}, 2.0f).size(), 2u);
}

TEST_F(PhysicsTest, CharacterControllerWalksOnTheGround) {
    MakeHill();
    auto *mover = Make<engine::CharacterController>("mover", {1, 3, 1});
    mover->center = {0, 1, 0};
    // Its own body collider, a slab under its feet that the probe passes, must not count as ground.
    auto *slab = mover->gameObject()->AddComponent<engine::BoxCollider>();
    // With the mover at y = 3 the slab fills y from 2.4 to 2.6, between the feet and the hill.
    // Taken for ground, it would hold the mover at about 2.6.
    slab->center = {0, -0.5f, 0};
    slab->size = {4, 0.2f, 4};
    // The drop from 3 to the surface at 0.4 is 2.6, which the snap distance has to cover.
    mover->groundSnapDistance = 10.0f;
    t.Frame(1);
    EXPECT_TRUE(mover->SimpleMove({60, 5, 0}));  // one frame at 1/60 s: one unit along x
    engine::Vector3 p = mover->transform()->position();
    EXPECT_NEAR(p.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.z, 1.0f, 1e-4f);
    // At (2, 1) the cell fractions are 0.4 and 0.2, so the hill is 2 * 0.2 = 0.4 high there. The
    // upward speed of 5 that was passed in has no effect on the result.
    EXPECT_NEAR(p.y, 0.4f, 1e-4f);
    EXPECT_FLOAT_EQ(mover->velocity().y, 0.0f);
    // The field ends at x = 10, so there is no ground here. The sideways move still happens, from
    // 20 to 21, but the height stays as it was and the call returns false.
    mover->transform()->SetPosition({20, 1, 1});
    EXPECT_FALSE(mover->SimpleMove({60, 0, 0}));
    EXPECT_NEAR(mover->transform()->position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(mover->transform()->position().x, 21.0f, 1e-4f);
}

}  // namespace
