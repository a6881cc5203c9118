#include "core/AudioClipItem.h"

#include "app/Main.h"
#include "core/AudioManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

engine::Sequence PlayNextFrame(engine::Handle<engine::AudioSource> source) {
    co_await engine::NextFrame{};
    if (engine::AudioSource *s = source.Get())
        s->Play();
}

} // namespace

void AudioClipItem::OnLoad(engine::Engine &engine, const std::string &path, bool isLoop, engine::Transform *parent,
                           bool music) {
    _isloop = isLoop;
    isMusic = music;
    _rr = engine.assets().LoadAsync<engine::AudioClip>(path);
    _playWhenLoaded = true;
    engine::GameObject *object = engine.scene().CreateObject(path, parent);
    object->transform()->SetLocalPosition(engine::Vector3());
    go = object;
    audioSource = object->AddComponent<engine::AudioSource>();
    audioType = AudioType::Loading;
}

void AudioClipItem::OnInit(engine::AudioSource *source, bool music, bool isLoop) {
    _isloop = isLoop;
    isMusic = music;
    go = source ? source->gameObject() : nullptr;
    audioSource = source;
    if (source) {
        source->SetVolume(isMusic ? kMusicVolume : kSoundVolume);
        source->SetMute(isMusic ? AudioManager::isMusicMute : AudioManager::isSoundMute);
        source->Play();
        audioClip = source->clip();
    }
    _tick = 0.0f;
    audioType = AudioType::Playing;
}

void AudioClipItem::Play(bool isLoop) {
    _isloop = isLoop;
    // The clip is not here yet: leaving the loading state now would drop it when it arrives, so
    // the play waits for it.
    if (_rr) {
        _playWhenLoaded = true;
        audioType = AudioType::Loading;
        return;
    }
    engine::AudioSource *source = audioSource.Get();
    if (source) {
        source->SetLoop(isLoop);
        source->SetVolume(isMusic ? kMusicVolume : kSoundVolume);
        source->SetMute(isMusic ? AudioManager::isMusicMute : AudioManager::isSoundMute);
    }
    _tick = 0.0f;
    audioType = AudioType::Playing;
    StartSourceNextFrame();
}

void AudioClipItem::StartSourceNextFrame() {
    engine::AudioSource *source = audioSource.Get();
    if (!source)
        return;
    // Main hosts the start so that it outlives screens; without Main (tools, tests) the source's
    // own component does.
    engine::Component *host = Main::GetInstance();
    if (!host || !host->gameObject()->activeInHierarchy())
        host = source;
    host->StartSequence(PlayNextFrame(audioSource));
}

void AudioClipItem::Stop() {
    _playWhenLoaded = false;
    _tick = 1.0f;
    audioType = AudioType::Stoping;
}

void AudioClipItem::Stopped() {
    audioType = AudioType::Stoped;
    if (engine::AudioSource *source = audioSource.Get()) {
        source->Stop();
        source->SetVolume(1.0f);
    }
}

void AudioClipItem::AttachLoadedClip() {
    audioClip = _rr->Get<engine::AudioClip>();
    _rr.reset();
    if (engine::AudioSource *source = audioSource.Get())
        source->SetClip(audioClip);
    bool play = _playWhenLoaded;
    _playWhenLoaded = false;
    if (play)
        Play(_isloop);
    else if (audioType == AudioType::Loading)
        audioType = AudioType::Stoped;
}

void AudioClipItem::OnUpdate(float deltaTime) {
    // A finished load is attached whatever the state, so that a stop or a play that came while it
    // was loading cannot leave the path without its clip.
    if (_rr && _rr->isDone())
        AttachLoadedClip();
    switch (audioType) {
    case AudioType::Stoping:
        // The fade starts from 1.0 for music too (music plays at 0.6): kept as designed.
        _tick -= deltaTime;
        SetVolumn(_tick);
        if (_tick < 0.0f)
            Stopped();
        break;
    case AudioType::Playing:
        if (_isloop)
            break;
        _tick += deltaTime;
        if (!audioClip || audioClip->length() < _tick) {
            _tick = 1.0f;
            audioType = AudioType::Stoping;
        }
        break;
    case AudioType::Loading:
    case AudioType::Stoped:
        break;
    }
}

void AudioClipItem::MusicMute(bool mute) {
    if (isMusic)
        Mute(mute);
}

void AudioClipItem::SoundMute(bool mute) {
    if (!isMusic)
        Mute(mute);
}

void AudioClipItem::Mute(bool mute) {
    if (engine::AudioSource *source = audioSource.Get())
        source->SetMute(mute);
}

void AudioClipItem::SetVolumn(float value) {
    if (engine::AudioSource *source = audioSource.Get())
        source->SetVolume(value);
}
