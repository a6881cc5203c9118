/*
 * Maps a buff's kind number to a new, default-filled record of the matching derived class, handed
 * to the caller as its owner.
 */
#include "data/BaseBuffModel.h"

#include "data/AttributeBuffModel.h"
#include "data/ClearBuffModel.h"
#include "data/HaloBuffModel.h"
#include "data/ImmuneBuffModel.h"
#include "data/ShieldBuffModel.h"
#include "data/StateBuffModel.h"

std::unique_ptr<BaseBuffModel> BaseBuffModel::Create(int type) {
    switch (static_cast<BuffType>(type)) {
    case BuffType::Attribute:
        return std::make_unique<AttributeBuffModel>();
    case BuffType::Halo:
        return std::make_unique<HaloBuffModel>();
    case BuffType::Immune:
        return std::make_unique<ImmuneBuffModel>();
    case BuffType::Shield:
        return std::make_unique<ShieldBuffModel>();
    case BuffType::State:
        return std::make_unique<StateBuffModel>();
    case BuffType::Clear:
        return std::make_unique<ClearBuffModel>();
    }
    // A number that matches no case, such as 6, ends here, so a caller must test for null before
    // using the record.
    return nullptr;
}
