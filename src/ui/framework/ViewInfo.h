#pragma once

#include <any>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/HorizonalVersionData.h"
#include "ui/framework/VerticalVersionData.h"
#include "ui/framework/ViewBindCacheData.h"
#include "ui/framework/ViewBindRequestData.h"

namespace engine {
class GameObject;
}
class RVUIPanel;

// The record of one registered view (persistent, section or stacked): its name, its panel and a
// sequence number from UIManager::viewIdTicks, new for every record. Shared by the manager's maps
// and stacks and by the view it describes.
class ViewInfo {
public:
    ViewInfo(std::string name, RVUIPanel *panel);

    std::string viewName;
    engine::Handle<RVUIPanel> viewPanel;
    int viewId = 0;
    std::vector<ViewBindRequestData> viewBindRequestDataList;
    std::unique_ptr<VerticalVersionData> _verticalData;
    std::unique_ptr<HorizonalVersionData> _horizonalData;
    std::chrono::system_clock::time_point _setRequestDataTime;
    ViewBindCacheData viewBindCacheData;

    // The panel's object, or null when the panel is gone.
    engine::GameObject *viewObj() const;

    // A new id: the next value of the shared counter.
    void ViewIdIncrease();
    void SetBindRequestData(std::any data, std::string notifyMsg, bool isMutexVerticalData, bool isClear);
    // Both log an error when the record has no navigation state (always, in this game).
    void SetCurrentNavId(const std::optional<std::string> &navId);
    void SetCurrentPageIndex(int page);
    bool IsRequestDataTimeout() const { return true; }

private:
    // The counter's value, wrapping to 0 at the largest 32-bit signed value.
    static int NextId();
};
