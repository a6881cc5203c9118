#pragma once

#include <string>

#include "engine/core/Component.h"

// Plays a sound once through the audio manager, attached to the main camera: when enabled (with
// isPlayOnEnable) or from an animation event (the method "PlaySound").
class PlaySoundCom : public engine::Component {
public:
    bool isPlayOnEnable = false;
    std::string soundName;

    void PlaySound(std::string sound);

    void OnEnable() override;
};
