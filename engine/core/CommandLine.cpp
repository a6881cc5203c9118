/*
 * Matches program arguments against the known options and keeps the results as strings by name.
 * Parse has to run first; Value and IntValue then look the strings up, and Usage formats the same
 * option list as help text. Parse stops at the first bad argument, and the values stored before it
 * remain.
 */
#include "engine/core/CommandLine.h"

#include <charconv>

namespace engine {

bool CommandLine::Parse(int argc, const char *const *argv) {
    // Starts at 1 because argv[0] is the program name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.rfind("--", 0) != 0) {
            _error = "unexpected argument: " + arg;
            return false;
        }
        std::string name = arg.substr(2);
        std::string inlineValue;
        bool hasInline = false;
        // Splits at the first '=', so "--path=a=b" gives the name "path" and the value "a=b".
        if (size_t eq = name.find('='); eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInline = true;
        }
        const CommandLineOption *option = nullptr;
        for (const CommandLineOption &o : _options)
            if (o.name == name)
                option = &o;
        if (!option) {
            _error = "unknown option: --" + name;
            return false;
        }
        if (option->valueName.empty()) {
            // A flag gets a placeholder value, so that Has and Value find it.
            _values[name] = "1";
            continue;
        }
        if (hasInline) {
            _values[name] = inlineValue;
        } else if (i + 1 < argc) {
            // Consumes the next argument as it stands, even with leading dashes, which lets
            // "--offset -5" work. A repeated option keeps its last value.
            _values[name] = argv[++i];
        } else {
            _error = "option --" + name + " needs " + option->valueName;
            return false;
        }
    }
    return true;
}

std::optional<std::string> CommandLine::Value(std::string_view name) const {
    auto it = _values.find(std::string(name));
    if (it == _values.end())
        return std::nullopt;
    return it->second;
}

// An absent option also gives nullopt, but leaves the error text alone.
std::optional<long long> CommandLine::IntValue(std::string_view name) {
    std::optional<std::string> v = Value(name);
    if (!v)
        return std::nullopt;
    long long out = 0;
    auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), out);
    // The whole text must be consumed: "12x" parses 12 but stops at the x and is refused. A number
    // too large for long long fails through ec.
    if (ec != std::errc() || ptr != v->data() + v->size()) {
        _error = "option --" + std::string(name) + " needs a whole number, not " + *v;
        return std::nullopt;
    }
    return out;
}

std::string CommandLine::Usage(std::string_view program) const {
    std::string out = "Usage: " + std::string(program) + " [options]\n\nOptions:\n";
    for (const CommandLineOption &o : _options) {
        std::string left = "  --" + o.name + (o.valueName.empty() ? "" : " " + o.valueName);
        // Pads the option column to 28 characters so the help texts line up; a longer option gets
        // two spaces instead.
        if (left.size() < 28)
            left.resize(28, ' ');
        else
            left += "  ";
        out += left + o.help + "\n";
    }
    return out;
}

}  // namespace engine
