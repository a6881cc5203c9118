/*
 * Pop and Push change the list and the pointer set together, so a hash lookup tells whether a
 * record is already free.
 */
#include "battle/entity/EffectModelPool.h"

EffectModelPool &EffectModelPool::GetInstance() {
    static EffectModelPool instance;
    return instance;
}

EffectModelPool::EffectModelPool() {
    for (size_t i = 0; i < kCapacity; ++i)
        Push(std::make_shared<EffectModel>());
}

std::shared_ptr<EffectModel> EffectModelPool::Pop() {
    if (_list.empty())
        return std::make_shared<EffectModel>();
    std::shared_ptr<EffectModel> model = std::move(_list.front());
    _list.pop_front();
    _pooled.erase(model.get());
    *model = EffectModel();
    return model;
}

void EffectModelPool::Push(std::shared_ptr<EffectModel> model) {
    // The insert comes last, so a record refused by a full list is not marked as pooled.
    if (!model || _list.size() >= kCapacity || !_pooled.insert(model.get()).second)
        return;
    _list.push_back(std::move(model));
}
