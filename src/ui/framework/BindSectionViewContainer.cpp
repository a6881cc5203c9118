/*
 * Builds the list of section views from the template's names, then answers membership from that
 * list and the temporary one together.
 */
#include "ui/framework/BindSectionViewContainer.h"

#include <algorithm>

void BindSectionViewContainer::Init() {
    if (_IsInit)
        return;
    _IsInit = true;
    for (const std::string &viewName : bindSectionViews)
        AddBindView(viewName);
}

void BindSectionViewContainer::AddBindView(const std::string &otherViewName) {
    // Only the permanent list is checked for duplicates, so a name in the temporary list can still
    // be added here.
    if (otherViewName.empty() || otherViewName == name() ||
        std::find(_bindSectionViewList.begin(), _bindSectionViewList.end(), otherViewName) !=
            _bindSectionViewList.end())
        return;
    _bindSectionViewList.push_back(otherViewName);
}

bool BindSectionViewContainer::IsContainView(std::string_view viewName) const {
    auto has = [viewName](const std::vector<std::string> &list) {
        return std::find(list.begin(), list.end(), viewName) != list.end();
    };
    return has(_bindSectionViewList) || has(_bindTempSectionViewList);
}
