/*
 * Passes a scene object's play and stop requests to Main's AudioManager, and does nothing for an
 * empty path or without a manager. The last enabled controller's path is shared through a static,
 * so StopAudio needs no instance.
 */
#include "core/AudioController.h"

#include "app/Main.h"
#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"

void AudioController::StopAudio() {
    if (sceneAudiopath.empty())
        return;
    if (AudioManager *audio = Main::GetAudioManager())
        audio->StopAudio(sceneAudiopath);
}

void AudioController::Play() {
    if (audioPath.empty())
        return;
    if (AudioManager *audio = Main::GetAudioManager())
        audio->AddAudio(audioSource.Get(), audioPath, isMusic);
}

// Enabling only records the path; sound starts with Play.
void AudioController::OnEnable() {
    sceneAudiopath = audioPath;
}

void AudioController::OnDisable() {
    // Each controller stops its own path: sceneAudiopath belongs to whichever was enabled last.
    if (audioPath.empty())
        return;
    if (AudioManager *audio = Main::GetAudioManager())
        audio->StopAudio(audioPath);
}
