// The career tutorials family of the content validator: the scene of each tutorial's level holds
// four guard slots or more, and the tutorial's slot offers its career.
#include <algorithm>
#include <map>
#include <string>

#include "battle/entity/SlotEntity.h"
#include "battle/manager/battleAssets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "ui/screens/battle/CareerTeachView.h"
#include "validation/careerTutorialRules.h"
#include "validation/contentTables.h"

namespace careertutorials {

// Works on plain lists, without a scene or an engine; CheckCareerTutorialScenes gathers them. The
// position in slotCareers is the slot number the lessons refer to. A scene without lessons needs
// nothing, however few slots it has.
std::vector<std::string> SlotProblems(const std::vector<std::vector<int>> &slotCareers,
                                      const std::vector<int> &lessons) {
    std::vector<std::string> out;
    if (lessons.empty())
        return out;
    // Returning here also protects the lookup below, which uses a lesson's slot as an index
    // without a range check. Slots in kLessons therefore have to stay below kSlotsNeeded.
    if (slotCareers.size() < static_cast<size_t>(CareerTeachView::kSlotsNeeded)) {
        out.push_back("the scene has " + std::to_string(slotCareers.size()) +
                      " guard slots; the career tutorials need four or more");
        return out;
    }
    for (int index : lessons) {
        const CareerTeachView::Lesson &lesson = CareerTeachView::kLessons[index];
        const std::vector<int> &careers = slotCareers[static_cast<size_t>(lesson.slot)];
        // The popup offers a slot's first two careers.
        const auto offered = careers.begin() + static_cast<std::ptrdiff_t>(std::min<size_t>(careers.size(), 2));
        // The search ends after two careers, or sooner in a shorter list, and reaching that end
        // means not found. With careers 3, 5, 7 a lesson for 5 passes, while one for 7 is
        // reported.
        if (std::find(careers.begin(), offered, lesson.firstCareer) == offered)
            out.push_back("guard slot " + std::to_string(lesson.slot) + " does not offer career " +
                          std::to_string(lesson.firstCareer) + ", which the tutorial of level " +
                          std::to_string(lesson.level) + " switches it to");
    }
    return out;
}

} // namespace careertutorials

void ContentValidator::CheckCareerTutorialScenes(const Tables &tables) {
    // Grouping the lessons by scene lets levels that share a scene be checked on one instance.
    std::map<int, std::vector<int>> lessonsByScene;
    for (int i = 0; i < static_cast<int>(std::size(CareerTeachView::kLessons)); ++i)
        for (const auto &row : tables.levels)
            if (row->level == CareerTeachView::kLessons[i].level) {
                // The break lets the first row with the lesson's level decide the scene. Without
                // it a repeated level could enter the lesson twice. A lesson whose level has no
                // row is not checked.
                lessonsByScene[row->scene].push_back(i);
                break;
            }
    for (const auto &[scene, lessons] : lessonsByScene) {
        const auto entry = battleassets::SceneFor(scene);
        if (!entry)
            continue;
        const std::string path(entry->sceneObject);
        if (!_checkedTemplates.count(path))
            continue;
        engine::GameObject *go = nullptr;
        {
            engine::LogCapture quiet;
            go = _engine.Instantiate(path);
        }
        if (!go)
            continue;
        // The order in which the slots are found becomes their numbering in SlotProblems, so
        // sorting or skipping slots here would test the wrong careers. A slot without careers
        // still has to add its empty list.
        std::vector<std::vector<int>> careers;
        for (const SlotEntity *slot : go->GetComponentsInChildren<SlotEntity>(true))
            careers.push_back(slot->guardTypeList);
        for (const std::string &problem : careertutorials::SlotProblems(careers, lessons))
            Problem(TemplateFile(path), 0, problem);
        _engine.scene().Destroy(go);
        _engine.scene().FlushDestroyed();
    }
}
