#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Fills the canvas text on its object from a string key when enabled: prefix + text + postfix,
// the text from the string file's language section (bLocalString) or from DataStr's general
// table. Every field is authored on the template.
class DUILocalize : public engine::Component {
public:
    std::string key;
    bool ToUpper = false;
    bool bLocalString = true;
    std::string prefix;
    std::string postfix;
    // Values of the placeholders {0}, {1}, ...; empty: none.
    std::vector<std::string> replacement;

    void OnEnable() override { OnLocalize(false); }
    void OnLocalize(bool force);
    // Takes effect at the next enable.
    void SetReplacement(std::vector<std::string> value) { replacement = std::move(value); }
};
