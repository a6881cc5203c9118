/*
 * Starts and stops sounds by path through the audio manager, handing it the main camera's
 * transform or null, and does nothing while there is no manager.
 */
#include "ui/screens/screenSound.h"

#include "app/Main.h"
#include "core/AudioManager.h"
#include "engine/render/Camera.h"

namespace screensound {

void Play(const std::string &path, bool loop, bool isMusic) {
    if (AudioManager *audio = Main::GetAudioManager()) {
        engine::Camera *camera = engine::Camera::main();
        audio->PlayAudio(path, loop, camera ? camera->transform() : nullptr, isMusic);
    }
}

void Stop(const std::string &path) {
    if (AudioManager *audio = Main::GetAudioManager())
        audio->StopAudio(path);
}

} // namespace screensound
