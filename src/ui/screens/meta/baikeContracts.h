#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

// The template contracts of the encyclopedia and the character list (see viewcontracts).
namespace baikecontracts {

// The rows the slot counts are held against: the character rows and the largest enemy page
// (rows with an icon of one scene type).
struct RowCounts {
    int characters = 0;
    int largestPage = 0;
};
// The counts of the loaded tables.
RowCounts LoadedRowCounts();
// The counts to check against instead of the loaded tables' (the content validator reads its own
// copy of the tables); none restores the loaded ones.
void SetRowCounts(std::optional<RowCounts> counts);

bool Has(std::string_view viewName);
// Appends the misses of the view object root; false when the view has no contract here.
bool Check(std::string_view viewName, const engine::GameObject *root, std::vector<std::string> &out);

} // namespace baikecontracts
