// The camera drivers and the shake itself: how many shakes a particle-driven effect asks for,
// the rotation defaults, the camera back exactly where it was, and the chase camera.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "effects/CameraShake.h"
#include "effects/CameraShakeController.h"
#include "effects/CameraShakeParam.h"
#include "effects/ShakeController.h"
#include "effects/SmoothCameraFollow.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Vector3;

// The tests count shakes through the CameraShake placed on the camera; the drivers are never
// handed a pointer to it and have to find it themselves. The random seed is fixed so that runs
// repeat.
class CameraDriversTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.engine().random().Seed(5);
        camera = f.MakeCamera();
        shake = camera->AddComponent<CameraShake>();
    }
    // An effect object, inactive while set up, then enabled.
    template <class T> T *Effect(const std::function<void(engine::GameObject &, T &)> &setup) {
        engine::GameObject *go = f.scene().CreateObject("Effect");
        go->SetActive(false);
        T *driver = go->AddComponent<T>();
        setup(*go, *driver);
        // Activation comes last, so the driver starts with the values setup wrote and with any
        // particle system setup put beside it.
        go->SetActive(true);
        return driver;
    }
    // The clock runs at 60 frames a second, so 0.2 s is 12 frames. Rounding keeps a product just
    // under a whole number from losing a frame.
    void Seconds(float s) { f.Frame(static_cast<int>(std::lround(s * 60.0f))); }

    test::PresentationFixture f{32, 18};
    engine::GameObject *camera = nullptr;
    CameraShake *shake = nullptr;
};

TEST_F(CameraDriversTest, ParticleDrivenShakesCountAsTheSystemEmits) {
    // Ten a second for 1.5 s makes 15 counted shakes, and the burst adds one although it has 3
    // particles, which gives 16. With a duration and rate of 0 the looping system shakes once a
    // frame, so 0.5 s gives about 30.
    struct Row {
        const char *name;
        bool particle;
        std::function<void(engine::ParticleSystem &)> system;
        float seconds;
        int shakes;
    } rows[] = {
        {"10 a second for 1.5 s with a burst", true,
         [](engine::ParticleSystem &p) {
             p.loop = false;
             p.duration = 1.5f;
             p.rateOverTime = 10.0f;
             p.burstCount = 3;
         },
         3.0f, 16},
        {"no particle system", true, nullptr, 2.0f, 0},
        {"not driven by particles", false, nullptr, 2.0f, 1},
        {"looping, interval 0: every frame", true,
         [](engine::ParticleSystem &p) {
             p.loop = true;
             p.duration = 0.0f;
             p.rateOverTime = 0.0f;
             p.burstCount = 1;
         },
         0.5f, 30},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // The counter runs on from row to row, so each row checks the increase.
        int before = shake->shakesStarted();
        ShakeController *driver = Effect<ShakeController>([&row](engine::GameObject &go, ShakeController &s) {
            s.isParticle = row.particle;
            s.numberOfShakes = 2;
            s.distance = 0.1f;
            s.speed = 50.0f;
            if (row.system)
                row.system(*go.AddComponent<engine::ParticleSystem>());
        });
        Seconds(row.seconds);
        EXPECT_NEAR(shake->shakesStarted() - before, row.shakes, row.shakes >= 30 ? 1 : 0);
        // Taken away so that its shakes can't reach a later row's count.
        f.scene().Destroy(driver->gameObject());
        f.Frame();
    }
}

TEST_F(CameraDriversTest, TheBurstAndTheFirstCountedShakeComeTogetherAfterTheDelay) {
    Effect<ShakeController>([](engine::GameObject &go, ShakeController &s) {
        s.isParticle = true;
        auto *p = go.AddComponent<engine::ParticleSystem>();
        p->loop = false;
        p->duration = 1.5f;
        p->rateOverTime = 10.0f;
        p->burstCount = 1;
        p->startDelay = 0.25f;
    });
    EXPECT_EQ(shake->shakesStarted(), 0);
    // At 0.2 s the delay of 0.25 s is still running. At 0.3 s the burst and the first counted
    // shake have both come, making 2; the next is due 0.1 s after them, at 0.35 s, so 0.4 s sees
    // 3.
    Seconds(0.2f);
    EXPECT_EQ(shake->shakesStarted(), 0);
    Seconds(0.1f);
    EXPECT_EQ(shake->shakesStarted(), 2);
    Seconds(0.1f);
    EXPECT_EQ(shake->shakesStarted(), 3);
}

TEST_F(CameraDriversTest, ALoopingSystemShakesUntilItsObjectIsDisabled) {
    ShakeController *driver = Effect<ShakeController>([](engine::GameObject &go, ShakeController &s) {
        s.isParticle = true;
        auto *p = go.AddComponent<engine::ParticleSystem>();
        p->loop = true;
        p->rateOverTime = 5.0f;
    });
    // One shake each 0.2 s, the first at once: 0, 0.2 and so on to 2.0 makes 11. Stopping at 2.1 s
    // keeps the check half an interval away from the next one.
    Seconds(2.1f);
    EXPECT_EQ(shake->shakesStarted(), 11);
    driver->gameObject()->SetActive(false);
    Seconds(2.0f);
    EXPECT_EQ(shake->shakesStarted(), 11);
}

TEST_F(CameraDriversTest, AZeroRotationBecomesHalfForTheParamDriverOnlyAndNoShakeComponentShakesNothing) {
    auto *param = Effect<CameraShakeParam>([](engine::GameObject &, CameraShakeParam &p) {
        p.rotationAmount = Vector3::Zero();
        p.numberOfShakes = 1;
    });
    EXPECT_EQ(param->rotationAmount, Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(shake->rotationAmount, Vector3(0.5f, 0.5f, 0.5f));
    // ShakeController hands its zero rotation on as it is, replacing the 0.5 left by the driver
    // above.
    Effect<ShakeController>([](engine::GameObject &, ShakeController &s) { s.numberOfShakes = 1; });
    EXPECT_EQ(shake->rotationAmount, Vector3::Zero());
    ASSERT_NE(CameraShakeController::Instance(), nullptr);
    EXPECT_EQ(CameraShakeController::Instance()->gameObject(), camera);

    // The tag moves to a second camera without a CameraShake, so there is a main camera but
    // nothing on it to shake, and the call reports false.
    camera->SetTag("Untagged");
    f.MakeCamera()->SetTag("MainCamera");
    EXPECT_FALSE(CameraShakeController::ShakeMainCamera(3, {1, 1, 1}, 1.0f, 10.0f));
}

TEST_F(CameraDriversTest, AShakeMovesAndTurnsTheCameraAndLeavesItExactlyWhereItStood) {
    // With an off-centre, tilted pose, a shake that went back to the origin or to no rotation
    // would fail. The pose is read back from the transform because the comparisons below are
    // exact.
    camera->transform()->SetLocalPosition({0.3f, -0.2f, -10.0f});
    camera->transform()->SetLocalEulerAngles({0, 0, 5});
    const Vector3 home = camera->transform()->localPosition();
    const engine::Quaternion turn = camera->transform()->localRotation();
    ASSERT_TRUE(CameraShakeController::ShakeMainCamera(4, {0, 0, 3}, 0.5f, 10.0f));
    f.Frame(3);
    EXPECT_TRUE(shake->isShaking());
    EXPECT_GT((camera->transform()->localPosition() - home).SqrMagnitude(), 1e-4f);
    EXPECT_NE(camera->transform()->localRotation(), turn);
    // A second shake mid-way starts over from the same resting place.
    ASSERT_TRUE(CameraShakeController::ShakeMainCamera(2, {0, 0, 3}, 0.5f, 10.0f));
    Seconds(0.5f);
    EXPECT_FALSE(shake->isShaking());
    EXPECT_EQ(camera->transform()->localPosition(), home);
    EXPECT_EQ(camera->transform()->localRotation(), turn);

    ASSERT_TRUE(CameraShakeController::ShakeMainCamera(4, {0, 0, 3}, 0.5f, 10.0f));
    f.Frame(2);
    shake->SetEnabled(false);
    // No frame runs in between, so switching off has to put the camera back itself.
    EXPECT_EQ(camera->transform()->localPosition(), home) << "switched off mid-shake it settles too";
}

TEST_F(CameraDriversTest, TheChaseCameraStaysWithoutATargetAndTurnsAtOnceWithoutDamping) {
    auto *follow = camera->AddComponent<SmoothCameraFollow>();
    f.Frame();
    EXPECT_EQ(camera->transform()->position(), Vector3(0, 0, -10));
    // The camera sits 8.5 above and 9 behind its target and looks down 40 degrees: 9 * tan(40) is
    // about 7.55, so the aim point is about 0.95 up.
    EXPECT_NEAR(follow->lookAtHeight, 8.5f - std::tan(40.0f * 3.14159265f / 180.0f) * 9.0f, 1e-4f);

    engine::Transform *hero = f.scene().CreateObject("Hero")->transform();
    hero->SetPosition({2, 0, 1});
    follow->target = engine::Handle<engine::Transform>(hero);
    follow->heightDamping = 1000.0f;
    f.Frame();
    Vector3 p = camera->transform()->position();
    // Heading 180: behind the target is +z.
    EXPECT_NEAR(p.x, 2.0f, 1e-3f);
    // The hero's z of 1 plus the distance of 9 gives 10. The height of 8.5 is reached within one
    // frame because the damping is set so high.
    EXPECT_NEAR(p.z, 10.0f, 1e-3f);
    EXPECT_NEAR(p.y, 8.5f, 1e-3f);
    // Adding 360 before the remainder turns -180 and 180 into the same 180.
    EXPECT_NEAR(std::fmod(camera->transform()->eulerAngles().y + 360.0f, 360.0f), 180.0f, 0.1f);
}

} // namespace
