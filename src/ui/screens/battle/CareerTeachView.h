#pragma once

#include <string_view>

#include "battle/manager/NewTeachType.h"
#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine
class HButton;

// A career-switch tutorial over one guard slot, with the battle paused by its own reason: the
// slot is highlighted, a tap shows a mock-up of the career popup, and releasing its first career
// switches the slot to it for free, resumes the battle and passes the step. The three tutorials
// differ only in their lesson row; each named subclass picks its row and registers its action.
class CareerTeachView : public BaseView {
public:
    struct Lesson {
        std::string_view viewName;
        std::string_view closeName;
        // Position in the own team's slot list.
        int slot = 0;
        int firstCareer = 0;
        int secondCareer = 0;
        int tipTextId = 0;
        NewTeachType step = NewTeachType::Teach_7;
        // The level whose rounds open it.
        int level = 0;
    };
    static constexpr int kSlotsNeeded = 4;
    static const Lesson kLessons[3];

    // Set on the template.
    engine::Handle<HButton> callSwitchBtn;
    engine::Handle<engine::Transform> callSwitchTransform;
    engine::Handle<HButton> callMasterBtn;
    engine::Handle<engine::Text> masterCost;
    engine::Handle<engine::Text> longqishiCost;
    engine::Handle<engine::Text> tip;
    engine::Handle<engine::Image> bg;

    void ViewBind() override;

    // Step 1: the slot highlighted over it. A scene without the lesson's slot or career is
    // skipped: a line, the battle resumes and the step passes.
    void InitValue();
    // Kept: nothing closes a tutorial but its first career.
    void Close() {}
    const Lesson &lesson() const { return kLessons[_lesson]; }

protected:
    explicit CareerTeachView(int lesson) : _lesson(lesson) {}

private:
    static void ShowMock(engine::Handle<CareerTeachView> self);
    static void Finish(engine::Handle<CareerTeachView> self);
    void Resume();
    void CloseAndPass();

    int _lesson = 0;
};

class SwitchCareerNewTeachView : public CareerTeachView {
public:
    SwitchCareerNewTeachView() : CareerTeachView(0) {}
};

class SwitchCareerSniperNewTeachView : public CareerTeachView {
public:
    SwitchCareerSniperNewTeachView() : CareerTeachView(1) {}
};

class SwitchCareerLierenNewTeachView : public CareerTeachView {
public:
    SwitchCareerLierenNewTeachView() : CareerTeachView(2) {}
};
