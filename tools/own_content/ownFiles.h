#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ownContent.h"

// The JSON side of the own content: effect and missile bodies, behaviour trees, the wiring of the
// career bodies and the skill columns of the character table.
namespace owncontent {

struct JsonFile {
    // Relative to the asset root.
    std::string path;
    nlohmann::ordered_json json;
};

std::vector<JsonFile> Templates();
std::vector<JsonFile> Trees();
// The summoned wolf: its tree made from the stock summon tree, its body from an enemy wolf's.
std::optional<JsonFile> SummonTree(const nlohmann::ordered_json &summon);
std::optional<JsonFile> Summon(const nlohmann::ordered_json &wolf);
// Names the crystal's skills in a crystal body (the counter, then the six upgrade skills); false
// when it holds no character resource.
bool WireCrystal(nlohmann::ordered_json &body);
// Names the career's tree and skills in its body; false when the body has no CharacterResource.
bool WireBody(nlohmann::ordered_json &body, const Career &career);
// The character table with each own career's special and skill-bar ids filled in; none when the
// table lacks a needed column.
std::optional<std::string> SetSkillColumns(const std::string &table);

} // namespace owncontent
