#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "ui/framework/BindViewInfo.h"

// On a stacked view's template: the persistent views shown together with it (the view stack's
// opening shows them and hides every other persistent view).
class BindPersistViewContainer : public engine::Component {
public:
    // Set on the template.
    std::vector<BindViewInfo> bindPersistentViews;

    // Once: files every entry of bindPersistentViews, in order.
    void Init();
    // Skips an entry with an empty name, the container's own object name, or a name already listed.
    void AddBindView(const BindViewInfo &otherView);
    bool IsContainView(std::string_view viewName) const;
    const std::vector<BindViewInfo> &BindPersistentViewList() const { return _bindPersistentViewList; }

private:
    std::vector<BindViewInfo> _bindPersistentViewList;
    bool _IsInit = false;
};
