#pragma once

// The player's tasks, held by Main. Its start-up reads the task file into task items once the
// task file reader and the task kinds exist; until then the list stays empty.
class TaskManager {
public:
    TaskManager() = default;

    // Called once at start-up, after TalentManager.
    void OnInit() {}
};
