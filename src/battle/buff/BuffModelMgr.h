#pragma once

#include <map>
#include <memory>

class BaseBuffModel;

// The buff records by id, read from "buff/<id>" on first use and shared by every buff of that id.
// An id whose file is missing or broken is remembered as none, so its file is looked for once
// per run. Entries are never replaced; a new run (Main::CreateManagers) starts an empty cache.
class BuffModelMgr {
public:
    static std::shared_ptr<const BaseBuffModel> GetBuff(int buffID);
    static void ClearCache() { _buffModelDic.clear(); }

private:
    static inline std::map<int, std::shared_ptr<const BaseBuffModel>> _buffModelDic;
};
