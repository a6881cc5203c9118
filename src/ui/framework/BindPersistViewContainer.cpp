/*
 * Builds the working list of companion views from the template's entries, filtering each through
 * AddBindView.
 */
#include "ui/framework/BindPersistViewContainer.h"

void BindPersistViewContainer::Init() {
    if (_IsInit)
        return;
    _IsInit = true;
    for (const BindViewInfo &info : bindPersistentViews)
        AddBindView(info);
}

void BindPersistViewContainer::AddBindView(const BindViewInfo &otherView) {
    // For a repeated name the first entry wins, together with its isBackShow.
    if (otherView.viewName.empty() || otherView.viewName == name() || IsContainView(otherView.viewName))
        return;
    _bindPersistentViewList.push_back(otherView);
}

bool BindPersistViewContainer::IsContainView(std::string_view viewName) const {
    for (const BindViewInfo &info : _bindPersistentViewList)
        if (info.viewName == viewName)
            return true;
    return false;
}
