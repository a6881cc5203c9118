// What the career tutorials need of a scene's guard slots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "validation/careerTutorialRules.h"

namespace {

TEST(CareerTutorialRulesTest, TheTutorialsSlotsMustExistAndOfferTheirCareers) {
    // Slot 0 offers 300, slot 2 offers 201 and slot 3 offers 400, the careers the three tutorials
    // switch to; none of them needs slot 1.
    const std::vector<std::vector<int>> sound = {{300, 401}, {200, 501}, {201, 500}, {400, 301}};
    // lessons picks the tutorials that play in the scene: 0 is level 1, 1 is level 2 and 2 is
    // level 9. A slot whose lesson is not picked goes unchecked, so {1} accepts a slot 0 without
    // 300. Only the first two careers of a slot count, hence the problem for 300 in third place.
    // With no lessons even an empty slot list passes.
    struct Row {
        const char *name;
        std::vector<std::vector<int>> slots;
        std::vector<int> lessons;
        std::vector<std::string> problems;
    } rows[] = {
        {"the shipped layout", sound, {0, 1, 2}, {}},
        {"no tutorial plays here", {}, {}, {}},
        {"three slots",
         {{300}, {200}, {201}},
         {0},
         {"the scene has 3 guard slots; the career tutorials need four or more"}},
        {"careers in other slots",
         {{200, 201}, {300, 401}, {400, 401}, {500, 201}},
         {0, 1, 2},
         {"guard slot 0 does not offer career 300, which the tutorial of level 1 switches it to",
          "guard slot 2 does not offer career 201, which the tutorial of level 2 switches it to",
          "guard slot 3 does not offer career 400, which the tutorial of level 9 switches it to"}},
        {"only a third career",
         {{200, 401, 300}, {200}, {201}, {400}},
         {0},
         {"guard slot 0 does not offer career 300, which the tutorial of level 1 switches it to"}},
        {"only the lessons of this scene", {{200}, {200}, {201}, {500}}, {1}, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(careertutorials::SlotProblems(row.slots, row.lessons), row.problems);
    }
}

} // namespace
