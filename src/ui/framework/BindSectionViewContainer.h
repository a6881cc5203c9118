#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

// On a stacked view's template: the section views shown inside it. The temporary list holds the
// sections that a mutex switch (UIManager::ShowMutexSectionView) put there.
class BindSectionViewContainer : public engine::Component {
public:
    // Set on the template.
    std::vector<std::string> bindSectionViews;

    // Once: files every name of bindSectionViews, in order.
    void Init();
    // Skips an empty name, the container's own object name, or a name already listed.
    void AddBindView(const std::string &otherViewName);
    // Listed in either list.
    bool IsContainView(std::string_view viewName) const;
    const std::vector<std::string> &BindSectionViewList() const { return _bindSectionViewList; }
    std::vector<std::string> &BindTempSectionViewList() { return _bindTempSectionViewList; }

private:
    std::vector<std::string> _bindSectionViewList;
    std::vector<std::string> _bindTempSectionViewList;
    bool _IsInit = false;
};
