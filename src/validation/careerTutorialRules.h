#pragma once

#include <string>
#include <vector>

// What the career tutorials need of a scene: the tutorial of each lesson switches the slot at its
// position in the own team's slot list to its first career, which that slot must offer.
namespace careertutorials {

// The problems of a scene whose guard slots offer these careers (in slot-list order), for the
// lessons (indices into CareerTeachView::kLessons) whose levels play on it.
std::vector<std::string> SlotProblems(const std::vector<std::vector<int>> &slotCareers,
                                      const std::vector<int> &lessons);

} // namespace careertutorials
