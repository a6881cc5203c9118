#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/CloneList.h"

namespace engine {
class Text;
} // namespace engine
class HButton;
class TaskItem;

// The task screen ("TaskView"): one row per task of the task file, rebuilt from the row template
// at each opening and destroyed at the close, under the gold and diamonds held.
class TaskView : public BaseView {
public:
    static constexpr const char *kViewName = "TaskView";
    static constexpr const char *kCloseSound = "audio/ui/closeview";

    // Set on the template.
    engine::Handle<HButton> okBtn;
    // The row template; clones go under its parent.
    engine::Handle<TaskItem> taskItem;
    engine::Handle<engine::Text> monengText, xinghunText;

    // The rows of the current opening.
    std::vector<engine::Handle<TaskItem>> taskItemList;

    void ViewBind() override;

    void InitValue();
    void SetXinghunAndMonengValue();
    void Close();

private:
    void Back();

    CloneList _rows;
};
