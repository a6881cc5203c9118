#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where a JSON text stops being valid, for the content validator's messages: the 1-based line and
// column of the character the parser stopped at, and its reason.
struct JsonFault {
    int line = 0;
    int column = 0;
    std::string reason;
};

// None when the text is valid JSON.
std::optional<JsonFault> FindJsonFault(std::string_view text);
