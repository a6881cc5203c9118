#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class CharacterEntity;

namespace engine {
class BehaviorTree;
}

// A character's behaviour-tree binding and attack pacing. The character's load completion makes
// it when the body names an AI file and ticks it while the character lives; the tree then runs in
// the engine's behaviour-tree runtime under the character's holder. The game's tasks share
// fightIntervel, the pause between two casts.
class AIController {
public:
    static constexpr int youdangAIType = 0;
    static constexpr int fightAIType = 1;
    static constexpr int xunluoAIType = 2;
    static constexpr int leaveFightAIType = 3;
    static constexpr int deadAIType = 4;
    static constexpr float kStartFightIntervel = 0.5f;

    AIController();
    ~AIController();
    AIController(const AIController &) = delete;
    AIController &operator=(const AIController &) = delete;

    // Takes the tree from the resource cache or the asset store, instantiates it under the
    // character's holder with the character as its owner and enables it. A missing tree logs
    // "ai asset is null : " and the path; the character then has no AI.
    void OnInit(CharacterEntity *character, const std::string &aiFile);
    // Drains fightIntervel by the frame time unless the character is casting.
    void OnUpdate(float deltaTime);
    // Enable / disable the tree; nothing without one.
    void StartAI();
    void StopAI();
    void SetAIType(int aiType) { AIType = aiType; }

    const std::string &aiFile() const { return _aiFile; }
    // True while a bound tree is enabled.
    bool isRunning() const;
    engine::BehaviorTree *tree() const;

    engine::Handle<CharacterEntity> entity;
    // Not used.
    engine::Vector3 originalFightPosition;
    int AIType = youdangAIType;
    float fightIntervel = kStartFightIntervel;

private:
    engine::Handle<engine::BehaviorTree> _hehaviour;
    std::string _aiFile;
};
