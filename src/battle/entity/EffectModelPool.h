#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_set>

#include "battle/entity/EffectModel.h"

// The free list of effect records, one instance, filled with 1000 records on first use. A popped
// record is reset to its defaults, so nothing of its previous use leaks into the next effect; the
// list never holds more than 1000 records nor one record twice, so pushing records made elsewhere
// cannot grow it without bound.
class EffectModelPool {
public:
    static constexpr size_t kCapacity = 1000;

    static EffectModelPool &GetInstance();

    // The first free record, reset; a fresh one when none is free.
    std::shared_ptr<EffectModel> Pop();
    // Hands a record back; ignored when the pool is full or holds it already.
    void Push(std::shared_ptr<EffectModel> model);
    size_t Count() const { return _list.size(); }

private:
    EffectModelPool();

    std::deque<std::shared_ptr<EffectModel>> _list;
    std::unordered_set<const EffectModel *> _pooled;
};
