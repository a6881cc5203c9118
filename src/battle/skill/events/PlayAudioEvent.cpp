/*
 * Asks the audio manager to play the record's path at the main camera's transform, or with a null
 * transform when there is no camera.
 */
#include "battle/skill/events/PlayAudioEvent.h"

#include "app/Main.h"
#include "core/AudioManager.h"
#include "data/PlayAudioSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void PlayAudioEvent::OnEventStart() {
    AudioManager *audio = Main::GetAudioManager();
    if (!audio || !model)
        return;
    engine::Camera *camera = engine::Camera::main();
    audio->PlayAudio(Record<PlayAudioSkillEventModel>()->audioPath, false, camera ? camera->transform() : nullptr,
                     false);
}
