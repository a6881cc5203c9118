/*
 * Looks records up in a static map before turning to the file reader.
 */
#include "battle/buff/BuffModelMgr.h"

#include "data/BaseBuffModel.h"
#include "data/BuffFileReader.h"

std::shared_ptr<const BaseBuffModel> BuffModelMgr::GetBuff(int buffID) {
    auto found = _buffModelDic.find(buffID);
    if (found != _buffModelDic.end())
        return found->second;
    std::shared_ptr<const BaseBuffModel> record = BuffFileReader::Read(buffID);
    // The map and the caller share one record; only the pointer is copied.
    _buffModelDic.emplace(buffID, record);
    return record;
}
