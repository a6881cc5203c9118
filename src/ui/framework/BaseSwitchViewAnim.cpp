/*
 * Filters by direction first, so a caller can ask every such component on a view.
 */
#include "ui/framework/BaseSwitchViewAnim.h"

engine::TweenHandle BaseSwitchViewAnim::PlayAnim(KMViewAnimType curType) {
    if (curType != _KMViewAnimType)
        return {};
    return curType == KMViewAnimType::BringIn ? BringInPiece() : BringBackPiece();
}
