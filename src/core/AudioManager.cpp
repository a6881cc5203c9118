/*
 * Keeps one playback item per asset path and applies the stored mute and volume settings to them.
 * A play request reuses the path's item or creates one, by loading the clip or by adopting a given
 * source. OnUpdate then moves loads, play time and fades forward, so without it a loading clip
 * never starts and a stop never finishes. The map owns the items until the manager is destroyed;
 * the list holds plain pointers to the same items.
 */
#include "core/AudioManager.h"

#include <string>

#include "app/SettingsKeys.h"
#include "core/AudioClipItem.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"

AudioManager::AudioManager(engine::Engine &engine) : _engine(engine) {
    // The manager is made once per run (again by tests that boot a second game): the flags start
    // from their defaults there.
    isMusicMute = false;
    isSoundMute = false;
    volume = 1.0f;
}

AudioManager::~AudioManager() = default;

void AudioManager::OnInit() {
    engine::SettingsStore &settings = _engine.settings();
    // A missing key is written with its default; of the stored values, only 1 counts as muted.
    if (settings.HasKey(SettingsKeys::musicMute))
        isMusicMute = settings.GetInt(SettingsKeys::musicMute) == 1;
    else
        settings.SetInt(SettingsKeys::musicMute, 0);
    if (settings.HasKey(SettingsKeys::soundMute))
        isSoundMute = settings.GetInt(SettingsKeys::soundMute) == 1;
    else
        settings.SetInt(SettingsKeys::soundMute, 0);
    if (settings.HasKey(SettingsKeys::volume))
        volume = settings.GetFloat(SettingsKeys::volume, 1.0f);
    else
        settings.SetFloat(SettingsKeys::volume, 1.0f);
}

AudioClipItem *AudioManager::Find(const std::string &audioName) const {
    auto it = _audioClipMap.find(audioName);
    return it == _audioClipMap.end() ? nullptr : it->second.get();
}

void AudioManager::PlayAudio(const std::string &audioName, bool isLoop, engine::Transform *parent, bool isMusic) {
    // A known path keeps the source object of its first use, so parent has no effect here.
    if (AudioClipItem *item = Find(audioName)) {
        item->isMusic = isMusic;
        item->Play(isLoop);
        return;
    }
    auto item = std::make_unique<AudioClipItem>();
    item->OnLoad(_engine, audioName, isLoop, parent, isMusic);
    // The plain pointer must be taken before the move below empties item.
    _clipList.push_back(item.get());
    _audioClipMap.emplace(audioName, std::move(item));
}

void AudioManager::AddAudio(engine::AudioSource *source, const std::string &audioPath, bool isMusic) {
    // For a known path the source passed in is not used. Both branches mark the item as looping,
    // so it is not ended by its play time.
    if (AudioClipItem *item = Find(audioPath)) {
        item->isMusic = isMusic;
        item->Play(true);
        return;
    }
    auto item = std::make_unique<AudioClipItem>();
    item->OnInit(source, isMusic, true);
    _clipList.push_back(item.get());
    _audioClipMap.emplace(audioPath, std::move(item));
}

void AudioManager::StopAudio(const std::string &audioName) {
    if (AudioClipItem *item = Find(audioName))
        item->Stop();
}

// Existing items are told here; later ones read the static flag when they start.
void AudioManager::SetMusicMute() {
    isMusicMute = !isMusicMute;
    _engine.settings().SetInt(SettingsKeys::musicMute, isMusicMute ? 1 : 0);
    for (AudioClipItem *item : _clipList)
        item->MusicMute(isMusicMute);
}

void AudioManager::SetSoundMute() {
    isSoundMute = !isSoundMute;
    _engine.settings().SetInt(SettingsKeys::soundMute, isSoundMute ? 1 : 0);
    for (AudioClipItem *item : _clipList)
        item->SoundMute(isSoundMute);
}

void AudioManager::SetVolume(float value) {
    volume = value;
    _engine.settings().SetFloat(SettingsKeys::volume, value);
    for (AudioClipItem *item : _clipList)
        item->SetVolumn(value);
}

void AudioManager::OnUpdate() {
    // One delta serves the whole pass, so fades advance together: after 0.1 seconds a fade at 1.0
    // stands at 0.9.
    float dt = _engine.time().deltaTime();
    for (AudioClipItem *item : _clipList)
        item->OnUpdate(dt);
}
