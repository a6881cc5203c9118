/*
 * Implements the record that the view manager keeps for a view. Ids come from one counter shared
 * by all records, and stored requests wait in a list until the manager sends them again. The
 * navigation setters change something only when _verticalData is present.
 */
#include "ui/framework/ViewInfo.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/UIManager.h"

ViewInfo::ViewInfo(std::string name, RVUIPanel *panel)
    : viewName(std::move(name)), viewPanel(panel), viewId(NextId()) {}

int ViewInfo::NextId() {
    // Restarting at 0 before the increment avoids signed overflow. The largest value is therefore
    // never handed out, and ids can repeat after a wrap.
    if (UIManager::viewIdTicks == std::numeric_limits<int>::max())
        UIManager::viewIdTicks = 0;
    return UIManager::viewIdTicks++;
}

engine::GameObject *ViewInfo::viewObj() const {
    RVUIPanel *panel = viewPanel.Get();
    return panel ? panel->gameObject() : nullptr;
}

void ViewInfo::ViewIdIncrease() {
    viewId = NextId();
}

void ViewInfo::SetBindRequestData(std::any data, std::string notifyMsg, bool isMutexVerticalData, bool isClear) {
    // Without isClear the new request is added behind the earlier ones, even if it has the same
    // message.
    if (isClear)
        viewBindRequestDataList.clear();
    viewBindRequestDataList.push_back({isMutexVerticalData, std::move(notifyMsg), std::move(data)});
    _setRequestDataTime = std::chrono::system_clock::now();
}

void ViewInfo::SetCurrentNavId(const std::optional<std::string> &navId) {
    if (!_verticalData) {
        engine::Log::Error("SetCurrentNavId is not exist !");
        return;
    }
    // An empty navId leaves the current one unchanged.
    if (navId)
        _verticalData->currentNavId = *navId;
}

void ViewInfo::SetCurrentPageIndex(int page) {
    if (!_verticalData) {
        engine::Log::Error("SetCurrentPageIndex is not exist !");
        return;
    }
    _verticalData->currentPage = page;
}
