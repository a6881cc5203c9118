#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Transform;
}
class HButton;

// One page tab of the enemy encyclopedia; pressed it sends "EnemyPage" with itself.
class EnemyBaikePageItem : public engine::Component {
public:
    // Set on the template.
    engine::Handle<HButton> pageBtn;
    engine::Handle<engine::Transform> selectImage;
    // 1 to 5.
    int pageNumber = 0;

    void Init();
    void Select();
    void UnSelect();
};
