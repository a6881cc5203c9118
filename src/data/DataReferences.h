#pragma once

#include <string>
#include <vector>

// The ids and asset paths a data record points at, gathered for the content validator. Zero ids
// and empty paths mean "none" and are not gathered.
class DataReferences {
public:
    std::vector<int> textIds;
    std::vector<int> skillIds;
    std::vector<int> buffIds;
    std::vector<int> enemyTypes;
    std::vector<int> levelIds;
    // Object templates (effects, missiles, areas, bodies).
    std::vector<std::string> templatePaths;
    // Pictures and sounds the record names; the validator requires each.
    std::vector<std::string> audioPaths;
    std::vector<std::string> spritePaths;
};
