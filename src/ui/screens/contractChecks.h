#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"

// The checks every view contract is made of: a field that must be set, a list of fields, a named
// child below a set part. Each miss is one line a template author can act on ("field x is not set").
namespace contractchecks {

// A view field, by the name the template gives it, and whether the template set it.
struct Field {
    const char *name;
    bool set;
};

// One line per unset field, its name behind prefix (a part's path, e.g. "levelContainer1.").
void Require(std::initializer_list<Field> fields, std::vector<std::string> &out, const std::string &prefix = {});

// A list field: at least atLeast entries, each of them set.
template <class H>
void RequireList(const std::vector<H> &list, const std::string &field, size_t atLeast, std::vector<std::string> &out) {
    if (list.size() < atLeast)
        out.push_back("field " + field + " has " + std::to_string(list.size()) + " entries, not " +
                      std::to_string(atLeast));
    for (size_t i = 0; i < list.size(); ++i)
        if (!list[i].Get())
            out.push_back("field " + field + "[" + std::to_string(i) + "] is not set");
}

// A child the code finds by path below part; nothing to check while part itself is unset.
void RequireChild(const engine::Component *part, std::string_view path, const std::string &where,
                  std::vector<std::string> &out);

// Runs check on the root's view component V, or reports that the root has none.
template <class V, class F> void CheckView(const engine::GameObject *root, F check, std::vector<std::string> &out) {
    if (const V *view = root->GetComponent<V>())
        check(*view, out);
    else
        out.push_back(std::string("the root has no ") + V::kViewName);
}

} // namespace contractchecks

// A handle field of view f: set when it resolves.
#define QUILLON_FIELD(view, f)                                                                                         \
    ::contractchecks::Field {                                                                                          \
#f, (view).f.Get() != nullptr                                                                                  \
    }
