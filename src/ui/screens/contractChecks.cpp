/*
 * Turns unset fields and missing children into readable lines at the end of the caller's list; the
 * checks never clear it, so several can share one.
 */
#include "ui/screens/contractChecks.h"

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace contractchecks {

void Require(std::initializer_list<Field> fields, std::vector<std::string> &out, const std::string &prefix) {
    for (const Field &field : fields)
        if (!field.set)
            out.push_back("field " + prefix + field.name + " is not set");
}

// The where text only names the part in the message; the search itself follows path from the
// part's own transform.
void RequireChild(const engine::Component *part, std::string_view path, const std::string &where,
                  std::vector<std::string> &out) {
    if (part && !part->transform()->Find(std::string(path)))
        out.push_back("child " + where + "/" + std::string(path) + " is missing");
}

} // namespace contractchecks
