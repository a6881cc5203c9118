#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace test {

class TestEngine;

// Edits of a shipped view template for contract tests: read it, break one part, and ask the
// validator what the contract now misses.

// The shipped "UI/<view>.json", parsed; an empty object (and a failure) when it is missing.
nlohmann::json ShippedTemplate(const std::string &view);
// The node at a slash path of child names below root; root itself (and a failure) when one is missing.
nlohmann::json &ChildAt(nlohmann::json &root, const std::string &path);
// The fields of node's component type; node itself (and a failure) when it has none.
nlohmann::json &FieldsOf(nlohmann::json &node, const std::string &type);
// Removes every component of type from node.
void DropComponent(nlohmann::json &node, const std::string &type);
// Writes root as view's template into the engine's asset folder and returns the validator's
// problems that start with one of prefixes ("field ", "child ", ...), in order.
std::vector<std::string> ContractMisses(TestEngine &t, const std::string &view, const nlohmann::json &root,
                                        std::initializer_list<std::string_view> prefixes);

} // namespace test
