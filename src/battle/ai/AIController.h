#pragma once

#include <string>

#include "engine/core/Handle.h"

class CharacterEntity;

// A character's behaviour-tree binding and attack pacing, created by its load completion when the
// body names an AI file, and ticked by its per-frame update while it lives. For now it keeps the
// file name and whether the AI runs; the tree and its tasks arrive with the AI.
class AIController {
public:
    void OnInit(CharacterEntity *entity, std::string aiFile);
    void OnUpdate();
    void StopAI();
    void StartAI();

    const std::string &aiFile() const { return _aiFile; }
    bool isRunning() const { return _running; }

private:
    engine::Handle<CharacterEntity> _entity;
    std::string _aiFile;
    bool _running = false;
};
