#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "ui/framework/BaseView.h"

namespace engine {
class GameObject;
class Text;
class Transform;
} // namespace engine
class HButton;

// The battle's top bar: spar, the wave counter, the pause and next-wave buttons, the boss warning,
// and the drops on screen: gold and diamond amounts pop where an enemy died, medal and
// talent-stone icons fly beside it. Drops are only shown here; the battle's tallies pay them.
class JingshiView : public BaseView {
public:
    static constexpr const char *kViewName = "JingshiView";
    static constexpr int kNextSpawnTextId = 4006;
    static constexpr int kWaveTextId = 4007;

    // Set on the template.
    engine::Handle<engine::Text> valueText;
    engine::Handle<engine::Text> boValueText;
    engine::Handle<HButton> pauseBtn;
    engine::Handle<HButton> nextSpawnBtn;
    engine::Handle<engine::Text> nextSpawnText;
    engine::Handle<engine::Transform> noadPosition;
    engine::Handle<engine::GameObject> dropObject;
    engine::Handle<engine::GameObject> dropTianfushiObject;
    engine::Handle<engine::GameObject> dropXunzhangObject;
    engine::Handle<engine::GameObject> bossWarningObj;

    void ViewBind() override;

    void InitValue();
    void SetValue(int value);
    void SetBoValue(int bo, int maxBo);
    void DropJinbi(int drop, const engine::Vector3 &pos);
    void DropZuanshi(int drop, const engine::Vector3 &pos);
    void DropXunzhang(const engine::Vector3 &pos1, const engine::Vector3 &pos2);
    void DropTianfushi(int tianfuType, int talentLevel, const engine::Vector3 &pos1, const engine::Vector3 &pos2);
    void ShowNextSpawnBtn();
    void HideNextSpawnBtn();
    void BossWarning();

    // Where a battlefield point lands in the drop layer (its centre is 0, 0).
    static engine::Vector2 DropPosition(const engine::Vector3 &world);

private:
    // A clone of the template in the drop layer at the point, still inactive.
    engine::GameObject *Clone(const engine::GameObject *source, const engine::Vector3 &at,
                              const engine::Vector3 &scale);
    void DropAmount(int drop, const engine::Vector3 &pos, bool gold);
    static engine::Sequence NextSpawnCor(engine::Handle<JingshiView> self);
    static engine::Sequence BossWarningHideCor(uint64_t generation, engine::Handle<engine::GameObject> banner);
};
