#pragma once

#include <vector>

#include "battle/buff/BaseBuff.h"

class HaloBuffModel;

// Every interval, hands its items' buffs to the characters its area around the carrier reaches,
// each character once per halo run, and takes them back at its end.
class HaloBuff : public BaseBuff {
public:
    void OnStart() override;
    void OnUpdate(float deltaTime) override;
    // One search pass when the interval has passed.
    void OnDeal() override;

    const HaloBuffModel &record() const;
    const std::vector<engine::Handle<CharacterEntity>> &entityList() const { return _entityList; }

protected:
    void OnDestroy() override;

private:
    float _timeTemp = 0.0f;
    float _frameTime = 0.0f;
    std::vector<engine::Handle<CharacterEntity>> _entityList;
};
