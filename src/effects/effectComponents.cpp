/*
 * Tells the engine which effect types exist, each under a string name with the members that
 * template data may set. RegisterEffectComponents fetches the component registry once and passes
 * it through four grouping functions, which differ only in the types they hold. The
 * animation-state behaviour goes into a separate registry that belongs to the animation system.
 * Each Field call ties a string to a member pointer: the compiler checks the pointer, but nothing
 * checks the string against the data.
 */
#include "effects/effectComponents.h"

#include "effects/AddBloodCom.h"
#include "effects/AddPosition_X.h"
#include "effects/AnimationSpeedController.h"
#include "effects/BlinkCom.h"
#include "effects/BloomRenderer.h"
#include "effects/CameraShake.h"
#include "effects/CameraShakeController.h"
#include "effects/CameraShakeParam.h"
#include "effects/FeiJinbiCom.h"
#include "effects/FloatCom.h"
#include "effects/GradientController.h"
#include "effects/JinbiCom.h"
#include "effects/LineController.h"
#include "effects/LiuxingCom.h"
#include "effects/MotionBlurEffects.h"
#include "effects/MoveToTarget.h"
#include "effects/PlaySoundCom.h"
#include "effects/RandomMoveCom.h"
#include "effects/ScaleController.h"
#include "effects/ShakeController.h"
#include "effects/SmoothCameraFollow.h"
#include "effects/Swirl.h"
#include "effects/TestImageEffectGrey.h"
#include "effects/TextCurveController.h"
#include "effects/TianfushiCom.h"
#include "effects/TransparentCom.h"
#include "effects/Twist.h"
#include "effects/WaterWaveEffect.h"
#include "effects/Wave.h"
#include "effects/classUVChainLightning.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

// A member that is not listed cannot be set through its entry and starts with the default from its
// class. When adding a tunable member to an effect, add its Field here too.
void RegisterPostEffects(engine::ComponentRegistry &r) {
    r.Register<BloomRenderer>("BloomRenderer")
        .Field("m_brightness", &BloomRenderer::m_brightness)
        .Field("m_saturation", &BloomRenderer::m_saturation)
        .Field("m_contrast", &BloomRenderer::m_contrast);
    // The material is not a field: a template gives only the shader's name and the amount. An
    // amount of 0 makes PassesThrough true.
    r.Register<TestImageEffectGrey>("TestImageEffectGrey")
        .Field("curShader", &TestImageEffectGrey::curShader)
        .Field("grayScaleAmount", &TestImageEffectGrey::grayScaleAmount);
    r.Register<MotionBlurEffects>("MotionBlurEffects")
        .Field("ob", &MotionBlurEffects::ob)
        .Field("IterationNumber", &MotionBlurEffects::IterationNumber)
        .Field("Intensity", &MotionBlurEffects::Intensity)
        .Field("OffsetX", &MotionBlurEffects::OffsetX)
        .Field("OffsetY", &MotionBlurEffects::OffsetY)
        .Field("duration", &MotionBlurEffects::duration);
    // waveStartTime has no field, since it is a moment of game time that StartWave and Update
    // write while running. startPos has one, so a template can choose where the ripple sits before
    // either of them moves it.
    r.Register<WaterWaveEffect>("WaterWaveEffect")
        .Field("shader", &WaterWaveEffect::shader)
        .Field("distanceFactor", &WaterWaveEffect::distanceFactor)
        .Field("timeFactor", &WaterWaveEffect::timeFactor)
        .Field("totalFactor", &WaterWaveEffect::totalFactor)
        .Field("waveWidth", &WaterWaveEffect::waveWidth)
        .Field("waveSpeed", &WaterWaveEffect::waveSpeed)
        .Field("startPos", &WaterWaveEffect::startPos);
    r.Register<Swirl>("Swirl")
        .Field("shader", &Swirl::shader)
        .Field("angle", &Swirl::angle)
        .Field("radius", &Swirl::radius);
    // The shader field holds a name, which Start passes to effects::MakeMaterial. A name that
    // finds no supported shader leaves Twist without a material and disabled.
    r.Register<Twist>("Twist").Field("shader", &Twist::shader).Field("twistAngle", &Twist::twistAngle);
    // Unlike the WaterWaveEffect and Twist entries above, Wave is a plain component that writes to
    // an image's own material. Its defaults, isWave false and magnitude 0, keep the image still
    // until both are set. With magnitude 1 and speed 0.5 the wave then settles in about two
    // seconds.
    r.Register<Wave>("Wave")
        .Field("isWave", &Wave::isWave)
        .Field("frequency", &Wave::frequency)
        .Field("magnitude", &Wave::magnitude)
        .Field("speed", &Wave::speed);
}

void RegisterPresentationBehaviours(engine::ComponentRegistry &r) {
    r.Register<BlinkCom>("BlinkCom").Field("_duration", &BlinkCom::_duration);
    // Registered by name alone: a template can place this type but has no field to set on it. The
    // same holds for the other entries without a Field call.
    r.Register<RandomMoveCom>("RandomMoveCom");
    r.Register<LiuxingCom>("LiuxingCom");
    // The end points have no fields, because Init receives them at run time. The default duration
    // of 0 makes the first Update destroy the object, so a full flight needs a duration of at
    // least 1.
    r.Register<TianfushiCom>("TianfushiCom")
        .Field("duration", &TianfushiCom::duration)
        .Field("posCurve", &TianfushiCom::posCurve);
    // The strings are the names that the data uses, letter for letter, needToDestory included.
    // Respelling one here means changing the data with it.
    r.Register<JinbiCom>("JinbiCom")
        .Field("scaleCurve", &JinbiCom::scaleCurve)
        .Field("rotationCurve", &JinbiCom::rotationCurve)
        .Field("duration", &JinbiCom::duration)
        .Field("needToDestory", &JinbiCom::needToDestory);
}

void RegisterLinesAndCamera(engine::ComponentRegistry &r) {
    r.Register<LineController>("LineController")
        .Field("lineState", &LineController::lineState)
        .Field("alphaSpeed", &LineController::alphaSpeed)
        .Field("lineRenderer", &LineController::lineRenderer);
    r.Register<AddBloodCom>("AddBloodCom").Field("target", &AddBloodCom::target).Field("speed", &AddBloodCom::speed);
    // start and target are handles to transforms, so they are links to other objects and not plain
    // values. A detail of 0 or less is accepted here and replaced by 3 when the bolt is built.
    r.Register<classUVChainLightning>("classUVChainLightning")
        .Field("detail", &classUVChainLightning::detail)
        .Field("displacement", &classUVChainLightning::displacement)
        .Field("start", &classUVChainLightning::start)
        .Field("target", &classUVChainLightning::target)
        .Field("yOffset", &classUVChainLightning::yOffset)
        .Field("tick", &classUVChainLightning::tick);
    r.Register<SmoothCameraFollow>("SmoothCameraFollow")
        .Field("target", &SmoothCameraFollow::target)
        .Field("distance", &SmoothCameraFollow::distance)
        .Field("height", &SmoothCameraFollow::height)
        .Field("angle", &SmoothCameraFollow::angle)
        .Field("hdirection", &SmoothCameraFollow::hdirection)
        .Field("Lenght", &SmoothCameraFollow::Lenght)
        .Field("fieldOfView", &SmoothCameraFollow::fieldOfView)
        .Field("heightDamping", &SmoothCameraFollow::heightDamping)
        .Field("rotationDamping", &SmoothCameraFollow::rotationDamping)
        .Field("vdirection", &SmoothCameraFollow::vdirection)
        .Field("accel", &SmoothCameraFollow::accel);
    // This entry and the next two, CameraShakeParam and CameraShake, share the names
    // numberOfShakes, distance, speed and rotationAmount. Each binds the members of its own class,
    // so a change to one entry does not carry over to the others.
    r.Register<ShakeController>("ShakeController")
        .Field("isParticle", &ShakeController::isParticle)
        .Field("numberOfShakes", &ShakeController::numberOfShakes)
        .Field("distance", &ShakeController::distance)
        .Field("speed", &ShakeController::speed)
        .Field("rotationAmount", &ShakeController::rotationAmount);
    r.Register<CameraShakeParam>("CameraShakeParam")
        .Field("numberOfShakes", &CameraShakeParam::numberOfShakes)
        .Field("distance", &CameraShakeParam::distance)
        .Field("speed", &CameraShakeParam::speed)
        .Field("rotationAmount", &CameraShakeParam::rotationAmount);
    r.Register<CameraShake>("CameraShake")
        .Field("numberOfShakes", &CameraShake::numberOfShakes)
        .Field("rotationAmount", &CameraShake::rotationAmount)
        .Field("distance", &CameraShake::distance)
        .Field("speed", &CameraShake::speed)
        .Field("shakeAmount", &CameraShake::shakeAmount)
        .Field("decay", &CameraShake::decay);
    r.Register<CameraShakeController>("CameraShakeController");
}

void RegisterSmallBehaviours(engine::ComponentRegistry &r) {
    r.Register<FeiJinbiCom>("FeiJinbiCom")
        .Field("target", &FeiJinbiCom::target)
        .Field("target2", &FeiJinbiCom::target2)
        .Field("curve1", &FeiJinbiCom::curve1)
        .Field("curve2", &FeiJinbiCom::curve2)
        .Field("flyDuration1", &FeiJinbiCom::flyDuration1)
        .Field("flyDuration2", &FeiJinbiCom::flyDuration2)
        .Field("flyBack", &FeiJinbiCom::flyBack);
    r.Register<FloatCom>("FloatCom")
        .Field("perRadian", &FloatCom::perRadian)
        .Field("radius", &FloatCom::radius)
        .Field("scaleChange", &FloatCom::scaleChange)
        .Field("speed", &FloatCom::speed)
        .Field("min", &FloatCom::min)
        .Field("max", &FloatCom::max);
    // speed, min and max appear under the same names in the FloatCom entry, and both types pulse
    // through effects::ScaleStep. The phase of the pulse has no field here.
    r.Register<ScaleController>("ScaleController")
        .Field("speed", &ScaleController::speed)
        .Field("min", &ScaleController::min)
        .Field("max", &ScaleController::max);
    // Has to be above 0 for a fade; otherwise the alpha stays 1 and the component logs one error.
    r.Register<TransparentCom>("TransparentCom").Field("duration", &TransparentCom::duration);
    r.Register<GradientController>("GradientController")
        .Field("angle", &GradientController::angle)
        .Field("line", &GradientController::line)
        .Field("gradient", &GradientController::gradient);
    // The curve is sampled only from 0 to 1, as ModifyMesh divides each vertex's offset from the
    // left edge by the text's width.
    r.Register<TextCurveController>("TextCurveController").Field("curve", &TextCurveController::curve);
    // The one entry that binds a method as well as fields; the string "PlaySound" has to stay in
    // step with whatever refers to it by name.
    r.Register<PlaySoundCom>("PlaySoundCom")
        .Field("isPlayOnEnable", &PlaySoundCom::isPlayOnEnable)
        .Field("soundName", &PlaySoundCom::soundName)
        .Method("PlaySound", &PlaySoundCom::PlaySound);
    r.Register<MoveToTarget>("MoveToTarget");
    r.Register<AddPosition_X>("AddPosition_X");
}

} // namespace

void RegisterEffectComponents(engine::Engine &engine) {
    engine::ComponentRegistry &r = engine.components();
    // The four groups have no type name in common, so no entry stands in for another. A new type
    // belongs in just one of them.
    RegisterPostEffects(r);
    RegisterPresentationBehaviours(r);
    RegisterLinesAndCamera(r);
    RegisterSmallBehaviours(r);
    // The animation system has to exist before this call; without it AnimationSpeedController is
    // left out with no message, while the components above are registered all the same.
    if (auto *animation = engine.GetSystem<engine::AnimationSystem>())
        animation->behaviours()
            .Register<AnimationSpeedController>("AnimationSpeedController")
            .Field("speed", &AnimationSpeedController::speed)
            .Field("isHideWhenFinishAnimation", &AnimationSpeedController::isHideWhenFinishAnimation)
            .Field("finishToDaiji", &AnimationSpeedController::finishToDaiji)
            .Field("needToEye", &AnimationSpeedController::needToEye)
            .Field("eyeDuration", &AnimationSpeedController::eyeDuration);
}
