/*
 * Changes the carrier's figures over time by keeping one item per application and running the
 * unfinished items at each deal. OnStart goes through the base start into OnAdd, which appends an
 * item and deals at once; OnUpdate deals again whenever the interval has been exceeded. The end
 * recovers the items before the base end runs, so the buffs of the end list start from the
 * restored values.
 */
#include "battle/buff/AttributeBuff.h"

#include "battle/entity/CharacterEntity.h"
#include "data/AttributeBuffModel.h"

namespace {

constexpr float kCompleteStep = 0.1f;

} // namespace

const AttributeBuffModel &AttributeBuff::record() const {
    return static_cast<const AttributeBuffModel &>(*model);
}

void AttributeBuff::OnStart() {
    // Must come before the base start, which calls OnAdd and so appends the first item.
    _attributeItemList.clear();
    BaseBuff::OnStart();
    addCount = 1;
    _timeTemp = 0.0f;
}

void AttributeBuff::OnAdd() {
    BaseBuff::OnAdd();
    AttributeItem item;
    item.attributeBuff = this;
    if (!record().buffItemList.empty())
        item.attributeBuffItem = &record().buffItemList.front();
    item.OnStart();
    _attributeItemList.push_back(item);
    // Earlier items that are not one-shot apply again here: two items of 10 change the carrier by
    // 20.
    OnDeal();
}

void AttributeBuff::OnDeal() {
    // Index walk: a death inside an application ends this buff, which recovers the items.
    for (size_t i = 0; i < _attributeItemList.size() && !isEnded(); ++i)
        if (!_attributeItemList[i].isFinish)
            _attributeItemList[i].OnDeal();
}

void AttributeBuff::OnUpdate(float deltaTime) {
    _timeTick += deltaTime;
    if (duration < _timeTick)
        End();
    // An ended buff applies nothing more: a periodic application after the recovery would stay.
    if (isEnded() || record().interval == 0.0f)
        return;
    _timeTemp += deltaTime;
    if (_timeTemp > record().interval) {
        // The remainder is dropped: at 0.3 s a frame, an interval of 1 s deals every 1.2 s.
        _timeTemp = 0.0f;
        OnDeal();
    }
}

void AttributeBuff::OnDestroy() {
    for (size_t i = 0; i < _attributeItemList.size(); ++i)
        _attributeItemList[i].recover();
    BaseBuff::OnDestroy();
}

void AttributeBuff::Complete() {
    CharacterEntity *carrier = target.Get();
    int64_t lastHP = carrier ? carrier->fightData.hp : 0;
    float interval = record().interval;
    while (_timeTick < duration && !isEnded()) {
        if (interval == 0.0f)
            return;
        _timeTick += kCompleteStep;
        if (duration < _timeTick)
            End();
        _timeTemp += kCompleteStep;
        // With an interval of 0.25 s every third step applies the items; the bar refresh waits
        // until the loop is over.
        if (_timeTemp > interval && !isEnded()) {
            _timeTemp = 0.0f;
            for (size_t i = 0; i < _attributeItemList.size(); ++i)
                if (!_attributeItemList[i].isFinish)
                    _attributeItemList[i].Calculate();
        }
    }
    for (size_t i = 0; i < _attributeItemList.size(); ++i)
        if (!_attributeItemList[i].isFinish)
            _attributeItemList[i].SendMessage(lastHP);
}

void AttributeBuff::AddValue() {
    OnDeal();
    for (AttributeItem &item : _attributeItemList)
        item.itemValue *= 2;
}
