/*
 * Fills the engine's component registry with UI types, each under a string name and, where it has
 * them, with the members a template can set. One registry reference passes through four grouping
 * helpers, which keep no state and differ only in what they register. A second template argument
 * on Register names the base type. Field ties a string to a member pointer: the compiler checks
 * the pointer but not the string, so renaming a member leaves its registered name as it was.
 */
#include "ui/framework/frameworkComponents.h"

#include "core/AudioController.h"
#include "core/DUILocalize.h"
#include "core/SystemLanguage.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "ui/framework/AutoScaleManager.h"
#include "ui/framework/ButtonHoverColor.h"
#include "ui/framework/ButtonHoverSprite.h"
#include "ui/framework/ButtonNormalSprite.h"
#include "ui/framework/ButtonPosition.h"
#include "ui/framework/ButtonScale.h"
#include "ui/framework/DirectionUI3D.h"
#include "ui/framework/HButton.h"
#include "ui/framework/HLongButton.h"
#include "ui/framework/HScrollButton.h"
#include "ui/framework/JoystickIdleAlpha.h"
#include "ui/framework/Label3D.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/LabelHoverColor.h"
#include "ui/framework/NewBehaviourScript.h"
#include "ui/framework/Progress2D.h"
#include "ui/framework/Progress3D.h"
#include "ui/framework/ScrollRectCenter.h"
#include "ui/framework/Test.h"
#include "ui/framework/Testfff.h"
#include "ui/framework/TiledRawImage.h"
#include "ui/framework/ToggleHoverSprite.h"
#include "ui/framework/ToggleLabelHoverColor.h"
#include "ui/framework/ToggleNormalSprite.h"
#include "ui/framework/UIEraserTexture.h"
#include "ui/framework/UIMoveControl.h"

namespace {

// Bases come before the types built on them in this group: HButton before HScrollButton,
// ButtonHoverSprite before ButtonNormalSprite, and ToggleHoverSprite before ToggleNormalSprite.
void RegisterButtons(engine::ComponentRegistry &r) {
    r.Register<HButton, engine::Button>("HButton");
    r.Register<HLongButton, engine::Button>("HLongButton");
    r.Register<HScrollButton, HButton>("HScrollButton");
    // The strings copy the member names letter for letter, hightlight included. Changing one
    // string alone changes the name the field is known by, and the compiler will not notice.
    r.Register<ButtonScale>("ButtonScale")
        .Field("scaleTarget", &ButtonScale::scaleTarget)
        .Field("hightlight", &ButtonScale::hightlight)
        .Field("pressed", &ButtonScale::pressed)
        .Field("duration", &ButtonScale::duration);
    r.Register<ButtonPosition>("ButtonPosition").Field("scaleTarget", &ButtonPosition::scaleTarget);
    r.Register<ButtonHoverColor>("ButtonHoverColor");
    r.Register<ButtonHoverSprite>("ButtonHoverSprite").Field("_HoverSprite", &ButtonHoverSprite::_HoverSprite);
    // Adds no field of its own; _HoverSprite is listed once, on the base entry above.
    r.Register<ButtonNormalSprite, ButtonHoverSprite>("ButtonNormalSprite");
    // The time field is durTime here but duration on the toggle types below, so the two names
    // cannot be swapped between their entries.
    r.Register<LabelHoverColor>("LabelHoverColor")
        .Field("_Text", &LabelHoverColor::_Text)
        .Field("durTime", &LabelHoverColor::durTime)
        .Field("_SelectColor", &LabelHoverColor::_SelectColor);
    r.Register<ToggleHoverSprite>("ToggleHoverSprite")
        .Field("duration", &ToggleHoverSprite::duration)
        .Field("_HoverImage", &ToggleHoverSprite::_HoverImage);
    r.Register<ToggleNormalSprite, ToggleHoverSprite>("ToggleNormalSprite");
    r.Register<ToggleLabelHoverColor>("ToggleLabelHoverColor")
        .Field("duration", &ToggleLabelHoverColor::duration)
        .Field("_HoverText", &ToggleLabelHoverColor::_HoverText)
        .Field("_SelectColor", &ToggleLabelHoverColor::_SelectColor);
}

// Only Label3D lists fields in this group. The manager, the bars and the direction widget are
// registered by name alone.
void RegisterLabels(engine::ComponentRegistry &r) {
    r.Register<Label3DManager>("Label3DManager");
    // The number is part of each member name. Sets 1, 2 and 3 each hold a scale start, end,
    // duration and end delay, set 1 adds an alpha duration, and set 5 holds the position, move and
    // recovery values. No set 4 is registered.
    r.Register<Label3D>("Label3D")
        .Field("_1_alpha_duration", &Label3D::_1_alpha_duration)
        .Field("_1_scale_start", &Label3D::_1_scale_start)
        .Field("_1_scale_end", &Label3D::_1_scale_end)
        .Field("_1_scale_duration", &Label3D::_1_scale_duration)
        .Field("_1_scale_end_delay", &Label3D::_1_scale_end_delay)
        .Field("_2_scale_start", &Label3D::_2_scale_start)
        .Field("_2_scale_end", &Label3D::_2_scale_end)
        .Field("_2_scale_duration", &Label3D::_2_scale_duration)
        .Field("_2_scale_end_delay", &Label3D::_2_scale_end_delay)
        .Field("_3_scale_start", &Label3D::_3_scale_start)
        .Field("_3_scale_end", &Label3D::_3_scale_end)
        .Field("_3_scale_duration", &Label3D::_3_scale_duration)
        .Field("_3_scale_end_delay", &Label3D::_3_scale_end_delay)
        .Field("_5_PosRadioRange", &Label3D::_5_PosRadioRange)
        .Field("_5_moveposition_up_duration", &Label3D::_5_moveposition_up_duration)
        .Field("_5_move_fadeout_delay", &Label3D::_5_move_fadeout_delay)
        .Field("_5_bloodrecovery_duration", &Label3D::_5_bloodrecovery_duration);
    r.Register<Progress3D>("Progress3D");
    r.Register<Progress2D>("Progress2D");
    r.Register<DirectionUI3D>("DirectionUI3D");
}

void RegisterWidgets(engine::ComponentRegistry &r) {
    r.Register<TiledRawImage, engine::RawImage>("TiledRawImage");
    r.Register<UIEraserTexture>("UIEraserTexture")
        .Field("image", &UIEraserTexture::image)
        .Field("brushScale", &UIEraserTexture::brushScale);
    r.Register<UIMoveControl>("UIMoveControl")
        .Field("targetTransform", &UIMoveControl::targetTransform)
        .Field("delayTime", &UIMoveControl::delayTime)
        .Field("duration", &UIMoveControl::duration)
        .Field("curve", &UIMoveControl::curve);
    // Capitals differ from field to field (Dir, isLevelContainerIn, MoveToCenterSpeed) because
    // each string follows its member exactly.
    r.Register<ScrollRectCenter>("ScrollRectCenter")
        .Field("Dir", &ScrollRectCenter::Dir)
        .Field("isLevelContainerIn", &ScrollRectCenter::isLevelContainerIn)
        .Field("MoveToCenterSpeed", &ScrollRectCenter::MoveToCenterSpeed);
    r.Register<JoystickIdleAlpha>("JoystickIdleAlpha")
        .Field("idleAlpha", &JoystickIdleAlpha::idleAlpha)
        .Field("showDuration", &JoystickIdleAlpha::showDuration)
        .Field("hideDuration", &JoystickIdleAlpha::hideDuration);
    r.Register<NewBehaviourScript>("NewBehaviourScript").Field("color", &NewBehaviourScript::color);
    r.Register<AutoScaleManager>("AutoScaleManager");
    r.Register<Test>("Test");
    r.Register<Testfff>("Testfff");
}

// These two types live under core/ rather than ui/framework/, but are registered here so that one
// call covers them as well.
void RegisterCoreComponents(engine::ComponentRegistry &r) {
    r.Register<AudioController>("AudioController")
        .Field("isPlay", &AudioController::isPlay)
        .Field("isMusic", &AudioController::isMusic)
        .Field("audioSource", &AudioController::audioSource)
        .Field("audioPath", &AudioController::audioPath);
    r.Register<DUILocalize>("DUILocalize")
        .Field("key", &DUILocalize::key)
        .Field("ToUpper", &DUILocalize::ToUpper)
        .Field("bLocalString", &DUILocalize::bLocalString)
        .Field("prefix", &DUILocalize::prefix)
        .Field("postfix", &DUILocalize::postfix)
        .Field("replacement", &DUILocalize::replacement);
}

} // namespace

void RegisterFrameworkComponents(engine::Engine &engine) {
    // The parameter hides the namespace of the same name in plain use, yet a name before :: is
    // looked up only among namespaces and types, so engine::ComponentRegistry still resolves. The
    // reference matters too: the helpers must write into the engine's own registry, not into a
    // copy.
    engine::ComponentRegistry &registry = engine.components();
    RegisterButtons(registry);
    RegisterLabels(registry);
    RegisterWidgets(registry);
    RegisterCoreComponents(registry);
    SystemLanguage::Install();
}
