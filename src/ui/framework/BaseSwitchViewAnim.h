#pragma once

#include "engine/core/Component.h"
#include "engine/tween/TweenHandle.h"
#include "ui/framework/KMViewAnimType.h"

// Base of the switch animations: small components on a view object, each serving the bring-in
// or the bring-back of the view's RVUIPanel, which puts their pieces into its sequence. A view
// object may carry several (one per direction, for example).
class BaseSwitchViewAnim : public engine::Component {
public:
    // Set on the template.
    KMViewAnimType _KMViewAnimType = KMViewAnimType::BringIn;

    // This component's piece for curType, made now (and playing inside the caller's sequence once
    // inserted); an empty handle when curType is not the component's own type.
    engine::TweenHandle PlayAnim(KMViewAnimType curType);

protected:
    virtual engine::TweenHandle BringInPiece() = 0;
    virtual engine::TweenHandle BringBackPiece() = 0;
};
