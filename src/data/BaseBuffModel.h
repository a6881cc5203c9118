#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/buffTypes.h"

// One buff as its file "buff/<id>" holds it: the common header; the kinds add their tail.
class BaseBuffModel {
public:
    explicit BaseBuffModel(BuffType type) : buffType(type) {}
    virtual ~BaseBuffModel() = default;
    BaseBuffModel(const BaseBuffModel &) = delete;
    BaseBuffModel &operator=(const BaseBuffModel &) = delete;

    // A new record of that kind with its defaults; none for a kind outside 0 to 5.
    static std::unique_ptr<BaseBuffModel> Create(int type);

    int id = 0;
    std::string name;
    std::string discription;
    std::string img;
    // Effect shown on the holder while the buff lasts.
    std::string effect;
    // Sound played when the buff ends.
    std::string finishSound;
    int effectSocketID = 0;
    float duration = 0.0f;
    BuffType buffType;
    // Which characters accept the buff.
    BuffTargetType buffTargetType = BuffTargetType::All;
    // Buffs given to the holder when this one ends.
    std::vector<int> endBuffList;
};
