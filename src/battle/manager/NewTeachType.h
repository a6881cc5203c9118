#pragma once

// The tutorial steps; the value is the step number of the "newTeach_" key.
enum class NewTeachType {
    teach_1 = 0,
    teach_2 = 1,
    teach_3 = 2,
    teach_4 = 3,
    teach_5 = 4,
    teach_6 = 5,
    Teach_7 = 6,
    Teach_8 = 7,
    Teach_9 = 8,
    Teach_10 = 9,
    Teach_11 = 10,
    Teach_12 = 11,
    Count = 12,
};
