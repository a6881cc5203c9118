#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/buffTypes.h"

class BaseBuff;

// Buff objects by kind. Nothing in the game pushes a buff back or fills the pool, so every Pop
// makes a fresh object (kept as designed: a buff never carries the fields of an earlier one).
class BuffPool {
public:
    static BuffPool &GetInstance();

    // The kind's last pooled object, else a new one; none for a kind outside 0 to 5.
    std::unique_ptr<BaseBuff> Pop(BuffType buffType);
    // Back to the list of its record's kind.
    void Push(std::unique_ptr<BaseBuff> buff);
    // 100 new objects of every kind.
    void OnInit();

    static std::unique_ptr<BaseBuff> CreateBuff(BuffType buffType);

private:
    std::map<BuffType, std::vector<std::unique_ptr<BaseBuff>>> _buffPool;
};
