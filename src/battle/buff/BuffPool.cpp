/*
 * Keeps spare buff objects in one stack per kind. Pop takes from the back and makes a new one when
 * the stack is empty; Push picks the stack from the buff's own record.
 */
#include "battle/buff/BuffPool.h"

#include "battle/buff/AttributeBuff.h"
#include "battle/buff/ClearBuff.h"
#include "battle/buff/HaloBuff.h"
#include "battle/buff/ImmuneBuff.h"
#include "battle/buff/ShieldBuff.h"
#include "battle/buff/StateBuff.h"
#include "data/BaseBuffModel.h"

namespace {

constexpr int kFillCount = 100;

} // namespace

BuffPool &BuffPool::GetInstance() {
    static BuffPool pool;
    return pool;
}

std::unique_ptr<BaseBuff> BuffPool::CreateBuff(BuffType buffType) {
    switch (buffType) {
    case BuffType::Attribute:
        return std::make_unique<AttributeBuff>();
    case BuffType::Halo:
        return std::make_unique<HaloBuff>();
    case BuffType::Immune:
        return std::make_unique<ImmuneBuff>();
    case BuffType::Shield:
        return std::make_unique<ShieldBuff>();
    case BuffType::State:
        return std::make_unique<StateBuff>();
    case BuffType::Clear:
        return std::make_unique<ClearBuff>();
    }
    return nullptr;
}

std::unique_ptr<BaseBuff> BuffPool::Pop(BuffType buffType) {
    std::vector<std::unique_ptr<BaseBuff>> &list = _buffPool[buffType];
    if (list.empty())
        return CreateBuff(buffType);
    std::unique_ptr<BaseBuff> buff = std::move(list.back());
    list.pop_back();
    return buff;
}

void BuffPool::Push(std::unique_ptr<BaseBuff> buff) {
    // Without a record there is no kind to file under, so the buff is freed on return.
    if (!buff || !buff->model)
        return;
    // The key is read before push_back empties the pointer; std::move alone moves nothing.
    _buffPool[buff->model->buffType].push_back(std::move(buff));
}

void BuffPool::OnInit() {
    // Walks the enum by value, so Clear must stay the highest kind: 6 kinds of 100 make 600
    // objects per call.
    for (int type = 0; type <= static_cast<int>(BuffType::Clear); ++type)
        for (int i = 0; i < kFillCount; ++i)
            _buffPool[static_cast<BuffType>(type)].push_back(CreateBuff(static_cast<BuffType>(type)));
}
