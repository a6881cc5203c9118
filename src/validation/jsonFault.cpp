/*
 * Locates the first syntax error in a JSON text. A SAX handler accepts each value and stops at the
 * first parse error, keeping its offset and message. FindJsonFault then turns that offset into a
 * 1-based line and column by counting newlines in the text.
 */
#include "validation/jsonFault.h"

#include <nlohmann/json.hpp>

namespace {

// Parses without building the document, so a deep or huge text costs no tree and throws nothing.
class FaultFinder : public nlohmann::json_sax<nlohmann::json> {
public:
    // Stays empty unless parse_error runs, which is how FindJsonFault tells valid text from broken
    // text.
    std::optional<size_t> position;
    std::string reason;

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t &) override { return true; }
    bool string(string_t &) override { return true; }
    bool binary(binary_t &) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t &) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t at, const std::string &, const nlohmann::detail::exception &ex) override {
        position = at;
        std::string what = ex.what();
        // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error ...".
        size_t colon = what.find(": ");
        // Cuts at the first ": " only, so the example above leaves "syntax error ..." and later
        // colons in the reason survive.
        reason = colon == std::string::npos ? what : what.substr(colon + 2);
        // Returning false ends the parse, so the first fault is the one kept.
        return false;
    }
};

} // namespace

std::optional<JsonFault> FindJsonFault(std::string_view text) {
    FaultFinder finder;
    nlohmann::json::sax_parse(text, &finder);
    if (!finder.position)
        return std::nullopt;
    // The position counts characters read, the faulty one included.
    size_t end = std::min(*finder.position, text.size());
    JsonFault fault;
    fault.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i + 1 < end; ++i)
        if (text[i] == '\n') {
            ++fault.line;
            lineStart = i + 1;
        }
    fault.column = static_cast<int>(end - lineStart);
    // Empty text gives end 0 and so column 0, which is raised to keep columns 1-based.
    if (fault.column < 1)
        fault.column = 1;
    fault.reason = std::move(finder.reason);
    return fault;
}
