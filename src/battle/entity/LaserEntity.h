#pragma once

#include <memory>
#include <vector>

#include "battle/entity/BaseAttackEntity.h"
#include "engine/core/Sequence.h"

class LaserController;
class LaserSkillEventModel;

// A lightning chain: on loading it strikes up to targetCount random opponents of its caster at
// once, freezes them (with a freeze reason of its own), draws an axis-aligned zig-zag from its
// body through them and, after its pause, releases them and ends. Victims destroyed meanwhile are
// skipped.
class LaserEntity : public BaseAttackEntity {
public:
    // Set at initialisation and after the strike; nothing reads it.
    enum class LaserState { Loading = 0, Running = 1, Attack = 2, Wait = 3, Finish = 4 };
    // The direction of the next leg of the line.
    enum class DirectionType { XAdd = 0, XSub = 1, YAdd = 2, YSub = 3 };

    void OnInit(std::shared_ptr<EntityModel> model) override;
    // The attack completion, then the strike, the line and the pause.
    void LoadFinish() override;
    // Releases whoever is still frozen, then the attack clear.
    void Clear() override;
    void OnLeaveScene() override;
    void OnDestroy() override;

    // The line from the body through the goals, legs alternating horizontal and vertical,
    // starting horizontal; each goal is reached after one or two legs.
    void DrawLine(const std::vector<engine::Vector3> &goals);
    // The leg after the current one, turning toward targetPos.
    DirectionType GetNextDirection(const engine::Vector3 &pos, const engine::Vector3 &targetPos) const;
    // Unfreezes every struck character that still exists (once).
    void ReleaseVictims();

    FreezeReason freezeReason() const { return FreezeReason::Laser(id()); }
    const std::vector<engine::Handle<CharacterEntity>> &struckList() const { return _struckList; }
    LaserController *laserController() const;

private:
    static engine::Sequence PauseCor(engine::Handle<LaserEntity> laser, float seconds);
    void SetNext(const engine::Vector3 &point);

    std::shared_ptr<const LaserSkillEventModel> _laserModel;
    engine::Handle<LaserController> _laserController;
    int _currentIndex = 0;
    LaserState _laserState = LaserState::Loading;
    DirectionType _directionType = DirectionType::XAdd;
    std::vector<engine::Handle<CharacterEntity>> _struckList;
};
