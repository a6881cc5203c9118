/*
 * Passes a sound name to the audio manager with the main camera's transform, or null without a
 * camera; without a manager nothing plays.
 */
#include "effects/PlaySoundCom.h"

#include "app/Main.h"
#include "core/AudioManager.h"
#include "engine/render/Camera.h"

void PlaySoundCom::PlaySound(std::string sound) {
    AudioManager *audio = Main::GetAudioManager();
    engine::Camera *camera = engine::Camera::main();
    if (audio)
        audio->PlayAudio(sound, false, camera ? camera->transform() : nullptr, false);
}

void PlaySoundCom::OnEnable() {
    if (isPlayOnEnable)
        PlaySound(soundName);
}
