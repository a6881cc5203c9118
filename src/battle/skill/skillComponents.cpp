/*
 * Binds component classes to the string names that templates use, and their data members to field
 * names. Each Register call starts a chain that describes one class through member pointers.
 */
#include "battle/skill/skillComponents.h"

#include "battle/skill/DelayController.h"
#include "battle/skill/EffectPathController.h"
#include "battle/skill/LaserController.h"
#include "battle/skill/LightController.h"
#include "battle/skill/LightingEffectController.h"
#include "battle/skill/LoadEntityController.h"
#include "battle/skill/MissileMoveController.h"
#include "battle/skill/SocketController.h"
#include "engine/core/ComponentRegistry.h"

// The names are part of the template format. The compiler checks the member pointers but not the
// strings, so renaming a member leaves its key as it was, and changing a key means changing the
// templates that use it.
void RegisterSkillComponents(engine::ComponentRegistry &registry) {
    registry.Register<SocketController>("SocketController")
        .Field("radius", &SocketController::radius)
        .Field("socketList", &SocketController::socketList)
        .Field("debug", &SocketController::debug);
    // Every Field in a chain belongs to the class registered at its head, so equal keys such as
    // target and duration can appear again under another component.
    registry.Register<EffectPathController>("EffectPathController")
        .Field("go", &EffectPathController::go)
        .Field("original", &EffectPathController::original)
        .Field("target", &EffectPathController::target)
        .Field("curve", &EffectPathController::curve)
        .Field("duration", &EffectPathController::duration);
    registry.Register<DelayController>("DelayController").Field("effects", &DelayController::effects);
    registry.Register<LoadEntityController>("LoadEntityController")
        .Field("entityPath", &LoadEntityController::entityPath);
    // The three curve axes are separate fields beside one curveScale, so a template names each of
    // them by its own key.
    registry.Register<MissileMoveController>("MissileMoveController")
        .Field("moveType", &MissileMoveController::moveType)
        .Field("angle", &MissileMoveController::angle)
        .Field("curveX", &MissileMoveController::curveX)
        .Field("curveY", &MissileMoveController::curveY)
        .Field("curveZ", &MissileMoveController::curveZ)
        .Field("curveScale", &MissileMoveController::curveScale)
        .Field("stopEffect", &MissileMoveController::stopEffect)
        .Field("socketID", &MissileMoveController::socketID)
        .Field("needToCal", &MissileMoveController::needToCal);
    // Has no template fields; the registration alone makes the name known.
    registry.Register<LightController>("LightController");
    // The one entry that also exposes methods by name. Those strings need the same care as field
    // keys when a method is renamed.
    registry.Register<LightingEffectController>("LightingEffectController")
        .Field("target", &LightingEffectController::target)
        .Field("tintColor", &LightingEffectController::tintColor)
        .Field("widthCurve", &LightingEffectController::widthCurve)
        .Field("stepLength", &LightingEffectController::stepLength)
        .Field("minCount", &LightingEffectController::minCount)
        .Field("maxCount", &LightingEffectController::maxCount)
        .Field("segmentSpreadCoeff", &LightingEffectController::segmentSpreadCoeff)
        .Field("minStrikeCooldownPair", &LightingEffectController::minStrikeCooldownPair)
        .Field("maxStrikeCooldownPair", &LightingEffectController::maxStrikeCooldownPair)
        .Field("zigZagValue", &LightingEffectController::zigZagValue)
        .Field("duration", &LightingEffectController::duration)
        .Method("CreateTargetEmpty", &LightingEffectController::CreateTargetEmpty)
        .Method("StartLightning", &LightingEffectController::StartLightning);
    // The class and its two fields follow the same rule: key first, then the member it fills.
    registry.Register<LaserController>("LaserController")
        .Field("lineRendererList", &LaserController::lineRendererList)
        .Field("speed", &LaserController::speed);
}
