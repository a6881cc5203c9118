#pragma once

#include <vector>

#include "battle/buff/AttributeItem.h"
#include "battle/buff/BaseBuff.h"

class AttributeBuffModel;

// Changes hit points, maximum hit points or a combat attribute of the carrier, once or every
// interval, and undoes recovering items at its end. Each application (the start and every
// merge that adds value) appends an item, and each application applies all unfinished items.
class AttributeBuff : public BaseBuff {
public:
    void OnStart() override;
    void OnAdd() override;
    void OnUpdate(float deltaTime) override;
    void OnDeal() override;

    // Advances the buff to its end in 0.1 s steps, applying the periodic items (no caller).
    void Complete();
    // One more application, then every item's amount doubled (no caller).
    void AddValue();

    const AttributeBuffModel &record() const;
    const std::vector<AttributeItem> &items() const { return _attributeItemList; }

    int addCount = 0;

protected:
    void OnDestroy() override;

private:
    float _timeTemp = 0.0f;
    std::vector<AttributeItem> _attributeItemList;
};
