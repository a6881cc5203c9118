#include "ui/framework/NormalSwitchViewAnim.h"

#include <memory>

#include "engine/tween/Tweens.h"

engine::TweenHandle NormalSwitchViewAnim::BringInPiece() {
    // A number that nothing reads: the piece is only a pause.
    auto value = std::make_shared<float>(0.0f);
    return engine::Tweens::FloatTo([value] { return *value; }, [value](float v) { *value = v; }, 1.0f, 0.3f,
                                   gameObject());
}

engine::TweenHandle NormalSwitchViewAnim::BringBackPiece() {
    return BringInPiece();
}
